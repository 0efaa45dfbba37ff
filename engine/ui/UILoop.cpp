#include "engine/ui/UILoop.h"

#include "engine/core/PlayerLoop.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

namespace {
// After the camera rig (order 0) so camera canvases follow this frame's camera; before the render
// layer's effects.
constexpr int kCanvasOrder = 500;
} // namespace

void UILoop::EnsureInstalled() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    PlayerLoop::Add(LoopPoint::AfterLateUpdate, Action<>(&Canvas::ForceUpdateCanvases), kCanvasOrder);
}

} // namespace Engine::UI
