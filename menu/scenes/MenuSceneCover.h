#pragma once
// What a full-screen menu scene covers: the menu's own camera and the canvas on the MenuManager object,
// switched off while the scene shows and given back when it hides.

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace Vorn::Game::Menu {

struct MenuSceneCover {
    Engine::Ref<Engine::Camera> menuCamera;
    Engine::Ref<Engine::UI::Canvas> menuCanvas;

    /// The first camera of the loaded scenes (inactive ones included) that is not the scene's own, and
    /// the canvas on the MenuManager object; either may be none.
    void Find(const Engine::Camera* sceneCamera);
    /// Enables the menu's camera and canvas when the scene hides, disables them when it shows.
    void SetSceneShown(bool shown) const;
};

/// A tap of the box scenes: the primary mouse button went down this frame, or exactly one touch is
/// present and it began this frame.
bool IsSceneTap();
/// Any press: the mouse button went down this frame, or any touch is present in any phase.
bool IsAnyScenePress();

} // namespace Vorn::Game::Menu
