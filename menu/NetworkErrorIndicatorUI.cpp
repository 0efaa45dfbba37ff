/*
 * Turns the backend link's state into an indicator and popups. State changes arrive through a
 * listener added in Awake, and a check every so many frames catches what raises no event, such as
 * a lost log-in. A stay in Connecting starts a timed wait that ends in the popup if nothing has
 * changed by then. Both popups share UIPopup::Main(), so the network-error one is told apart by
 * its title.
 */
#include "menu/NetworkErrorIndicatorUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "online/ConnectionSettingsExtensions.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

using Networking::LumioAuth;
using Networking::LumioManager;
using UI::ButtonStyle;
using UI::UIPopup;
using AuthState = LumioAuth::AuthState;

namespace {

// Null when there is no manager. The pointer is fetched anew at each use and not kept, so callers
// must test it each time.
LumioAuth* Auth() {
    return LumioManager::HasInstanceCheck() ? &LumioManager::Inst()->Auth : nullptr;
}

// The popup carries no id, so the title it shows is compared with the key's text in the current
// language.
bool IsNetworkErrorPopup(const UIPopup& popup) {
    const UI::LocalizedText* title = popup.titleText.Get();
    return title != nullptr && title->GetTextValue() == UI::LoKeys::NetworkError.Value().value_or("");
}

std::string Sized(const std::string& text) {
    return "<size=48>" + text + "</size>";
}

// The translation with its one argument in place of "{0}".
std::string TranslateWith(const char* key, const std::string& argument) {
    std::string text = UI::Localization::Translate(key);
    // Only the first "{0}" is replaced, and a text without one comes back unchanged: "{0} min"
    // with "5" gives "5 min".
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, argument);
    }
    return text;
}

} // namespace

// Copies the base part only. The element, the coroutine and the delegates belong to one instance,
// and Awake sets them up for each.
NetworkErrorIndicatorUI& NetworkErrorIndicatorUI::operator=(const NetworkErrorIndicatorUI& other) {
    Behaviour::operator=(other);
    return *this;
}

void NetworkErrorIndicatorUI::Awake() {
    uiElement = GetComponentInChildren<UI::UIElementBase>(true);
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Hide();
    }
    // Must be filled before the listener is added, since OnStateChanged dereferences it on
    // Connecting.
    waitForConnection.emplace(this);
    if (LumioAuth* auth = Auth()) {
        // Both delegates are kept as members so that OnDestroy removes the very ones added here.
        onState_ = Engine::Action<const AuthState&>::Bind<&NetworkErrorIndicatorUI::OnStateChanged>(this);
        onUnableToFetch_ = Engine::Action<>::Bind<&NetworkErrorIndicatorUI::ShowUnableToConnectPopup>(this);
        bound_ = true;
        auth->State.AddListener(onState_, Networking::ShouldRaise::IfNonDefaultValue);
        auth->OnUnableToFetchSettings.Add(onUnableToFetch_);
    }
}

void NetworkErrorIndicatorUI::OnDestroy() {
    if (bound_) {
        // The manager may already be gone at this point, so it is looked up again.
        if (LumioAuth* auth = Auth()) {
            auth->State.RemoveListener(onState_);
            auth->OnUnableToFetchSettings.Remove(onUnableToFetch_);
        }
        bound_ = false;
    }
    // Still empty if Awake has not run.
    if (waitForConnection) {
        waitForConnection->Stop();
    }
}

void NetworkErrorIndicatorUI::Update() {
    if (Engine::Time::frameCount() % CheckEveryFrames == 0) {
        Check();
    }
}

void NetworkErrorIndicatorUI::Check() {
    UI::UIElementBase* element = uiElement.Get();
    const LumioManager* manager = LumioManager::HasInstanceCheck() ? LumioManager::Inst() : nullptr;
    if (element == nullptr || manager == nullptr) {
        return;
    }
    // A missing log-in counts as lost only after a completed sign-in, so a first sign-in still
    // under way does not trip this test.
    const bool lost = lumioHasAuthenticated && !manager->Client.Auth.IsLoggedIn();
    if (manager->Auth.IsReconnecting() || lost) {
        element->Show();
    } else {
        element->Hide();
    }
}

void NetworkErrorIndicatorUI::OnStateChanged(const AuthState& state) {
    switch (state) {
    case AuthState::None:
        // After a sign-in, None brings no popup here; the Check below decides about the indicator
        // instead.
        if (!lumioHasAuthenticated) {
            ShowUnableToConnectPopup();
        }
        break;
    case AuthState::Connecting:
        waitForConnection->Start(WaitForConnection());
        break;
    case AuthState::Connected:
        HideUnableToConnectPopup();
        break;
    case AuthState::Authenticated:
        lumioHasAuthenticated = true;
        HideUnableToConnectPopup();
        break;
    case AuthState::FetchingEndpoints:
    case AuthState::Authenticating:
        break;
    }
    // Updates the indicator at once instead of at the next checked frame. It comes after the
    // switch so that it sees a freshly set lumioHasAuthenticated.
    Check();
}

Engine::Routine NetworkErrorIndicatorUI::WaitForConnection() {
    const float deadline = Engine::Time::time() + ConnectionWaitSeconds;
    // Looks the link up on every pass, because the manager can disappear while the routine is
    // suspended.
    const auto connecting = [] {
        const LumioAuth* auth = Auth();
        return auth != nullptr && auth->State.Value == AuthState::Connecting;
    };
    while (Engine::Time::time() < deadline && connecting()) {
        co_await Engine::NextFrame{};
    }
    // The loop ends on the deadline or on a change of state; this second test tells the two apart.
    if (connecting()) {
        ShowUnableToConnectPopup();
    }
}

std::int64_t NetworkErrorIndicatorUI::MinutesLeft(std::int64_t endUtc, std::int64_t nowUtc) {
    // Milliseconds to minutes, rounded down: 150000 ms left gives 2, while 30000 ms gives 0 and is
    // raised to 1, as is a window already over.
    const std::int64_t minutes = (endUtc - nowUtc) / 60000;
    return minutes < 1 ? 1 : minutes;
}

void NetworkErrorIndicatorUI::ShowUnableToConnectPopup() {
    // A settings fetch that fails at once (no mirror to ask) reports back inside TryReconnect below.
    if (showing_ || !LumioManager::HasInstanceCheck()) {
        return;
    }
    // Makes a nested call return at the test above instead of starting a second attempt.
    showing_ = true;
    ShowUnableToConnect();
    showing_ = false;
}

void NetworkErrorIndicatorUI::ShowUnableToConnect() {
    // Not tested for null: ShowUnableToConnectPopup has already checked that an instance exists.
    LumioManager* manager = LumioManager::Inst();
    if (manager->Client.Client.Connected()) {
        return;
    }
    LumioAuth* auth = &manager->Auth;
    UIPopup* popup = UIPopup::Main();
    // Captures nothing and finds the link when clicked, so the button does not depend on this
    // component still being alive.
    const Engine::Action<> tryAgain([] {
        if (LumioAuth* current = Auth()) {
            current->ForceReconnect();
        }
    });
    std::optional<Networking::MaintenanceState> maintenance;
    // The code below dereferences `maintenance`, relying on it being filled whenever this returns
    // true.
    if (Networking::Extensions::IsInMaintenance(LumioAuth::ConnectionSettings().Value, maintenance)) {
        if (popup != nullptr) {
            const std::int64_t minutes = MinutesLeft(maintenance->endUtc, Engine::Time::UtcNowMilliseconds());
            popup->Clear()
                .SetTitle(MaintenanceTitleKey)
                .AddTextValue(Sized(UI::Localization::Translate(MaintenanceDescriptionKey)))
                .AddTextValue(Sized(TranslateWith(MaintenanceMinutesKey,
                                                  "<color=red>" + std::to_string(minutes) + "</size>")))
                .AddButton(UI::LoKeys::TryAgain, tryAgain, ButtonStyle::Red, true);
            if (!maintenance->message.empty()) {
                popup->AddTextValue(Sized(UI::Localization::Translate(maintenance->message)));
            }
            popup->Open();
        }
        // During maintenance the client waits for the player's "Try again".
        auth->AutoReconnect = false;
        auth->StopReconnect();
        return;
    }
    // Comes before the popup tests, so a reconnect is tried even when there is no popup or it is
    // already open.
    auth->TryReconnect();
    // An open network-error popup is left as it is, so repeated failures do not rebuild it under
    // the player.
    if (popup == nullptr || (popup->IsOpen() && IsNetworkErrorPopup(*popup))) {
        return;
    }
    popup->Clear()
        .SetTitle(UI::LoKeys::NetworkError)
        .AddText(UnableToConnectKey)
        .AddButton(UI::LoKeys::TryAgain, tryAgain, ButtonStyle::Red, true)
        .Open();
}

void NetworkErrorIndicatorUI::HideUnableToConnectPopup() {
    UIPopup* popup = UIPopup::Main();
    if (popup != nullptr && IsNetworkErrorPopup(*popup)) {
        popup->Clear().Close();
    }
}

} // namespace Vorn::Game::Menu
