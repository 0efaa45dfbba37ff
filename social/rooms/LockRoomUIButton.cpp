/*
 * Holds back a menu button's navigation while EventsUI::LockedGameEvents has entries. Start hooks
 * the click and the EventsUI update event, and Check runs on enabling and on those updates. While
 * entries remain, Check keeps the button's navigation list empty and a click shows the trophy
 * target; once none remain, it removes the overlay, hands the button its configured navigation and
 * destroys this component.
 */
#include "social/rooms/LockRoomUIButton.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menu/MenuManager.h"
#include "online/containers/Title.h"
#include "social/friends/SocialText.h"
#include "social/matchmaking/EventsUI.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

#include <string>

namespace Vorn::Game::Social {

LockRoomUIButton& LockRoomUIButton::operator=(const LockRoomUIButton& other) {
    Engine::Behaviour::operator=(other);
    button = other.button;
    lockedLayer = other.lockedLayer;
    unlockAtText = other.unlockAtText;
    onClickNavigation = other.onClickNavigation;
    return *this;
}

const Engine::FieldTable& LockRoomUIButton::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("button", &LockRoomUIButton::button)
                                  .Field("lockedLayer", &LockRoomUIButton::lockedLayer)
                                  .Field("unlockAtText", &LockRoomUIButton::unlockAtText)
                                  .Field("onClickNavigation", &LockRoomUIButton::onClickNavigation);
    return table;
}

// The last match in list order wins, not the highest: matching items at 300 and then 200 give 200.
// Without a match the result is 0.
std::int32_t LockRoomUIButton::RequiredTrophies() {
    std::int32_t required = 0;
    for (const auto& item : Networking::Title::TrophyRoad().Value.items) {
        if (item.id.starts_with(EventsUI::GameEventPrefix)) {
            required = item.requiredTrophies;
        }
    }
    return required;
}

void LockRoomUIButton::OnEnable() {
    Check();
}

void LockRoomUIButton::Start() {
    // Nothing needs hooking when nothing is locked, since Check unlocks the button from OnEnable.
    if (EventsUI::LockedGameEvents.empty()) {
        return;
    }
    if (button) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&LockRoomUIButton::OnClick>(this));
    }
    events_ = Engine::FindObjectOfType<EventsUI>(true);
    if (events_) {
        events_->OnUpdated.Add(Engine::Action<>::Bind<&LockRoomUIButton::Check>(this));
    }
    if (unlockAtText) {
        unlockAtText->SetTextValue(UI::Localization::Translate("Unlock at") + " <sprite name=trophy>" +
                                   std::to_string(RequiredTrophies()));
    }
}

void LockRoomUIButton::OnDestroy() {
    if (button) {
        // Remove gets a new binding, so it relies on bindings of the same method and object
        // comparing equal.
        button->onClickEvent.Remove(Engine::Action<>::Bind<&LockRoomUIButton::OnClick>(this));
    }
    if (events_ && Menu::MenuManager::HasInstanceCheck()) {
        events_->OnUpdated.Remove(Engine::Action<>::Bind<&LockRoomUIButton::Check>(this));
    }
}

void LockRoomUIButton::Check() {
    if (!EventsUI::LockedGameEvents.empty()) {
        if (button) {
            // With an empty list the button has nowhere to navigate, while its click event still
            // reaches OnClick.
            button->onClickNavigation.clear();
        }
        return;
    }
    if (lockedLayer) {
        Engine::Object::Destroy(lockedLayer.Get());
    }
    if (button) {
        button->onClickNavigation = onClickNavigation;
    }
    // Leads to OnDestroy, which unhooks both handlers, so later updates don't repeat the unlock.
    Engine::Object::Destroy(this);
}

void LockRoomUIButton::OnClick() {
    // Check destroys this component once the list is empty, so a click that still arrives then is
    // logged and shows no notice.
    if (EventsUI::LockedGameEvents.empty()) {
        Engine::Debug::LogError(
            "Something went wrong, all game modes are unlocked, yet we received the OnClick "
            "event on LockRoomUIButton");
        return;
    }
    if (UI::UIPopup* notice = UI::UIPopup::Notification()) {
        notice->Clear()
            .SetTitleValue(
                Menu::SocialText::Format(UI::Localization::Translate("#rooms_locked_reach_x_trophies"),
                                         {std::to_string(RequiredTrophies())}))
            .SetCloseTimer(3.0f)
            .Open();
    }
}

} // namespace Vorn::Game::Social
