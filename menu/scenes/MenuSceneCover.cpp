/*
 * Finds what the menu draws with, its camera and canvas, and switches both opposite to a scene's
 * visibility; Find must come before SetSceneShown, which skips whichever is absent. The two input
 * checks poll the current frame, so a caller has to ask every frame.
 */
#include "menu/scenes/MenuSceneCover.h"

#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "menu/MenuManager.h"

namespace Vorn::Game::Menu {

void MenuSceneCover::Find(const Engine::Camera* sceneCamera) {
    // Cleared first so that a search without a match doesn't keep an earlier camera.
    menuCamera = nullptr;
    for (Engine::Camera* camera : Engine::FindObjectsOfType<Engine::Camera>(true)) {
        if (camera != sceneCamera) {
            menuCamera = camera;
            break;
        }
    }
    MenuManager* menu = MenuManager::Inst();
    menuCanvas = menu != nullptr ? menu->GetComponent<Engine::UI::Canvas>() : nullptr;
}

void MenuSceneCover::SetSceneShown(bool shown) const {
    if (Engine::Camera* camera = menuCamera.Get(); camera != nullptr) {
        camera->SetEnabled(!shown);
    }
    if (Engine::UI::Canvas* canvas = menuCanvas.Get(); canvas != nullptr) {
        canvas->SetEnabled(!shown);
    }
}

bool IsSceneTap() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    return Engine::Input::touchCount() == 1 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

bool IsAnyScenePress() {
    return Engine::Input::GetMouseButtonDown(0) || Engine::Input::touchCount() > 0;
}

} // namespace Vorn::Game::Menu
