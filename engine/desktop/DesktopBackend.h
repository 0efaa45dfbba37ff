#pragma once
// The desktop graphics device: a window, the scene and UI drawers, and the frame's picture on request.
// Installed as the render backend while it lives; the frame is shown at the end of each render phase.
//
// Start picks the backend once for the process: a client that asks for a window gets this one (or an
// error when the machine has no display or no OpenGL 3.3 core), everything else stays on the null
// backend.

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlDevice.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace Engine::Desktop {

class DesktopBackend : public RenderBackend {
public:
    /// Opens the window and installs the backend; null with `error` set when it cannot.
    static std::unique_ptr<DesktopBackend> Start(const WindowOptions& options, std::string& error);
    ~DesktopBackend() override;

    DesktopWindow& window() { return *window_; }
    /// Keeps a picture of each frame from now on (read just before it is shown).
    void SetCapture(bool capture) { capture_ = capture; }
    /// The picture of the last frame drawn while capturing.
    const Screenshot& lastFrame() const { return lastFrame_; }
    /// Draw calls of the last frame.
    int lastDrawCalls() const { return lastDrawCalls_; }

    void BeginFrame() override;
    void DrawCamera(Camera& camera) override;
    void EndFrame() override;

private:
    DesktopBackend() = default;

    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<UiDrawer> ui_;
    Screenshot lastFrame_;
    bool capture_ = false;
    int lastDrawCalls_ = 0;
};

} // namespace Engine::Desktop
