/*
 * Puts a chest's box on screen in place of the menu and reports back when it is over. The static
 * Animate creates the scene from its prefab and passes the id and callback to Init, which collects
 * camera and light, picks the matching box prefab, places a copy under the scene, switches the
 * display over and starts the box's animator. Finish also serves as the way out when no box can be
 * found: it gives the display back to the menu, destroys the scene and hands control to the
 * callback.
 */
#include "menu/scenes/MenuBoxScene.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/scenes/MenuBoxAnimator.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxLight.h"

#include <utility>

namespace Vorn::Game::Menu {

const Engine::FieldTable& MenuBoxScene::DesignerFields() {
    using C = MenuBoxScene;
    static const auto table = Engine::FieldTable()
                                  .Field("shadow", &C::shadow)
                                  .Field("squashSfx", &C::squashSfx)
                                  .Field("boxPrefabs", &C::boxPrefabs);
    return table;
}

PresentBoxLight* MenuBoxScene::Light() const {
    return light.Get();
}

PresentBoxCamera* MenuBoxScene::Camera() const {
    return camera.Get();
}

void MenuBoxScene::Animate(const std::string& boxId, Engine::Action<> onFinishedCallback) {
    if (MenuBoxScene* shown = Inst(); shown != nullptr && !shown->IsBeingDestroyed()) {
        // The reward flow waits on this callback: running it lets the flow go on without the animation.
        Engine::Debug::LogError("Error, there is already a MenuBoxScene instance created");
        SharedUtility::Tools::SafeInvoke(onFinishedCallback);
        return;
    }
    auto* source = Engine::Resources::Load<MenuBoxScene>(RESOURCE_PATH);
    if (source == nullptr) {
        Engine::Debug::LogError(std::string("Unable to load the box scene ") + RESOURCE_PATH);
        SharedUtility::Tools::SafeInvoke(onFinishedCallback);
        return;
    }
    auto* copy = Engine::Instantiate(source->gameObject());
    auto* scene = copy->GetComponent<MenuBoxScene>();
    scene->Init(boxId, std::move(onFinishedCallback));
}

// The cover and the callback are in place before the box lookup, because a failed lookup calls
// Finish, which uses both.
void MenuBoxScene::Init(const std::string& boxId, Engine::Action<> callback) {
    light = gameObject()->GetComponentInChildren<PresentBoxLight>(true);
    camera = gameObject()->GetComponentInChildren<PresentBoxCamera>(true);
    if (light != nullptr) {
        light->Init();
    }
    if (camera != nullptr) {
        camera->Init();
    }
    // The scene's own camera is passed along so that it isn't mistaken for the menu's and switched
    // off.
    cover.Find(camera != nullptr ? camera->viewCamera.Get() : nullptr);
    onFinishedCallback = std::move(callback);

    MenuBoxAnimatorReference* found = nullptr;
    for (auto& reference : boxPrefabs) {
        // An empty id is ruled out first, since searching for an empty string matches at position
        // 0 and would pick the first entry. The id "gold" matches a path such as "Boxes/gold_box".
        if (!boxId.empty() && reference.resourcePath.find(boxId) != std::string::npos) {
            found = &reference;
            break;
        }
    }
    MenuBoxAnimator* source = found != nullptr ? found->Value() : nullptr;
    if (source == nullptr) {
        if (found == nullptr) {
            Engine::Debug::LogError("Unable to find the box " + boxId);
        }
        Finish();
        return;
    }
    Engine::Transform* sourceTransform = source->transform();
    auto* box = Engine::Instantiate(source->gameObject(), transform());
    // The copy takes over the prefab's local pose, so it sits relative to the scene root as the
    // prefab says.
    box->transform()->SetLocalPosition(sourceTransform->localPosition());
    box->transform()->SetLocalRotation(sourceTransform->localRotation());
    auto* animator = box->GetComponent<MenuBoxAnimator>();
    animator->Scene = this;
    if (camera != nullptr) {
        camera->RestoreDefaults();
    }
    if (light != nullptr) {
        light->RestoreDefaults();
    }
    SetVisibility(true);
    animator->Animate();
}

void MenuBoxScene::SetVisibility(bool visible) {
    gameObject()->SetActive(visible);
    cover.SetSceneShown(visible);
    if (camera != nullptr && camera->viewCamera != nullptr) {
        camera->viewCamera->SetEnabled(visible);
    }
}

void MenuBoxScene::Finish() {
    if (IsBeingDestroyed()) {
        return;
    }
    SetVisibility(false);
    // Unbound now, so that the callback may show the next box at once.
    Unbind();
    Engine::Object::Destroy(gameObject());
    // The callback is moved into a local and the member emptied before the call, so what runs no
    // longer depends on this scene's field.
    Engine::Action<> callback = std::move(onFinishedCallback);
    onFinishedCallback = {};
    SharedUtility::Tools::SafeInvoke(callback);
}

} // namespace Vorn::Game::Menu
