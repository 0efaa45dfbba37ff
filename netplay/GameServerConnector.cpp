/*
 * Turns matchmaking tickets and room updates into a running match, either as a client of an
 * assigned game server or as the host of a local match. The ticket and room handlers hooked up by
 * Subscribe lead to Connect, or set a timestamp that Update later turns into StartLocalMatch. Both
 * ways store the endpoint and match id first, then start a network manager inside a loading
 * callback. Loading the main menu scene runs Disconnect, which stops the session and destroys the
 * manager.
 */
#include "netplay/GameServerConnector.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/Haptics.h"
#include "foundation/storage/LocalData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/MatchHandoffHooks.h"
#include "netplay/ServerInputManager.h"
#include "online/GameServerConnectorState.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"
#include "ui/UIVibration.h"

#include <charconv>

namespace Vorn::Networking {

namespace {

constexpr const char* MainMenuScene = "MainMenu";
constexpr const char* LocalEndpoint = "local";

// Null while there is no LumioManager, so callers test the result before use.
Lumio::Client::Modules::Matchmaker* Matchmaker() {
    auto* lumio = LumioManager::Inst();
    return lumio ? &lumio->Client.Matchmaker : nullptr;
}

std::size_t UserCount(const Lumio::Shared::Queries::Ticket& ticket) {
    return ticket.users ? ticket.users->size() : 0;
}

Netcode::NetworkManager* CreateManager(const Engine::Ref<Engine::GameObject>& managerTemplate) {
    if (!managerTemplate) {
        Engine::Debug::LogError("No network manager template");
        return nullptr;
    }
    auto* manager = Engine::Instantiate(managerTemplate.Get())->GetComponent<Netcode::NetworkManager>();
    if (!manager) {
        Engine::Debug::LogError("The network manager template has no network manager");
    }
    return manager;
}

// "host:port"; without a readable port, the manager's default port.
bool StartClient(Netcode::NetworkManager& manager, const std::string& endpoint) {
    // Splits at the last colon and takes the port only if the digits run to the end: "host:7777"
    // gives 7777. With "host:77x" parsing stops early, and with "host:70000" the value overflows
    // 16 bits and port stays 0, so both fall through to the default port.
    const auto colon = endpoint.rfind(':');
    if (colon != std::string::npos) {
        std::uint16_t port = 0;
        const char* first = endpoint.data() + colon + 1;
        const char* last = endpoint.data() + endpoint.size();
        if (std::from_chars(first, last, port).ptr == last && port != 0) {
            return manager.StartClient(endpoint.substr(0, colon), port);
        }
    }
    return manager.StartClient(endpoint, manager.settings.defaultPort);
}

} // namespace

const Engine::FieldTable& GameServerConnector::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("networkManagerTemplate", &GameServerConnector::networkManagerTemplate);
    return table;
}

void GameServerConnector::OnAwake() {
    // Filled only when empty, so a source set before waking is kept.
    if (!pickIndex) {
        pickIndex = [](int count) { return Engine::Random::Range(0, count); };
    }
    GameServerConnectorState::SetReader([] { return HasInstanceCheck() && Inst()->startingLocalMatch_; });
    Subscribe(true);
}

void GameServerConnector::OnDestroy() {
    // A refused second instance never woke: it leaves the bound one's reader alone.
    if (subscribed_) {
        Subscribe(false);
        GameServerConnectorState::SetReader({});
    }
    MonoSingleton<GameServerConnector>::OnDestroy();
}

void GameServerConnector::Subscribe(bool add) {
    using Self = GameServerConnector;
    const auto sceneListener = Engine::Action<std::string>::Bind<&Self::OnSceneLoading>(this);
    // Makes repeated calls harmless: a second add would register the handlers twice. The flag also
    // tells OnDestroy whether this instance ever woke.
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    if (add) {
        UI::UISceneLoader::OnSceneLoading += sceneListener;
    } else {
        UI::UISceneLoader::OnSceneLoading -= sceneListener;
    }
    auto* matchmaker = Matchmaker();
    if (!matchmaker) {
        return;
    }
    using TicketListener = Lumio::Messaging::Listener<void(const Ticket&)>;
    // The same method and object are bound for adding and removing, which lets Remove find the
    // listener that Add registered.
    const auto created = TicketListener::Bind<&Self::OnMatchCreated>(this);
    const auto assigned = TicketListener::Bind<&Self::OnTicketAssigned>(this);
    const auto unassigned = TicketListener::Bind<&Self::OnTicketUnassigned>(this);
    const auto room = Engine::Action<const LocalMatchRules::RoomPtr&>::Bind<&Self::OnRoomUpdated>(this);
    auto& rooms = LumioManager::Inst()->Rooms; // the matchmaker's owner
    if (add) {
        matchmaker->OnMatchCreated.Add(created);
        matchmaker->OnTicketAssigned.Add(assigned);
        matchmaker->OnTicketUnassigned.Add(unassigned);
        rooms.Room.AddListener(room, ShouldRaise::IfNonDefaultValue);
    } else {
        matchmaker->OnMatchCreated.Remove(created);
        matchmaker->OnTicketAssigned.Remove(assigned);
        matchmaker->OnTicketUnassigned.Remove(unassigned);
        rooms.Room.RemoveListener(room);
    }
}

// The pointer leads into the matchmaker's own ticket and is not a copy, so it is fetched anew for
// each check instead of being kept across frames or callbacks.
const GameServerConnector::Ticket* GameServerConnector::CurrentTicket() {
    auto* matchmaker = Matchmaker();
    if (!matchmaker || !matchmaker->GetTicket()) {
        return nullptr;
    }
    return &*matchmaker->GetTicket();
}

void GameServerConnector::Update() {
    if (startLocalMatchTimestamp < 1 || Engine::Time::realtimeSinceStartup() < startLocalMatchTimestamp) {
        return;
    }
    // Cleared before the checks, so one assignment gives one attempt whether or not the local
    // match starts.
    startLocalMatchTimestamp = 0;
    // A ticket cancelled, matched or joined by a team mate meanwhile cancels the local match.
    const auto* ticket = CurrentTicket();
    if (ticket && !ticket->assignedMatch && UserCount(*ticket) == 1) {
        StartLocalMatch();
    }
}

// The ticket id is stored first because Connect may derive the match id from it. A missing match
// or endpoint becomes an empty string, which Connect logs and refuses.
void GameServerConnector::OnMatchCreated(const Ticket& ticket) {
    Game::LocalData::TicketID = ticket.id;
    Connect(ticket.assignedMatch ? ticket.assignedMatch->endpoint.value_or("") : "");
}

void GameServerConnector::OnTicketAssigned(const Ticket& ticket) {
    if (ticket.assignedMatch) {
        Game::LocalData::TicketID = ticket.id;
        StartCoroutine(ReconnectWhenMenuReady(ticket.assignedMatch->endpoint.value_or("")));
        return;
    }
    // No match came with the ticket, so the local match is scheduled. With a delay of 8 s at real
    // time 100, Update acts on the first frame at or after 108. A later assignment without a match
    // overwrites the pending time.
    const int finished = IMatchHistory::Get().FinishedMatches();
    const float delay = LocalMatchRules::Delay(Title::Settings::Other().Value, finished);
    startLocalMatchTimestamp = Engine::Time::realtimeSinceStartup() + delay;
}

// Takes the endpoint by value because the routine can wait over many frames, long after the
// caller's temporary string is gone.
Engine::Routine GameServerConnector::ReconnectWhenMenuReady(std::string endpoint) {
    while (!IMatchMenu::Get().MenuReady()) {
        co_await Engine::NextFrame{};
    }
    Engine::Debug::Guarded([] { Game::GameEvents::OnMatchReconnect.Invoke(); });
    Connect(endpoint);
}

void GameServerConnector::OnRoomUpdated(const LocalMatchRules::RoomPtr& room) {
    const std::string playerId = Game::LocalData::PlayerID();
    // A room that yields a ticket id for this player replaces the stored one. Otherwise only ids
    // with a room prefix are dropped, so an id from matchmaking survives updates that have no room
    // for the player.
    if (auto ticketId = LocalMatchRules::RoomTicketId(room, playerId)) {
        Game::LocalData::TicketID = std::move(ticketId);
    } else if (Game::LocalData::TicketID && (Game::LocalData::TicketID->starts_with("room:") ||
                                             Game::LocalData::TicketID->starts_with("R:"))) {
        Game::LocalData::TicketID.reset();
    }
    // Must run before prevRoom_ is overwritten, since the decision compares the previous room with
    // the new one. A true result must imply a room with an assigned match, as both are
    // dereferenced below.
    const bool connects = LocalMatchRules::RoomUpdateConnects(prevRoom_, room, playerId);
    // A copy: the container's record is replaced, not changed, by the next update.
    prevRoom_ = room ? std::make_shared<Lumio::Shared::Models::RoomModel>(*room) : nullptr;
    if (connects) {
        Connect(room->assignedMatch->endpoint.value_or(""));
    }
}

void GameServerConnector::OnSceneLoading(std::string sceneName) {
    if (sceneName == MainMenuScene) {
        Disconnect();
    }
}

// Picks one of the selected modes that allow local play, then gives up the player's ticket before
// starting. A team or ticket with more than one user is refused, because a local match has room
// for this player alone.
void GameServerConnector::StartLocalMatch() {
    if (auto* lumio = LumioManager::Inst()) {
        const auto& team = lumio->Teams.Current;
        if (team && team->Members.Count() > 1) {
            Engine::Debug::LogError("Ticket team member count is bigger than 1");
            return;
        }
    }
    IMatchMenu& menu = IMatchMenu::Get();
    std::vector<std::string> modes;
    const auto& selected = MatchHandoffHooks::selectedModes;
    const auto& disables = MatchHandoffHooks::modeDisablesLocalGame;
    // Hooks that are set take precedence over the menu, each independently of the other.
    for (auto& mode : selected ? selected() : menu.SelectedModes()) {
        if (!(disables ? disables(mode) : menu.ModeDisablesLocalGame(mode))) {
            modes.push_back(std::move(mode));
        }
    }
    if (modes.empty()) {
        Engine::Debug::LogError("Unable to find selected mode");
        return;
    }
    // pickIndex must return a value from 0 to count - 1: with three modes left, 0, 1 or 2.
    const std::string modeId = modes[static_cast<std::size_t>(pickIndex(static_cast<int>(modes.size())))];
    const auto* ticket = CurrentTicket();
    if (!ticket) {
        StartLocalMatch(modeId);
        return;
    }
    if (UserCount(*ticket) > 1) {
        Engine::Debug::LogError("Ticket user count is bigger than 1");
        return;
    }
    // The reply may arrive after this object is destroyed, hence the Ref tested in the callback.
    // The match starts only once the cancellation is confirmed; otherwise the player could still
    // be matched online.
    Engine::Ref<GameServerConnector> self(this);
    Matchmaker()->CancelTicket(ticket->id.value_or(""),
                               [self, modeId](const Lumio::Shared::Queries::CancelTicketResponse& response) {
                                   if (response.canceled && self) {
                                       self->StartLocalMatch(modeId);
                                   }
                               });
}

void GameServerConnector::StartLocalMatch(const std::string& modeId) {
    const auto scene =
        LocalMatchRules::PickScene(ILocalMatchArenas::Get().Scenes(), modeId, LocalGamePreferredSceneIds,
                                   IMatchHistory::Get().TeamMatchSceneHistory(), pickIndex);
    if (!scene) {
        Engine::Debug::LogError("No scene supports mode " + modeId + " offline");
        return;
    }
    // Cleared only after a scene was found, so a failed pick leaves the preferences for the next
    // attempt.
    LocalGamePreferredSceneIds.clear();
    Endpoint = LocalEndpoint;
    Game::LocalData::MatchID = LocalMatchRules::MatchId("L.", pickIndex);
    // Set before loading begins and readable through GameServerConnectorState; the load callback
    // clears it on success and failure alike, and Disconnect clears it too.
    startingLocalMatch_ = true;
    Engine::Ref<GameServerConnector> self(this);
    // Mode and template are captured by copy, so hosting does not depend on this connector
    // surviving the scene change.
    UI::UISceneLoader::LoadScene(*scene, [self, modeId, managerTemplate = networkManagerTemplate] {
        ILocalMatchArenas& arenas = ILocalMatchArenas::Get();
        arenas.StoreSelectedMode(modeId);
        auto* manager = Netcode::NetworkManager::singleton();
        if (!manager) {
            manager = CreateManager(managerTemplate);
        }
        // Nobody joins a local match: it takes any free port, so another program holding the default one
        // cannot keep the player from it.
        if (manager && !manager->StartHost(0)) {
            Engine::Debug::LogError("Unable to host the local match");
        } else if (manager && !arenas.StartMatchHost()) {
            // The arena said why; a host without a match would only strand the player.
            manager->StopHost();
            Engine::Debug::LogError("Unable to host the local match");
        }
        if (self) {
            self->startingLocalMatch_ = false;
        }
    });
    UI::UIVibration::Vibrate(Game::HapticPattern::Success);
}

void GameServerConnector::Connect(const std::string& endpoint) {
    if (endpoint.empty()) {
        Engine::Debug::LogError("Endpoint is null");
        return;
    }
    // An active client keeps its connection and the new request is dropped. An idle leftover
    // manager is destroyed at once, so that it is gone before the template is copied.
    if (auto* existing = Netcode::NetworkManager::singleton()) {
        if (Netcode::NetworkClient::active()) {
            Engine::Debug::LogError("Already have a connection");
            return;
        }
        Engine::Debug::LogWarning("There was a Network Manager created already");
        Engine::Object::DestroyImmediate(existing->gameObject());
    }
    Endpoint = endpoint;
    // The match id comes from the current room's group, else from a non-empty ticket id, else from
    // a generated "GS." id.
    if (auto* lumio = LumioManager::Inst(); lumio && lumio->Rooms.Current) {
        Game::LocalData::MatchID = lumio->Rooms.Current->GroupId;
    } else if (Game::LocalData::TicketID && !Game::LocalData::TicketID->empty()) {
        Game::LocalData::MatchID = Game::LocalData::TicketID;
    } else {
        Game::LocalData::MatchID = LocalMatchRules::MatchId("GS.", pickIndex);
    }
    UI::UIVibration::Vibrate(Game::HapticPattern::LightImpact);
    // Captures copies and not this, because the loading window may run it after Connect has
    // returned.
    auto start = [endpoint, managerTemplate = networkManagerTemplate] {
        if (auto* window = UI::UILoadingWindow::Inst()) {
            window->SetProgress(0.5f, false);
        }
        if (auto* manager = CreateManager(managerTemplate); manager && !StartClient(*manager, endpoint)) {
            Engine::Debug::LogError("Unable to connect to " + endpoint);
        }
    };
    if (auto* window = UI::UILoadingWindow::Inst()) {
        window->Show(start);
    } else {
        start();
    }
}

void GameServerConnector::Disconnect() {
    Endpoint.reset();
    startingLocalMatch_ = false;
    if (auto* manager = Netcode::NetworkManager::singleton()) {
        // The server is tested first because a host is both server and client, and StopClient
        // alone would leave its server running.
        if (Netcode::NetworkServer::active()) {
            manager->StopHost();
        } else if (Netcode::NetworkClient::active()) {
            manager->StopClient();
        }
    }
    if (auto* inputs = ServerInputManager::Instance()) {
        Engine::Object::DestroyImmediate(inputs->gameObject());
    }
    // The singleton is looked up again, since stopping may already have removed it. Finding
    // nothing is fine, which lets Disconnect run repeatedly.
    if (auto* manager = Netcode::NetworkManager::singleton()) {
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
}

// Disconnects before the load starts; the menu's loading event then calls Disconnect again, with
// nothing left to stop.
void GameServerConnector::ExitToMenu() {
    Disconnect();
    UI::UISceneLoader::LoadScene(MainMenuScene);
}

} // namespace Vorn::Networking
