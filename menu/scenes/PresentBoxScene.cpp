/*
 * Runs the ceremony from one static entry point, Reward, which reuses the live scene or
 * instantiates the prefab, resets the parts, shows them and starts the box's drop. The parts are
 * separate components that Init looks up once; a missing one is skipped. Callbacks gather in one
 * list across calls of Reward until Finish hides and destroys the scene and runs them.
 */
#include "menu/scenes/PresentBoxScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/scenes/PresentBoxAnimator.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxHero.h"
#include "menu/scenes/PresentBoxLight.h"
#include "ui/localization/LocalizedText.h"

#include <utility>

namespace Vorn::Game::Menu {

// Empty because Init finds the parts among the children, so there is nothing to assign by hand.
const Engine::FieldTable& PresentBoxScene::DesignerFields() {
    static const auto table = Engine::FieldTable();
    return table;
}

PresentBoxAnimator* PresentBoxScene::Box() const {
    return box.Get();
}
PresentBoxHero* PresentBoxScene::Hero() const {
    return hero.Get();
}
PresentBoxLight* PresentBoxScene::Light() const {
    return light.Get();
}
PresentBoxCamera* PresentBoxScene::Camera() const {
    return camera.Get();
}
PresentBoxCanvas* PresentBoxScene::Canvas() const {
    return canvas.Get();
}

void PresentBoxScene::Reward(const std::string& heroId, Engine::Action<> onFinishedCallback) {
    PresentBoxScene* scene = Inst();
    // A scene on its way out cannot be shown again, so it counts as none and a fresh one is
    // loaded.
    if (scene != nullptr && scene->IsBeingDestroyed()) {
        scene = nullptr;
    }
    if (scene == nullptr) {
        auto* source = Engine::Resources::Load<PresentBoxScene>(RESOURCE_PATH);
        if (source == nullptr) {
            Engine::Debug::LogError(std::string("Unable to load the present box scene ") + RESOURCE_PATH);
            // The callback runs even when there is nothing to show, so a flow waiting on it can go
            // on.
            SharedUtility::Tools::SafeInvoke(onFinishedCallback);
            return;
        }
        scene = Engine::Instantiate(source->gameObject())->GetComponent<PresentBoxScene>();
        scene->Init();
    }
    // An earlier flow still waits for its callback: it is kept and runs first.
    if (onFinishedCallback) {
        scene->onFinishedCallbacks.push_back(std::move(onFinishedCallback));
    }
    // The reset covers new and reused scenes alike, so a restart in mid-ceremony begins from the
    // same look. It relies on Init having run: the light, for one, restores what its Init
    // captured.
    if (scene->canvas != nullptr) {
        scene->canvas->RestoreDefaults();
    }
    if (scene->camera != nullptr) {
        scene->camera->RestoreDefaults();
    }
    if (scene->light != nullptr) {
        scene->light->RestoreDefaults();
    }
    if (scene->hero != nullptr) {
        scene->hero->Prepeare(heroId);
    }
    // Comes before Begin so that the drop sequence starts on an active object.
    scene->SetVisibility(true);
    if (scene->box != nullptr) {
        scene->box->Begin(scene->box->DropSequence());
    }
}

void PresentBoxScene::Init() {
    Engine::GameObject* root = gameObject();
    box = root->GetComponentInChildren<PresentBoxAnimator>(true);
    hero = root->GetComponentInChildren<PresentBoxHero>(true);
    light = root->GetComponentInChildren<PresentBoxLight>(true);
    camera = root->GetComponentInChildren<PresentBoxCamera>(true);
    canvas = root->GetComponentInChildren<PresentBoxCanvas>(true);
    if (box != nullptr) {
        box->Init();
    }
    if (hero != nullptr) {
        hero->Init();
    }
    if (light != nullptr) {
        light->Init();
    }
    if (camera != nullptr) {
        camera->Init();
    }
    // Needs the camera lookup above; without a camera component the cover is given null.
    cover.Find(camera != nullptr ? camera->viewCamera.Get() : nullptr);
    for (UI::LocalizedText* text : root->GetComponentsInChildren<UI::LocalizedText>(true)) {
        text->Refresh();
    }
}

void PresentBoxScene::SetVisibility(bool visible) {
    gameObject()->SetActive(visible);
    cover.SetSceneShown(visible);
    if (camera != nullptr && camera->viewCamera != nullptr) {
        camera->viewCamera->SetEnabled(visible);
    }
}

void PresentBoxScene::Finish() {
    if (IsBeingDestroyed()) {
        return;
    }
    SetVisibility(false);
    Unbind();
    Engine::Object::Destroy(gameObject());
    // Moved to a local list because a callback may call Reward, which can append to the member;
    // the loop must not walk a list that grows. The scene is hidden and its destruction requested
    // by now, so callbacks run after the ceremony has left the screen.
    std::vector<Engine::Action<>> callbacks = std::move(onFinishedCallbacks);
    onFinishedCallbacks.clear();
    for (const auto& callback : callbacks) {
        SharedUtility::Tools::SafeInvoke(callback);
    }
}

void PresentBoxScene::OnBoxCoverOpened() {
    if (hero != nullptr) {
        hero->Reveal();
    }
}

} // namespace Vorn::Game::Menu
