/*
 * Links the wheelspin page, the 3D scene, the entry buttons and the badge through callbacks.
 * Showing or hiding the page opens or closes the scene, and the scene's visibility changes come
 * back to show the page or the arena screen; each open, close and page show first checks whether
 * it is still needed. Player data and title settings feed one handler, which decides on badge,
 * buttons and thumbnail. The wiring is made at scene start and undone at scene destruction with
 * the same bindings.
 */
#include "progression/wheelspin/Wheelspin3DTrigger.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "foundation/core/SceneCallbacks.h"
#include "menu/MenuNavigation.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/store/ThumbnailManager.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "ui/NotificationTagManager.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

// Each call builds a new object on the same key, so the value OnPageShown stores is the one
// OnDataChanged compares with. Until a wheel has been looked at it reads 0.
SharedUtility::PersistentLong Wheelspin3DTrigger::LastWheelspinNotification() {
    return SharedUtility::PersistentLong("wspin_note", 0);
}

// Takes over the designer fields alone. The spawned thumbnail and started_ stay with this object,
// because the listeners are bound to its own address.
Wheelspin3DTrigger& Wheelspin3DTrigger::operator=(const Wheelspin3DTrigger& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    uiButtons = other.uiButtons;
    spawnThumbnail = other.spawnThumbnail;
    wheelspinThumbnail = other.wheelspinThumbnail;
    return *this;
}

const Engine::FieldTable& Wheelspin3DTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &Wheelspin3DTrigger::uiElement)
                                  .Field("uiButtons", &Wheelspin3DTrigger::uiButtons)
                                  .Field("spawnThumbnail", &Wheelspin3DTrigger::spawnThumbnail)
                                  .Field("wheelspinThumbnail", &Wheelspin3DTrigger::wheelspinThumbnail);
    return table;
}

void Wheelspin3DTrigger::OnSceneStart() {
    started_ = true;
    if (UI::UIElementBase* page = uiElement.Get()) {
        page->onShowEvents.Add(Engine::Action<>::Bind<&Wheelspin3DTrigger::OnPageShown>(this));
        page->onHideEvents.Add(Engine::Action<>::Bind<&Wheelspin3DTrigger::OnPageHidden>(this));
    }
    Wheelspin3DScene::OnVisibilityChange.Add(
        Engine::Action<bool>::Bind<&Wheelspin3DTrigger::OnVisibilityChanged>(this));
    // The wheelspin's own settings carry the switch the data step reads.
    Networking::Title::Settings::Wheelspin().AddListener(
        Engine::Action<>::Bind<&Wheelspin3DTrigger::OnDataChanged>(this), Networking::ShouldRaise::False);
    // The manager may not exist here, so its listener is added only when it does. The last
    // argument asks for a first call when user data is already present; the settings listener
    // above asks for none.
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.AddListener(
            Engine::Action<>::Bind<&Wheelspin3DTrigger::OnDataChanged>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
    }
}

void Wheelspin3DTrigger::OnSceneDestroy() {
    // Without a scene start nothing was subscribed, so there is nothing to take off.
    if (!started_) {
        return;
    }
    if (UI::UIElementBase* page = uiElement.Get()) {
        page->onShowEvents.Remove(Engine::Action<>::Bind<&Wheelspin3DTrigger::OnPageShown>(this));
        page->onHideEvents.Remove(Engine::Action<>::Bind<&Wheelspin3DTrigger::OnPageHidden>(this));
    }
    Wheelspin3DScene::OnVisibilityChange.Remove(
        Engine::Action<bool>::Bind<&Wheelspin3DTrigger::OnVisibilityChanged>(this));
    Networking::Title::Settings::Wheelspin().RemoveListener(
        Engine::Action<>::Bind<&Wheelspin3DTrigger::OnDataChanged>(this));
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.RemoveListener(
            Engine::Action<>::Bind<&Wheelspin3DTrigger::OnDataChanged>(this));
    }
}

void Wheelspin3DTrigger::OnPageShown() {
    if (!Wheelspin3DScene::IsOpen()) {
        Wheelspin3DScene::Open();
    }
    // Seeing the page counts as looking at the wheel: the badge drops to 0 and the wheel's stamp
    // is stored, so later data changes for the same wheel do not raise it again.
    if (const auto* drop = Wheelspin3DScene::Drop()) {
        UI::NotificationTagManager::UpdateValue(UI::NotificationTag::Wheelspin, 0);
        LastWheelspinNotification().SetValue(drop->utcValidUntil);
    }
}

void Wheelspin3DTrigger::OnPageHidden() {
    if (Wheelspin3DScene::IsOpen()) {
        Wheelspin3DScene::Close();
    }
}

void Wheelspin3DTrigger::OnVisibilityChanged(bool visible) {
    if (visible) {
        if (UI::UIElementBase* page = uiElement.Get(); page != nullptr && !page->IsVisible()) {
            page->Show();
        }
        return;
    }
    const Wheelspin3DScene* scene = Wheelspin3DScene::HasInstance() ? Wheelspin3DScene::Inst() : nullptr;
    // With a target slot chosen, the scene going out of sight does not send the player to the
    // arena screen.
    if (scene != nullptr && scene->TargetSlot() >= 0) {
        return;
    }
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        if (UI::UIElement* arena = navigation->arenaUI.Get()) {
            arena->Show();
        }
    }
}

void Wheelspin3DTrigger::OnDataChanged() {
    if (Components::SceneCallbacks::IsSceneBeingDestroyed()) {
        return;
    }
    const auto* drop = Wheelspin3DScene::Drop();
    // Without a wheel the badge, buttons and thumbnail keep their last state.
    if (drop == nullptr) {
        return;
    }
    // Any difference counts, not just a later time. With 0 stored and a wheel stamped 500 the
    // badge goes to 1; once the page has stored 500, the next call leaves it alone.
    if (LastWheelspinNotification().Value() != drop->utcValidUntil) {
        UI::NotificationTagManager::UpdateValue(UI::NotificationTag::Wheelspin, 1);
    }
    const bool offered = drop->enabled && Networking::Title::Settings::Wheelspin().Value.enabled;
    for (const auto& ref : uiButtons) {
        if (UI::UIButton* button = ref.Get()) {
            button->gameObject()->SetActive(offered);
        }
    }
    if (!spawnThumbnail) {
        return;
    }
    // Data can change many times, so the kept reference prevents a second thumbnail. Clearing it
    // after the destroy lets a wheel that is enabled again spawn a new one.
    if (drop->enabled && !thumbnail && wheelspinThumbnail) {
        if (auto* carousel = Engine::FindObjectOfType<ThumbnailManager>(true)) {
            thumbnail = carousel->Spawn(wheelspinThumbnail.Get());
        }
    } else if (!drop->enabled && thumbnail) {
        Engine::Object::Destroy(thumbnail->gameObject());
        thumbnail = nullptr;
    }
}

} // namespace Vorn::Game::Menu
