#pragma once
// The render layer's place in the frame: before LateUpdate the animators advance; after it the particles,
// trails and videos advance; in the render phase every enabled camera raises its callbacks. Installed
// once per process, when the first component that needs it wakes; it stays across engine resets, as the
// engine's own loop points do.

namespace Engine {

class RenderLoop {
public:
    static void EnsureInstalled();
    /// The render phase alone (what the frame runs at LoopPoint::Render).
    static void RenderCameras();
};

} // namespace Engine
