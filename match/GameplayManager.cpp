/*
 * Keeps one match host alive across scene changes and decides which arena and mode the server
 * runs. Awake settles which host serves; Start hooks it to settings, server stop and allocation,
 * and OnDestroy undoes those hooks by the flags that recorded them. An allocation leads to
 * SwitchScene, which ends the running mode before the arena changes. The next mode starts through
 * StartDefaultMode, which SpawnPlayerData calls when a player joins. The steps that change the
 * match ask AuthorityOnly first, and a match emptied before play is cleared by KillServer.
 */
#include "match/GameplayManager.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "match/AuthorityGuard.h"
#include "match/EnumExtensions.h"
#include "match/GameplaySettings.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/ClusterManager.h"
#include "netplay/InitialPlayerDataSettings.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {
namespace {

#define HOST_SIGNATURE(ret, name, args) "System." ret " Vorn.Gameplay.GameplayManager::" name "(" args ")"

using Networking::ClusterManager;

// Goes through the server while one is active and falls back to a plain engine destroy, so a
// surplus host can be removed with no network running.
void NetworkDestroyObject(Engine::GameObject* object) {
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Destroy(object);
    } else {
        Engine::Object::Destroy(object);
    }
}

// Only initialized hosts count, which passes over copies whose Awake has not run or that Awake
// turned away. A null argument excludes nobody.
GameplayManager* FindHost(const GameplayManager* except) {
    for (GameplayManager* host : Engine::FindObjectsOfType<GameplayManager>()) {
        if (host != except && host->isInitialized) {
            return host;
        }
    }
    return nullptr;
}

// The statuses are flags, so a combination such as Preparation | Active matches no case and reads
// "None".
const char* StatusName(MatchStatus status) {
    switch (status) {
    case MatchStatus::Idle:
        return "Idle";
    case MatchStatus::WaitingForPlayers:
        return "WaitingForPlayers";
    case MatchStatus::Preparation:
        return "Preparation";
    case MatchStatus::Active:
        return "Active";
    case MatchStatus::Finished:
        return "Finished";
    default:
        return "None";
    }
}

// Needs a count above zero, as an empty list has no valid index; both uses test for emptiness
// first.
int RandomIndex(std::size_t count) {
    return Lumio::Utility::RandomGenerator::Local().Next(static_cast<std::int32_t>(count));
}

// Adding and removing each build the handler anew, so removal relies on two bindings of the same
// method and host comparing equal. This helper and the two below keep both sides identical.
Engine::Action<MatchStatus, MatchStatus> StatusHandler(GameplayManager* host) {
    return Engine::Action<MatchStatus, MatchStatus>::Bind<&GameplayManager::OnMatchStatusChange>(host);
}

Engine::Action<const Networking::ServerSettings&> SettingsHandler(GameplayManager* host) {
    return Engine::Action<const Networking::ServerSettings&>::Bind<&GameplayManager::OnSettingsChanged>(host);
}

Engine::Action<GameplayManager::AllocationState, GameplayManager::AllocationState>
AllocationHandler(GameplayManager* host) {
    return Engine::Action<GameplayManager::AllocationState, GameplayManager::AllocationState>::Bind<
        &GameplayManager::OnAllocationChanged>(host);
}

} // namespace

// The scene search runs only while the cached reference is empty or its host is destroyed. Unlike
// HasInstanceCheck, a miss is logged as an error; the result is then null.
GameplayManager* GameplayManager::Inst() {
    if (!m_inst) {
        m_inst = FindHost(nullptr);
    }
    if (!m_inst) {
        Networking::Log::Error("GameplayManager Instance is not found!");
    }
    return m_inst.Get();
}

bool GameplayManager::HasInstanceCheck() {
    if (!m_inst) {
        m_inst = FindHost(nullptr);
    }
    return static_cast<bool>(m_inst);
}

// Reads the cached reference alone, with no scene search and no change to it.
bool GameplayManager::HasInstance() {
    return static_cast<bool>(m_inst);
}

// Life cycle.

void GameplayManager::Awake() {
    if (isInitialized) {
        return;
    }
    // A surplus copy leaves before it subscribes or sets a flag, so its OnDestroy has nothing to
    // undo and the first host stays in m_inst.
    if (FindHost(this) != nullptr) {
        // A later arena's copy: the first host keeps serving.
        NetworkDestroyObject(gameObject());
        return;
    }
    m_inst = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    ModeEventsBase::OnMatchStatusChange.Add(StatusHandler(this));
    subscribed_ = true;
    isInitialized = true;
}

void GameplayManager::Start() {
    // A copy that Awake turned away may still reach Start before it is destroyed; the first test
    // keeps it from subscribing.
    if (!isInitialized || started_) {
        return;
    }
    started_ = true;
    Networking::ServerSettings::Container().AddListener(SettingsHandler(this),
                                                        Networking::ShouldRaise::IfNonDefaultValue);
    // Clients only follow the settings; server stop, allocation and the initial scene concern the
    // server.
    if (!isServer()) {
        return;
    }
    if (Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton()) {
        manager->OnServerStopped().Add(Engine::Action<>::Bind<&GameplayManager::OnServerStopped>(this));
        listensToStop_ = true;
    }
    if (ClusterManager::HasInstanceCheck()) {
        ClusterManager::Inst()->AllocationState.OnUpdated.Add(AllocationHandler(this));
        listensToAllocation_ = true;
    }
    const char* initialScene = std::getenv(InitialSceneVariable);
    // An unset and an empty variable both mean staying in the current scene.
    if (initialScene != nullptr && *initialScene != '\0') {
        SwitchScene(initialScene);
    }
}

// Each flag tells whether its handler was really added: a client has at most the first two, a
// turned-away copy none. Clearing the flag along with the removal keeps a second call harmless to
// the other listeners.
void GameplayManager::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        ModeEventsBase::OnMatchStatusChange.Remove(StatusHandler(this));
    }
    if (started_) {
        started_ = false;
        Networking::ServerSettings::Container().RemoveListener(SettingsHandler(this));
    }
    if (listensToStop_) {
        listensToStop_ = false;
        // The manager may already be gone at shutdown, and then there is no event left to leave.
        if (Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton()) {
            manager->OnServerStopped().Remove(
                Engine::Action<>::Bind<&GameplayManager::OnServerStopped>(this));
        }
    }
    if (listensToAllocation_) {
        listensToAllocation_ = false;
        if (ClusterManager::HasInstance()) {
            ClusterManager::Inst()->AllocationState.OnUpdated.Remove(AllocationHandler(this));
        }
    }
    // Only the serving host may empty the reference; a destroyed copy must not take it from the
    // one still running.
    if (m_inst.Get() == this) {
        m_inst.Reset();
    }
}

// Handlers.

void GameplayManager::OnSettingsChanged(const Networking::ServerSettings& settings) {
    // Default settings leave the current log level untouched.
    if (Networking::ServerSettings::Container().HasNonDefaultValue()) {
        Networking::Log::SetLevel(settings.logLevel);
    }
}

// Picks mode and scene separately: the room's value first, then the assigned one, then, for the
// mode, a random one. A room with mode "crown" and no scene takes its scene from AssignedScene; if
// that arena does not play crown, a random arena that does replaces it.
void GameplayManager::OnAllocationChanged(AllocationState state, AllocationState /*old*/) {
    if (state != AllocationState::Allocated) {
        return;
    }
    // An active match only causes a warning; it does not hold back the switch below.
    if (ModeManagerBase* manager = ModeManagerBase::Inst();
        manager != nullptr && manager->GetMatchStatus() == MatchStatus::Active) {
        Engine::Debug::LogWarning(
            std::string("Game Server just got Allocated but Match Status is already : ") +
            StatusName(manager->GetMatchStatus()));
    }
    SceneData* scene = SceneData::Inst();
    ClusterManager* cluster = ClusterManager::HasInstanceCheck() ? ClusterManager::Inst() : nullptr;
    if (scene == nullptr || !scene->gameplaySettings || cluster == nullptr) {
        Networking::Log::Error("Allocated without an arena or dedicated-server services");
        return;
    }
    const GameplaySettings& settings = *scene->gameplaySettings;
    std::string modeName;
    std::string sceneName;
    // A room is tested against the Rooms flag instead of Online, so an arena closed to one can
    // still be open to the other.
    DisableScene exclusion = DisableScene::Online;
    if (const auto& room = cluster->AssignedRoom.Value) {
        modeName = room->mode.value_or("");
        sceneName = room->scene.value_or("");
        exclusion = DisableScene::Rooms;
    }
    if (modeName.empty()) {
        modeName = cluster->AssignedMode.Value;
    }
    if (sceneName.empty()) {
        sceneName = cluster->AssignedScene.Value;
    }
    if (modeName.empty() && !settings.allModes.empty()) {
        modeName = settings.allModes[static_cast<std::size_t>(RandomIndex(settings.allModes.size()))]
                       .m_Settings.Id();
        Engine::Debug::LogWarning("The mode is not assigned during allocation, setting a random one");
    }
    // Captures modeName by reference and tests against it, so it may only be used once the mode is
    // settled above.
    const auto usable = [&](const SceneSettings& candidate) {
        return !EnumExtensions::IsFlagSet(candidate.disabled, exclusion) &&
               std::find(candidate.supportedModes.begin(), candidate.supportedModes.end(), modeName) !=
                   candidate.supportedModes.end();
    };
    // The named scene is a preference: an unknown, disabled or unsuitable one is replaced by a
    // random usable arena.
    const SceneSettings* named = sceneName.empty() ? nullptr : settings.GetScene(sceneName);
    if (named == nullptr || !usable(*named)) {
        std::vector<const SceneSettings*> candidates;
        for (const SceneSettings& candidate : settings.allScenes) {
            if (usable(candidate)) {
                candidates.push_back(&candidate);
            }
        }
        if (candidates.empty()) {
            Networking::Log::Error("No arena plays the " + modeName + " mode here; staying in " +
                                   scene->Id());
            return;
        }
        sceneName = candidates[static_cast<std::size_t>(RandomIndex(candidates.size()))]->id;
    }
    // Only the scene is handed on; StartDefaultMode works out the mode again for the new arena.
    SwitchScene(sceneName);
}

void GameplayManager::OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status) {
    switch (status) {
    case MatchStatus::Finished:
        if (isServer()) {
            OnMatchFinished();
        }
        break;
    case MatchStatus::Active:
        IsFinishedActionComplete = false;
        break;
    case MatchStatus::Idle:
        // Idle straight after waiting or preparation means the players left before play began.
        // Reaching Idle from another status, such as Finished, kills nothing.
        if (oldStatus == MatchStatus::Preparation || oldStatus == MatchStatus::WaitingForPlayers) {
            Engine::Debug::Log(
                "All players have disconnected during wait / disconnected stage, killing the server");
            KillServer();
        }
        break;
    default:
        break;
    }
}

// Scenes and modes.

void GameplayManager::SwitchScene(const std::string& sceneName) {
    if (!AuthorityOnly(*this, HOST_SIGNATURE("Void", "SwitchScene", "System.String"))) {
        return;
    }
    if (!Engine::SceneManager::SceneExists(sceneName)) {
        // The network layer would refuse it too: the arena and its match stay, and nothing was switched.
        Networking::Log::Error("Scene does not exist: " + sceneName);
        return;
    }
    // Ends the mode while its arena is still loaded; past this point the old match is lost.
    TerminateGameMode();
    // The manager is preferred, and the bare server changes the scene only when there is no
    // manager.
    if (Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton()) {
        manager->ServerChangeScene(sceneName);
    } else if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->ChangeScene(sceneName);
    }
    char time[32];
    // Game time to two decimals, so 12.346 prints as 12.35; snprintf keeps the write within the
    // buffer.
    std::snprintf(time, sizeof time, "%.2f", static_cast<double>(Engine::Time::time()));
    Engine::Debug::Log("Switched scene " + sceneName + " " + time);
}

void GameplayManager::StartDefaultMode() {
    if (!AuthorityOnly(*this, HOST_SIGNATURE("Void", "StartDefaultMode", ""))) {
        return;
    }
    // Makes the call repeatable: SpawnPlayerData makes it for each joining player, and a running
    // mode stays untouched.
    if (ModeManagerBase::Inst() != nullptr) {
        return;
    }
    SceneData* scene = SceneData::Inst();
    const GameMode* startMode = scene != nullptr ? scene->GetStartMode() : nullptr;
    const std::string startId = startMode != nullptr ? startMode->m_Settings.Id() : std::string();
    std::vector<std::string> sources;
    // With a cluster, the assigned mode is tried before the room's, and the arena's start mode
    // comes last. If "race" is assigned in an arena that allows only brawl, the race attempt logs
    // an error and the loop moves on to the next source.
    if (ClusterManager::HasInstanceCheck()) {
        const ClusterManager* cluster = ClusterManager::Inst();
        sources.push_back(cluster->AssignedMode.Value);
        const auto& room = cluster->AssignedRoom.Value;
        sources.push_back(room ? room->mode.value_or("") : std::string());
    } else {
        sources.push_back(startId);
    }
    sources.push_back(startId);
    for (const std::string& id : sources) {
        const GameMode* mode = nullptr;
        if (TryGetSupportedMode(id, mode)) {
            SetMode(mode);
            return;
        }
    }
    Networking::Log::Error("Unable to start the default mode");
}

// An empty id fails silently, since sources are often unset, while an unsupported one is logged.
// On failure mode is null; on success it points at the arena's own entry, which the caller does
// not own.
bool GameplayManager::TryGetSupportedMode(const std::string& modeId, const GameMode*& mode) {
    mode = nullptr;
    if (modeId.empty()) {
        return false;
    }
    SceneData* scene = SceneData::Inst();
    if (scene != nullptr) {
        for (const GameMode* allowed : scene->AllAllowedModes()) {
            if (allowed->m_Settings.Id() == modeId) {
                mode = allowed;
                return true;
            }
        }
    }
    Networking::Log::Error("The " + modeId + " mode is not supported in scene: " +
                           (scene != nullptr ? scene->Id() : std::string()));
    return false;
}

void GameplayManager::SetMode(const GameMode* mode) {
    if (!AuthorityOnly(*this, HOST_SIGNATURE("Void", "SetMode", "Vorn.Gameplay.GameMode"))) {
        return;
    }
    // Runs before the checks, so a null mode simply stops the current one, and a mode without a
    // manager template leaves none running.
    TerminateGameMode();
    if (mode == nullptr) {
        return;
    }
    if (!mode->modeManagerPrefab) {
        Networking::Log::Error("The " + mode->m_Settings.Id() + " mode has no manager template");
        return;
    }
    // The copy is not stored here; later calls reach the running manager through
    // ModeManagerBase::Inst().
    Engine::GameObject* copy = Engine::Instantiate(mode->modeManagerPrefab.Get());
    copy->SetName(mode->modeManagerPrefab->name());
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
}

void GameplayManager::TerminateGameMode() {
    if (!AuthorityOnly(*this, HOST_SIGNATURE("Void", "TerminateGameMode", ""))) {
        return;
    }
    // Without a running mode this does nothing, so callers need not test first.
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        manager->Terminate();
    }
}

// Players.

void GameplayManager::SpawnPlayerData(Networking::NetworkPlayer& player,
                                      const Networking::InitialPlayerDataSettings& settings) {
    if (!AuthorityOnly(*this, HOST_SIGNATURE("Void", "SpawnPlayerData",
                                             "Vorn.Networking.NetworkPlayer,Vorn.Networking."
                                             "InitialPlayerDataSettings"))) {
        return;
    }
    // Has to come first, because the template of a new record is taken from the running mode.
    StartDefaultMode();
    // An existing record means the player is returning: it keeps its hero and loadout, the passed
    // settings are ignored, and only the connected mark is set again.
    PlayerData* record = PlayerData::FindById(player.PlayerID());
    if (record == nullptr) {
        SceneData* scene = SceneData::Inst();
        const GameMode* mode = scene != nullptr ? scene->Mode() : nullptr;
        if (mode == nullptr && scene != nullptr) {
            // No mode could start: the record still joins, from the arena's start mode.
            mode = scene->GetStartMode();
        }
        if (mode == nullptr || !mode->playerDataPrefab) {
            Networking::Log::Error("No player record template for player " + player.PlayerID());
            return;
        }
        Engine::GameObject* copy = Engine::Instantiate(mode->playerDataPrefab.Get());
        record = copy->GetComponent<PlayerData>();
        if (record == nullptr) {
            Networking::Log::Error("The player record template has no PlayerData");
            // A plain destroy is enough, as the copy has not been spawned on the network yet.
            Engine::Object::Destroy(copy);
            return;
        }
        // Ticket, hero and player id are set before Initialize and Spawn, so both find the record
        // filled in.
        record->SetTicketID(settings.ticketId.value_or(std::string()));
        record->SetHeroId(settings.heroId);
        record->SetPlayerID(player.PlayerID());
        // Only the loadout keys, checked against the snapshot once it is fetched.
        record->RequestClientData(settings.data);
        copy->SetName(player.PlayerID());
        record->Initialize();
        if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
            server->Spawn(copy);
        }
    }
    record->SetIsConnected(true);
}

// What a kicked player's client is told.
constexpr const char* ShutdownReason = "Server is shutting down";

// Clears the match in order: mode, characters, then player records. Despite the name, nothing in
// here stops the process or the network server itself.
void GameplayManager::KillServer() {
    if (!AuthorityOnly(*this, HOST_SIGNATURE("Void", "KillServer", ""))) {
        return;
    }
    TerminateGameMode();
    // Walks a copy, so a character that leaves Spawned while being destroyed cannot invalidate the
    // iterators. The records below are copied for the same reason.
    const std::vector<Networking::NetworkCharacter*> characters = Networking::NetworkCharacter::Spawned;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        (*character)->NetworkDestroy();
    }
    const std::vector<PlayerData*> records = PlayerData::Spawned;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        // A record with a network player is handled by kicking that player; only one without, such
        // as that of someone who has left, is destroyed directly.
        if (Networking::NetworkPlayer* player = (*record)->GetNetPlayer()) {
            player->ServerKickOut(ShutdownReason);
        } else {
            (*record)->NetworkDestroy();
        }
    }
}

bool GameplayManager::MatchFinishedAction() {
    return AuthorityOnly(*this, HOST_SIGNATURE("Boolean", "MatchFinishedAction", ""));
}

void GameplayManager::OnMatchFinished() {}

} // namespace Vorn::Gameplay
