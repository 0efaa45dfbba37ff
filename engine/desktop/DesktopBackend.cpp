#include "engine/desktop/DesktopBackend.h"

#include "engine/render/RenderLoop.h"

#include <epoxy/gl.h>

namespace Engine::Desktop {

std::unique_ptr<DesktopBackend> DesktopBackend::Start(const WindowOptions& options, std::string& error) {
    std::unique_ptr<DesktopBackend> backend(new DesktopBackend());
    backend->window_ = DesktopWindow::Open(options, error);
    if (!backend->window_) {
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    backend->device_ = std::make_unique<GlDevice>();
    if (!backend->device_->Initialise()) {
        error = "the shaders do not build";
        return nullptr;
    }
    backend->scene_ = std::make_unique<SceneDrawer>(*backend->device_);
    backend->ui_ = std::make_unique<UiDrawer>(*backend->device_);
    backend->ui_->Initialise();
    // A scene of canvases alone still has a render phase to draw in.
    RenderLoop::EnsureInstalled();
    RenderBackend::Install(backend.get());
    return backend;
}

DesktopBackend::~DesktopBackend() {
    if (RenderBackend::Current() == this) {
        RenderBackend::Install(nullptr);
    }
    // The GL objects go while their context still exists.
    ui_.reset();
    scene_.reset();
    device_.reset();
}

void DesktopBackend::BeginFrame() {
    window_->SyncScreen();
    glFrontFace(GL_CW); // the engine's front faces are clockwise
    glViewport(0, 0, window_->width(), window_->height());
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene_->UpdateLight();
}

void DesktopBackend::DrawCamera(Camera& camera) {
    scene_->Draw(camera, window_->width(), window_->height());
}

void DesktopBackend::EndFrame() {
    ui_->Draw(window_->width(), window_->height());
    if (capture_) {
        lastFrame_ = Screenshot::ReadFramebuffer(window_->width(), window_->height());
    }
    lastDrawCalls_ = device_->TakeDrawCalls();
    device_->Collect();
    window_->Present();
}

} // namespace Engine::Desktop
