#pragma once
// The graphics device the render phase draws through. None is installed by default: that is the null
// backend, whose state lives in the components and the NullRenderLog journal, as every headless run and
// test uses it. A windowed client installs its device once at start and removes it before it goes.

namespace Engine {

class Camera;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Before the first camera of the frame's render phase.
    virtual void BeginFrame() = 0;
    /// For each camera, between its pre-render and post-render callbacks.
    virtual void DrawCamera(Camera& camera) = 0;
    /// After the last camera: overlays, then the frame is shown.
    virtual void EndFrame() = 0;

    /// The installed device, or null on the null backend.
    static RenderBackend* Current();
    /// Not owned: the caller keeps it alive until it installs null again.
    static void Install(RenderBackend* backend);
};

} // namespace Engine
