/*
 * Extends the network panel with a local player id and ticket, and makes sure a backend manager
 * exists before anything connects. Awake fills the pickers, listens to their input fields and
 * creates the manager if there is none; Start then runs a coroutine that can connect by itself
 * from a preset. Typed, picked and preset values go through the same two handlers into LocalData.
 * A connection, manual or automatic, passes through OnAction, which refuses until the backend is
 * ready.
 */
#include "telemetry/devtools/DeveloperConnectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "menu/SpriteProvider.h"
#include "menu/VideoClipProvider.h"
#include "netcode/NetworkClient.h"
#include "online/LumioAuth.h"
#include "online/LumioConnectionSettings.h"
#include "online/LumioManager.h"
#include "social/signin/LogInDialog.h"

#include <algorithm>
#include <memory>

namespace Vorn::Testing {

// Copies the base part and the designer fields one by one. A field added to the class has to be
// added here as well, or assignment silently leaves the old value in place.
DeveloperConnectionUI& DeveloperConnectionUI::operator=(const DeveloperConnectionUI& other) {
    NetworkConnectionUI::operator=(other);
    backendEndpoints = other.backendEndpoints;
    playerIds = other.playerIds;
    ticketIds = other.ticketIds;
    playerIdDropdown = other.playerIdDropdown;
    ticketIdDropdown = other.ticketIdDropdown;
    autoConnectOnPlay = other.autoConnectOnPlay;
    return *this;
}

const Engine::FieldTable& DeveloperConnectionUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&NetworkConnectionUI::DesignerFields())
                                  .Field("backendEndpoints", &DeveloperConnectionUI::backendEndpoints)
                                  .Field("playerIds", &DeveloperConnectionUI::playerIds)
                                  .Field("ticketIds", &DeveloperConnectionUI::ticketIds)
                                  .Field("playerIdDropdown", &DeveloperConnectionUI::playerIdDropdown)
                                  .Field("ticketIdDropdown", &DeveloperConnectionUI::ticketIdDropdown)
                                  .Field("autoConnectOnPlay", &DeveloperConnectionUI::autoConnectOnPlay);
    return table;
}

// A missing manager counts as not ready, so callers can poll this from the first frame on.
bool DeveloperConnectionUI::BackendReady() {
    const Networking::LumioManager* backend =
        Networking::LumioManager::HasInstanceCheck() ? Networking::LumioManager::Inst() : nullptr;
    return backend != nullptr && backend->IsReady.Value;
}

// The pickers are filled before the listeners are attached, so filling stores the player id
// through the direct call in FillPlayerIds and not through the input field's event.
void DeveloperConnectionUI::Awake() {
    NetworkConnectionUI::Awake();
    FillPlayerIds();
    FillTickets();
    // With a client already running, whatever the pickers show is stored once more as the local id
    // and ticket; empty values are passed over so that they do not wipe what is stored.
    if (Netcode::NetworkClient::active()) {
        if (const std::string id = playerIdDropdown ? playerIdDropdown->Value() : std::string();
            !id.empty()) {
            OnPlayerIdInputChanged(id);
        }
        if (const std::string ticket = ticketIdDropdown ? ticketIdDropdown->Value() : std::string();
            !ticket.empty()) {
            OnTicketIdInputChanged(ticket);
        }
    }
    if (UIDropdownFilter* picker = playerIdDropdown.Get(); picker != nullptr && picker->inputField) {
        picker->inputField->onValueChanged().Add(
            Engine::Action<const std::string&>::Bind<&DeveloperConnectionUI::OnPlayerIdInputChanged>(this));
    }
    if (UIDropdownFilter* picker = ticketIdDropdown.Get(); picker != nullptr && picker->inputField) {
        picker->inputField->onValueChanged().Add(
            Engine::Action<const std::string&>::Bind<&DeveloperConnectionUI::OnTicketIdInputChanged>(this));
    }
    EnsureBackendManager();
}

void DeveloperConnectionUI::FillPlayerIds() {
    const std::string stored = Game::LocalData::PlayerID();
    // Removing the stored id before putting it in front moves it without a duplicate: stored "b"
    // with a, b, c gives b, a, c. With nothing stored, the erase drops blank entries and nothing
    // is inserted.
    std::erase(playerIds, stored);
    if (!stored.empty()) {
        playerIds.insert(playerIds.begin(), stored);
    }
    UIDropdownFilter* picker = playerIdDropdown.Get();
    if (picker == nullptr) {
        return;
    }
    picker->Initialize();
    if (Engine::UI::Dropdown* list = picker->dropdown.Get()) {
        list->ClearOptions();
        list->AddOptions(playerIds);
    }
    picker->Initialize();
    if (playerIds.empty()) {
        Engine::Debug::LogWarning("DeveloperConnectionUI: no player id stored or offered");
        return;
    }
    picker->SetValue(playerIds.front(), false);
    // The front entry is the stored id if there was one, so this writes the same value back.
    // Otherwise the first offered id becomes the local player's.
    OnPlayerIdInputChanged(playerIds.front());
}

// Unlike the player ids, the tickets keep their given order and none is selected or stored here.
void DeveloperConnectionUI::FillTickets() {
    UIDropdownFilter* picker = ticketIdDropdown.Get();
    if (picker == nullptr) {
        return;
    }
    picker->Initialize();
    if (Engine::UI::Dropdown* list = picker->dropdown.Get()) {
        list->ClearOptions();
        list->AddOptions(ticketIds);
    }
    picker->Initialize();
}

void DeveloperConnectionUI::EnsureBackendManager() {
    if (Networking::LumioManager::HasInstanceCheck()) {
        return;
    }
    // The settings are read when the manager wakes: the override goes in first.
    auto& settings = Networking::LumioAuth::ConnectionSettings();
    settings.Load();
    // Stored settings win as soon as they hold an endpoint. Missing settings and settings with an
    // empty endpoint list are treated alike, and an empty list on the panel leaves both as they
    // are.
    if ((!settings.Value || settings.Value->endpoints.empty()) && !backendEndpoints.empty()) {
        auto chosen = std::make_shared<Networking::LumioConnectionSettings>();
        chosen->endpoints = backendEndpoints;
        settings.UpdateValue(chosen);
        settings.Save();
    }
    Engine::GameObject* object = Engine::GameObject::Create("LumioManager");
    // The manager and the components beside it have to outlive the arena scene, since a later
    // panel finds the existing instance and creates nothing.
    Engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<Networking::LumioManager>();
    object->AddComponent<Game::GameSettings>();
    object->AddComponent<Game::Menu::VideoClipProvider>();
    object->AddComponent<Game::Menu::SpriteProvider>();
    // The sign-in method is set only after the manager component was added, because the override
    // is handed to the live instance.
    if (SignInOverride) {
        if (Networking::LumioManager* backend = Networking::LumioManager::Inst()) {
            backend->Auth.SetLogInMethod(SignInOverride);
        }
    } else {
        Game::Social::LogInDialog::SetLogInMethod();
    }
}

// The bindings are rebuilt from the same method and object as in Awake; a change to one side has
// to be made on the other, or the field would keep calling a destroyed panel.
void DeveloperConnectionUI::OnDestroy() {
    if (UIDropdownFilter* picker = playerIdDropdown.Get(); picker != nullptr && picker->inputField) {
        picker->inputField->onValueChanged().Remove(
            Engine::Action<const std::string&>::Bind<&DeveloperConnectionUI::OnPlayerIdInputChanged>(this));
    }
    if (UIDropdownFilter* picker = ticketIdDropdown.Get(); picker != nullptr && picker->inputField) {
        picker->inputField->onValueChanged().Remove(
            Engine::Action<const std::string&>::Bind<&DeveloperConnectionUI::OnTicketIdInputChanged>(this));
    }
    NetworkConnectionUI::OnDestroy();
}

void DeveloperConnectionUI::OnPlayerIdInputChanged(const std::string& playerId) {
    // Only who this client says it is: a server still admits the players its roster names and no others.
    Game::LocalData::SetPlayerID(playerId);
}

void DeveloperConnectionUI::OnTicketIdInputChanged(const std::string& ticket) {
    Game::LocalData::TicketID = ticket;
}

// An early press is logged and dropped, not queued, so the user has to press again. AutoConnect
// avoids this by waiting for the backend first.
void DeveloperConnectionUI::OnAction() {
    if (!BackendReady()) {
        Engine::Debug::Log("LumioManager is not ready yet. Wait a little.");
        return;
    }
    NetworkConnectionUI::OnAction();
}

void DeveloperConnectionUI::ShowIdPickers(bool shown) {
    SetShown(playerIdDropdown.Get(), shown);
    SetShown(ticketIdDropdown.Get(), shown);
}

void DeveloperConnectionUI::OnPeerDropdownChanged(int idx) {
    NetworkConnectionUI::OnPeerDropdownChanged(idx);
    // Dropdown indices are peer numbers less one, as AutoConnect computes them, so index 1 is the
    // peer numbered 2. The pickers are hidden for that choice alone.
    ShowIdPickers(idx != 1);
}

void DeveloperConnectionUI::OnNetworkPeerChanged(Peer newValue) {
    NetworkConnectionUI::OnNetworkPeerChanged(newValue);
    // A running peer hides the pickers. Going back to None does not show them again here; the next
    // dropdown change does.
    if (newValue != Peer::None) {
        ShowIdPickers(false);
    }
}

void DeveloperConnectionUI::Start() {
    StartCoroutine(AutoConnect(this));
}

Engine::Routine DeveloperConnectionUI::AutoConnect(DeveloperConnectionUI* self) {
    // The preset is copied when the coroutine starts, so whoever supplies one has to write the
    // field before Start; later changes have no effect on this run.
    const ConnectionPreset preset = self->autoConnectOnPlay;
    if (!preset.Enabled()) {
        co_return;
    }
    // The canvas is taken down before the check for a running peer, so the panel disappears even
    // when there is nothing left to connect.
    if (preset.disableUI) {
        if (auto* canvas = self->gameObject()->GetComponentInParent<Engine::UI::Canvas>(true)) {
            Engine::GameObject* top = canvas->gameObject();
            if (auto* scaler = top->GetComponent<Engine::UI::CanvasScaler>()) {
                Engine::Object::Destroy(scaler);
            }
            if (auto* raycaster = top->GetComponent<Engine::UI::GraphicRaycaster>()) {
                Engine::Object::Destroy(raycaster);
            }
            Engine::Object::Destroy(canvas);
        }
    }
    if (RunningPeer() != Peer::None) {
        co_return;
    }
    // Only peers other than a plain client observe the delay; a client goes straight on, as does a
    // delay of zero or less.
    if (preset.peer != Peer::Client && preset.waitForSeconds > 0.0f) {
        co_await Engine::WaitForSeconds(preset.waitForSeconds);
    }
    // The preset is fed through the handlers the panel itself uses. Peer number 2 becomes index 1,
    // for example. An empty player id or ticket leaves the value stored during Awake in force.
    self->OnPeerDropdownChanged(static_cast<int>(preset.peer) - 1);
    self->OnIpInputChanged(preset.ip);
    self->OnPortInputChanged(preset.port);
    if (!preset.playerId.empty()) {
        self->OnPlayerIdInputChanged(preset.playerId);
    }
    if (!preset.playerTicket.empty()) {
        self->OnTicketIdInputChanged(preset.playerTicket);
    }
    // There is no time limit: the coroutine checks once per frame until the backend is ready,
    // because OnAction would otherwise refuse and the attempt would be lost.
    while (!BackendReady()) {
        co_await Engine::NextFrame{};
    }
    self->OnAction();
}

} // namespace Vorn::Testing
