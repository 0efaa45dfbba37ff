/*
 * Runs a developer panel that is opened by tapping and whose widgets act on stored settings or the
 * running match. Awake finds the panel element, hooks up the widgets and starts a routine that
 * looks at the touches every frame and shows the panel after enough of them. From then on control
 * comes in through the widget callbacks. The fields are filled without notification, so putting
 * stored values on screen does not run the handlers that store them.
 */
#include "telemetry/devtools/ClientTestTool.h"

#include "bots/AI_Controller.h"
#include "engine/assets/Resources.h"
#include "engine/core/GC.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "match/GameplayManager.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/GameServerConnector.h"
#include "online/LumioAuth.h"
#include "online/containers/Title.h"
#include "telemetry/ads/AdManager.h"
#include "telemetry/devtools/DevBots.h"
#include "telemetry/devtools/EndpointText.h"
#include "ui/UIAutonomeElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace Vorn::Testing {

namespace {

using Engine::Action;

// Both must hold: a gameplay manager exists and the network server is active in this process. On a
// phone that only joined a match this is false, and the bot buttons do nothing.
bool MatchHostedHere() {
    return Gameplay::GameplayManager::HasInstanceCheck() && Netcode::NetworkServer::active();
}

// Works on its own copy of the name, so lowering the case leaves the caller's string alone:
// "MainMenu" becomes "mainmenu" and matches. The lambda takes unsigned char because std::tolower
// is undefined for negative values, which a plain char may hold.
bool ContainsMenu(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("menu") != std::string::npos;
}

} // namespace

// Built on the first call and shared afterwards. uiElement is not listed because Awake looks it up
// itself.
const Engine::FieldTable& ClientTestTool::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("gsConnectInputField", &ClientTestTool::gsConnectInputField)
                                  .Field("lumioEndpointInputField", &ClientTestTool::lumioEndpointInputField)
                                  .Field("selectedHeroField", &ClientTestTool::selectedHeroField)
                                  .Field("localMatchDelay", &ClientTestTool::localMatchDelay)
                                  .Field("gsConnectButton", &ClientTestTool::gsConnectButton)
                                  .Field("hideButton", &ClientTestTool::hideButton)
                                  .Field("cleanMemory", &ClientTestTool::cleanMemory)
                                  .Field("adInspector", &ClientTestTool::adInspector)
                                  .Field("spawnAI", &ClientTestTool::spawnAI)
                                  .Field("toggleAi", &ClientTestTool::toggleAi)
                                  .Field("disabled", &ClientTestTool::disabled)
                                  .Field("disableDuringGameplay", &ClientTestTool::disableDuringGameplay);
    return table;
}

void ClientTestTool::Awake() {
    // The element may sit on a child: hiding an element by its object would end the gesture routine too.
    uiElement = gameObject()->GetComponent<UI::UIAutonomeElement>();
    if (!uiElement) {
        uiElement = gameObject()->GetComponentInChildren<UI::UIAutonomeElement>(true);
    }
    if (Engine::UI::InputField* field = gsConnectInputField.Get()) {
        field->SetTextWithoutNotify(Engine::PlayerPrefs::GetString(GameServerInputKey));
    }
    // Hide needs uiElement, so it comes after the lookup; with an empty reference it would do
    // nothing and leave the panel as the scene had it.
    Bind(true);
    Hide();
    StartCoroutine(Gesture(this));
}

void ClientTestTool::OnDestroy() {
    Bind(false);
}

// Adds or removes all listeners from one list, so a new widget needs one line here for both
// directions. bound_ turns a repeated call into a no-op: no handler is added twice, and OnDestroy
// without an earlier Awake removes nothing. Removal builds each Action anew from the same method
// and object, so it relies on Remove matching by those and not by identity.
void ClientTestTool::Bind(bool on) {
    if (on == bound_) {
        return;
    }
    bound_ = on;
    // A widget left unassigned is skipped, so a panel may carry just some of the controls.
    const auto button = [on](const Engine::Ref<Engine::UI::Button>& ref, const Action<>& action) {
        if (Engine::UI::Button* b = ref.Get()) {
            on ? b->onClick().Add(action) : b->onClick().Remove(action);
        }
    };
    const auto field = [on](const Engine::Ref<Engine::UI::InputField>& ref,
                            const Action<const std::string&>& action) {
        if (Engine::UI::InputField* f = ref.Get()) {
            on ? f->onValueChanged().Add(action) : f->onValueChanged().Remove(action);
        }
    };
    button(gsConnectButton, Action<>::Bind<&ClientTestTool::ConnectGameServer>(this));
    button(hideButton, Action<>::Bind<&ClientTestTool::Hide>(this));
    button(cleanMemory, Action<>::Bind<&ClientTestTool::CleanMemory>(this));
    button(adInspector, Action<>::Bind<&ClientTestTool::OpenAdInspector>(this));
    button(spawnAI, Action<>::Bind<&ClientTestTool::SpawnAI>(this));
    button(toggleAi, Action<>::Bind<&ClientTestTool::ToggleAI>(this));
    field(lumioEndpointInputField,
          Action<const std::string&>::Bind<&ClientTestTool::OnLumioEndpointChange>(this));
    field(selectedHeroField, Action<const std::string&>::Bind<&ClientTestTool::OnSelectedHeroChanged>(this));
    field(localMatchDelay, Action<const std::string&>::Bind<&ClientTestTool::OnLocalMatchDelayChanged>(this));
}

// Looks only at the touch with index 0, in the frame it begins: a finger held down counts once,
// and a second finger landing beside it adds nothing. The scene name is checked at the moment of
// each tap, so taps outside a menu are not saved up for later.
bool ClientTestTool::GestureCounts() const {
    if (Engine::Input::touchCount() == 0 || Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Began) {
        return false;
    }
    return !disableDuringGameplay || ContainsMenu(Engine::SceneManager::GetActiveScene().name());
}

Engine::Routine ClientTestTool::Gesture(ClientTestTool* self) {
    while (true) {
        const float now = Engine::Time::time();
        if (self->GestureCounts()) {
            self->touchTimes_.push_back(now);
        }
        // Runs every frame, with or without a touch, so old taps expire on their own. A tap at
        // 10.0 s is kept up to 11.5 s. With taps at 10.0, 10.2, 10.4, 10.6, 10.8 and 11.0 the list
        // reaches six at the last one, which exceeds the threshold of 5.
        std::erase_if(self->touchTimes_, [now](float time) { return now > time + GestureWindow; });
        // Not cleared on showing: the panel is shown again every frame while the taps stay recent.
        if (static_cast<int>(self->touchTimes_.size()) > GestureThreshold) {
            self->Show();
        }
        co_await Engine::NextFrame{};
    }
}

// May run on many frames in a row while the taps are recent, refilling the two fields each time.
// The check of disabled comes first, so a disabled panel reads no settings.
void ClientTestTool::Show() {
    if (disabled) {
        return;
    }
    // The settings may be null or list no endpoint; the field then keeps the text it had.
    const auto& settings = Networking::LumioAuth::ConnectionSettings().Value;
    if (Engine::UI::InputField* field = lumioEndpointInputField.Get();
        field != nullptr && settings && !settings->endpoints.empty()) {
        field->SetTextWithoutNotify(settings->endpoints.front());
    }
    if (Engine::UI::InputField* field = selectedHeroField.Get()) {
        field->SetTextWithoutNotify(Game::LocalData::HeroId().value_or(std::string()));
    }
    if (UI::UIAutonomeElement* element = uiElement.Get()) {
        element->Show();
    }
}

void ClientTestTool::Hide() {
    if (UI::UIAutonomeElement* element = uiElement.Get()) {
        element->Hide();
    }
}

bool ClientTestTool::IsShown() const {
    const UI::UIAutonomeElement* element = uiElement.Get();
    return element != nullptr && element->IsVisible();
}

void ClientTestTool::ConnectGameServer() {
    const std::string endpoint = gsConnectInputField ? gsConnectInputField->text() : std::string();
    // Stored before the connector is asked, so the text is back in the field at the next Awake
    // even if there was no connector or the connection failed.
    Engine::PlayerPrefs::SetString(GameServerInputKey, endpoint);
    if (auto* connector = Networking::GameServerConnector::Inst()) {
        connector->Connect(endpoint);
    }
    Hide();
}

// Called on each change of the text and not on a final confirmation, so half-typed input is normal
// here: it is logged and dropped until the text passes the check.
void ClientTestTool::OnLumioEndpointChange(const std::string& text) {
    if (!IsHostAndPort(text)) {
        Engine::Debug::LogWarning("Backend endpoint \"" + PrintableEndpoint(text) +
                                  "\" is not a host and a port 1..65535: the stored settings stay");
        return;
    }
    auto& container = Networking::LumioAuth::ConnectionSettings();
    // Edits a copy, so whoever still holds the old settings object sees no change, and values
    // other than the endpoints carry over. Without current settings it starts from default ones.
    auto settings = container.Value ? std::make_shared<Networking::LumioConnectionSettings>(*container.Value)
                                    : std::make_shared<Networking::LumioConnectionSettings>();
    settings->endpoints = {text};
    // The new settings must be in the container before Save; the local pointer is empty after the
    // move.
    container.UpdateValue(std::move(settings));
    container.Save();
}

void ClientTestTool::OnSelectedHeroChanged(const std::string& text) {
    SharedUtility::SecurePlayerPrefs::SetString(SelectedCharacterKey, text);
}

void ClientTestTool::OnLocalMatchDelayChanged(const std::string& text) {
    float delay = 0.0f;
    const char* end = text.data() + text.size();
    const auto [parsed, error] = std::from_chars(text.data(), end, delay);
    // The whole text must be one finite number. "2.5" is taken; "2.5s" stops before the s and is
    // ignored, "1e99" is out of range for a float, and "inf" parses but fails the finite check.
    if (text.empty() || error != std::errc() || parsed != end || !std::isfinite(delay)) {
        return;
    }
    Engine::Debug::Log("Setting start local match delay to " + text);
    // Has to stay a reference: with a copy both writes would be lost.
    auto& other = Networking::Title::Settings::Other().Value;
    other.startLocalMatchDelayFTUE = delay;
    other.startLocalMatchDelay = delay;
}

void ClientTestTool::SpawnAI() {
    if (!MatchHostedHere()) {
        return;
    }
    SpawnDeveloperBot();
    // Counts the bots among all created player records, not just those spawned from this button.
    const auto bots =
        std::count_if(Gameplay::PlayerData::Created.begin(), Gameplay::PlayerData::Created.end(),
                      [](const Gameplay::PlayerData* player) { return player->IsBot(); });
    Engine::Debug::Log("Total AI count: " + std::to_string(bots));
}

void ClientTestTool::ToggleAI() {
    if (!MatchHostedHere()) {
        return;
    }
    ToggleBots(Gameplay::AI_Controller::Spawned);
}

void ClientTestTool::CleanMemory() {
    Engine::GC::Collect();
    Engine::Resources::UnloadUnusedAssets();
}

void ClientTestTool::OpenAdInspector() {
    // Logged before the manager is looked up, so the line alone does not show that the inspector
    // opened.
    Engine::Debug::Log("Opening AD Inspector");
    if (auto* ads = SDK::AdManager::Inst()) {
        ads->Service().OpenDebugTool();
    }
}

} // namespace Vorn::Testing
