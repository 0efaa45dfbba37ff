/*
 * Carries out the single kinds of remote action, from popups and rewards to opening pages and
 * quitting. Actions that lead to others do not invoke them directly but hand them to
 * RemoteActionsManager, through QueueOnNextFrame or, for popup buttons, through Schedule on a
 * click. Where ReadyForExecution is overridden, it adds a condition to the base time test.
 */
#include "online/RemoteActionTypes.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/MenuPresence.h"
#include "online/RemoteActionsManager.h"
#include "online/RewardDescription.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Networking {

namespace {

// Schedules the action when the button or close button is used; nothing for none.
Engine::Action<> ScheduleOnClick(const RemoteActionPtr& action) {
    if (!action) {
        return {};
    }
    // The captured shared pointer keeps the action alive for as long as the popup holds the
    // callback.
    return Engine::Action<>([action] { RemoteActionsManager::Schedule(action); });
}

} // namespace

// Queues the inner action, then itself again with a later `utc` until the count is used up.
// Starting at currentCount 0 with repeatCount 2, it runs at counts 0, 1 and 2, so the inner action
// is queued three times.
void RepeatingAction::Invoke() {
    RemoteActionsManager::QueueOnNextFrame(action);
    if (currentCount >= repeatCount) {
        return;
    }
    ++currentCount;
    utc = LumioTime::ServerUtc() + intervalInMilliseconds;
    // shared_from_this needs an object owned by a shared_ptr, as the JSON converter creates it.
    RemoteActionsManager::QueueOnNextFrame(shared_from_this());
}

void ArrayOfActions::Invoke() {
    for (const auto& element : array) {
        RemoteActionsManager::QueueOnNextFrame(element);
    }
}

void ApplicationQuitAction::Invoke() {
    Engine::Application::Quit();
}

void OpenUrlAction::Invoke() {
    // Only secure web pages: another scheme could start any app or file the phone knows how to open.
    if (url.rfind("https://", 0) != 0) {
        Engine::Debug::LogWarning("OpenUrl: only https addresses are opened, skipped " + url);
        return;
    }
    Engine::Application::OpenURL(url);
}

bool UIPopUpAction::ReadyForExecution() {
    if (!RemoteAction::ReadyForExecution()) {
        return false;
    }
    const UI::UIPopup* window = UI::UIPopup::GetWindow(popUpType);
    // An open window of this type holds the action back, so its content is not replaced while on
    // screen. A missing window counts as ready, which lets Invoke report it.
    return window == nullptr || !window->IsOpen();
}

void UIPopUpAction::Invoke() {
    UI::UIPopup* window = UI::UIPopup::GetWindow(popUpType);
    if (window == nullptr) {
        Engine::Debug::LogError("UIPopUp: no popup window of type " +
                                std::to_string(static_cast<int>(popUpType)));
        return;
    }
    // The window is reused between actions, so the previous content has to go before new parts are
    // added.
    UI::UIPopup& popup = window->Clear();
    popup.SetTitleValue(UI::Localization::Translate(titleText));
    popup.SetCloseTimer(closeTimer);
    for (const auto& item : content) {
        switch (item.type) {
        case ContentType::Text:
            popup.AddTextValue(UI::Localization::Translate(item.value));
            break;
        case ContentType::NetworkImage:
            popup.AddImage(item.value);
            break;
        }
    }
    for (const auto& button : buttons) {
        popup.AddButtonWithText(UI::Localization::Translate(button.text), ScheduleOnClick(button.action),
                                button.style, button.closesPopUp);
    }
    // Without a close action no close buttons are added, whereas an ordinary button without an
    // action is still shown with an empty callback.
    if (closeButton) {
        popup.AddCloseButtons(ScheduleOnClick(closeButton));
    }
    popup.Open();
}

bool RewardItemsLocallyAction::ReadyForExecution() {
    // The time test alone is not enough: a due reward waits until the menu exists.
    return RemoteAction::ReadyForExecution() && MenuPresence::MenuManagerExists;
}

void RewardItemsLocallyAction::Invoke() {
    Game::RewardDescription::Create(items).SetChestId(chestId).SetSkipSummary(skipSummary).Reward();
}

bool FetchRemoteActionsAction::ReadyForExecution() {
    return RemoteAction::ReadyForExecution() && MenuPresence::MenuManagerExists;
}

void FetchRemoteActionsAction::Invoke() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("FetchRemoteActions: no backend manager");
        return;
    }
    Lumio::Shared::Queries::CombinedDataParams params;
    // Turns on the remote settings in the request, the part that carries the actions; the empty
    // second argument means no callback is passed.
    params.remoteSettings = true;
    manager->User.FetchCombinedData(params, {});
}

void LogFirebaseEventAction::Invoke() {
    if (eventName.empty()) {
        Engine::Debug::LogError("Event name is null");
        return;
    }
    Engine::Debug::Log("LogFirebaseEvent: " + eventName);
    // The service may be absent, in which case the event is dropped with a warning and not kept
    // for later.
    if (Services::Analytics* analytics = RemoteActionsManager::Analytics()) {
        analytics->LogEvent(eventName, {});
    } else {
        Engine::Debug::LogWarning("LogFirebaseEvent: no analytics service for " + eventName);
    }
}

} // namespace Vorn::Networking
