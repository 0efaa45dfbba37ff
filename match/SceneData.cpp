/*
 * Ties the match host's life to the server's: a started server leads through EnsureHost to a
 * spawned host, a stopped one to its teardown. The news arrives by the network manager's events,
 * by Start or by the poll in Update, and serverSeen_ keeps one way from repeating what another has
 * handled. The lookups of settings and modes feed the check that lets an arena host a match. A
 * refusal stays in refused_ for the component's life.
 */
#include "match/SceneData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "match/GameplayManager.h"
#include "match/ModeManagerBase.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {

std::string SceneData::Id() const {
    return gameObject()->scene().name();
}

// Caches hold places in the settings' lists, checked at each read, so a list edited at run time (tests,
// tools) is looked up again instead of read through a stale pointer.

const SceneSettings* SceneData::Settings() const {
    if (!gameplaySettings) {
        return nullptr;
    }
    const std::vector<SceneSettings>& scenes = gameplaySettings->allScenes;
    const std::string id = Id();
    // The kept place counts only while it lies inside the list and still holds this scene's id.
    // After an insert at the front, place 2 holds another id and the lookup runs again.
    if (cachedSettings_ && *cachedSettings_ < scenes.size() && scenes[*cachedSettings_].id == id) {
        return &scenes[*cachedSettings_];
    }
    cachedSettings_.reset();
    const SceneSettings* found = gameplaySettings->GetScene(id);
    if (found != nullptr) {
        // The pointer distance is the place in the list, 2 for the third record. This relies on
        // GetScene returning an element of allScenes itself, not of a copy.
        cachedSettings_ = static_cast<std::size_t>(found - scenes.data());
    }
    return found;
}

const GameMode* SceneData::Mode() const {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || !gameplaySettings) {
        cachedMode_.reset();
        return nullptr;
    }
    const std::vector<GameMode>& modes = gameplaySettings->allModes;
    const GameplayMode running = manager->GetGameplayMode();
    // Comparing with the running mode at each read lets the cache follow a manager whose mode
    // changes.
    if (cachedMode_ && *cachedMode_ < modes.size() && modes[*cachedMode_].m_Settings.mode == running) {
        return &modes[*cachedMode_];
    }
    cachedMode_.reset();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (modes[i].m_Settings.mode == running) {
            cachedMode_ = i;
            return &modes[i];
        }
    }
    return nullptr;
}

const std::vector<const GameMode*>& SceneData::AllAllowedModes() const {
    if (!allowed_.empty() || !gameplaySettings) {
        return allowed_;
    }
    if (const SceneSettings* settings = Settings()) {
        // The arena's list sets the order: supported ids b, a with allModes holding a, b, b give
        // b, b, a. An id listed twice brings its modes in twice; an id without a mode adds
        // nothing.
        for (const std::string& id : settings->supportedModes) {
            for (const GameMode& mode : gameplaySettings->allModes) {
                if (mode.m_Settings.Id() == id) {
                    allowed_.push_back(&mode);
                }
            }
        }
    }
    return allowed_;
}

const GameMode* SceneData::GetStartMode() const {
    const std::vector<const GameMode*>& allowed = AllAllowedModes();
    // A selection is binding: an id this arena does not allow gives null and does not fall back to
    // the pick below.
    if (!SelectedGameMode.empty()) {
        for (const GameMode* mode : allowed) {
            if (mode->m_Settings.Id() == SelectedGameMode) {
                return mode;
            }
        }
        return nullptr;
    }
    const SceneSettings* settings = Settings();
    // Both picks below need at least one mode, as front() on an empty vector is undefined.
    if (settings == nullptr || allowed.empty()) {
        return nullptr;
    }
    switch (settings->onStartPickMode) {
    case PickMethod::Random: {
        const auto index =
            Lumio::Utility::RandomGenerator::Local().Next(static_cast<std::int32_t>(allowed.size()));
        return allowed[static_cast<std::size_t>(index)];
    }
    case PickMethod::First:
        return allowed.front();
    default:
        return nullptr;
    }
}

// The authority's start and stop.

bool SceneData::CanHostMatch() {
    if (refused_) {
        return false;
    }
    // Set ahead of the checks so that each failing return leaves the refusal standing; it is taken
    // back only when both pass. Later calls then stop at the top without logging again.
    refused_ = true;
    if (Settings() == nullptr) {
        Engine::Debug::LogError("The arena '" + Id() +
                                "' is not listed in the gameplay settings; no match host is created");
        return false;
    }
    if (AllAllowedModes().empty()) {
        Engine::Debug::LogError("The arena '" + Id() + "' allows no game mode; no match host is created");
        return false;
    }
    refused_ = false;
    return true;
}

GameplayManager* SceneData::EnsureHost() {
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    if (server == nullptr) {
        return nullptr;
    }
    // The host outlives arena switches: a later arena leaves it, and the first arena's gravity, alone.
    if (GameplayManager::HasInstanceCheck()) {
        return GameplayManager::Inst();
    }
    // Has to come before the template is read: a yes proves that gameplaySettings and Settings()
    // are not null, and the lines below dereference both unchecked.
    if (!CanHostMatch()) {
        return nullptr;
    }
    if (!gameplaySettings->gameplayPrefab) {
        Engine::Debug::LogWarning("The gameplay settings have no match host template");
        // Keeps the refusal, so the next call ends in CanHostMatch and the warning is not
        // repeated.
        refused_ = true;
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(gameplaySettings->gameplayPrefab.Get());
    copy->SetName(gameplaySettings->gameplayPrefab->name());
    Engine::Physics::SetGravity(Settings()->gravity);
    server->Spawn(copy);
    return copy->GetComponent<GameplayManager>();
}

void SceneData::OnServerStarted() {
    // Marked before the host is tried and also when none results; otherwise Update would call this
    // again each frame while the server runs.
    serverSeen_ = true;
    EnsureHost();
}

void SceneData::OnServerStopped() {
    // Without a handled start there is nothing to undo, so a stop told by the event is not torn
    // down again by the poll.
    if (!serverSeen_) {
        return;
    }
    serverSeen_ = false;
    if (!GameplayManager::HasInstanceCheck()) {
        return;
    }
    GameplayManager* host = GameplayManager::Inst();
    if (host->isServer()) {
        host->KillServer();
    }
    // KillServer has run by now, while the host still existed. An active server destroys the
    // object itself; without one only the local object remains to be destroyed.
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Destroy(host->gameObject());
    } else {
        Engine::Object::Destroy(host->gameObject());
    }
}

void SceneData::ListenToManager(bool add) {
    Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton();
    // Without a manager nothing is registered and listening_ keeps its value; the poll in Update
    // then does the work. Asking twice for the same state is ignored, so the handlers are not
    // added twice.
    if (manager == nullptr || listening_ == add) {
        return;
    }
    listening_ = add;
    const auto started = Engine::Action<>::Bind<&SceneData::OnServerStarted>(this);
    const auto stopped = Engine::Action<>::Bind<&SceneData::OnServerStopped>(this);
    if (add) {
        manager->OnServerStarted().Add(started);
        manager->OnServerStopped().Add(stopped);
    } else {
        manager->OnServerStopped().Remove(stopped);
        manager->OnServerStarted().Remove(started);
    }
}

void SceneData::OnAwake() {
    ListenToManager(true);
}

void SceneData::Start() {
    // Started after the scene's fields are in place, also when a running authority loaded the arena.
    if (Netcode::NetworkServer::Active() != nullptr && !serverSeen_) {
        OnServerStarted();
    }
}

void SceneData::Update() {
    // A server started or stopped without a network manager to tell us.
    const bool active = Netcode::NetworkServer::Active() != nullptr;
    if (active && !serverSeen_) {
        OnServerStarted();
    } else if (!active && serverSeen_) {
        OnServerStopped();
    }
}

void SceneData::OnDestroy() {
    // Unhooked here so that the manager's events cannot reach this object once it is gone.
    ListenToManager(false);
    cachedSettings_.reset();
    cachedMode_.reset();
    MonoSingleton::OnDestroy();
}

} // namespace Vorn::Gameplay
