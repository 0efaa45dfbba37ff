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

const SceneSettings* SceneData::Settings() const {
    return gameplaySettings ? gameplaySettings->GetScene(Id()) : nullptr;
}

const GameMode* SceneData::Mode() const {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || !gameplaySettings) {
        return nullptr;
    }
    for (const GameMode& mode : gameplaySettings->allModes) {
        if (mode.m_Settings.mode == manager->GetGameplayMode()) {
            return &mode;
        }
    }
    return nullptr;
}

const std::vector<const GameMode*>& SceneData::AllAllowedModes() const {
    if (!allowedBuilt_ && gameplaySettings) {
        allowedBuilt_ = true;
        if (const SceneSettings* settings = Settings()) {
            for (const std::string& id : settings->supportedModes) {
                for (const GameMode& mode : gameplaySettings->allModes) {
                    if (mode.m_Settings.Id() == id) {
                        allowed_.push_back(&mode);
                        break;
                    }
                }
            }
        }
    }
    return allowed_;
}

const GameMode* SceneData::GetStartMode() const {
    const std::vector<const GameMode*>& allowed = AllAllowedModes();
    if (!SelectedGameMode.empty()) {
        for (const GameMode* mode : allowed) {
            if (mode->m_Settings.Id() == SelectedGameMode) {
                return mode;
            }
        }
        return nullptr;
    }
    const SceneSettings* settings = Settings();
    const PickMode pick = settings != nullptr ? settings->onStartPickMode : PickMode::First;
    if (allowed.empty() || pick == PickMode::None) {
        return nullptr;
    }
    if (pick == PickMode::Random) {
        const auto index =
            Lumio::Utility::RandomGenerator::Local().Next(static_cast<std::int32_t>(allowed.size()));
        return allowed[static_cast<std::size_t>(index)];
    }
    return allowed.front();
}

// The authority's start and stop.

GameplayManager* SceneData::EnsureHost() {
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    if (server == nullptr) {
        return nullptr;
    }
    if (!authority_) {
        authority_ = true;
        const SceneSettings* settings = Settings();
        Engine::Physics::SetGravity(settings != nullptr ? settings->gravity : SceneSettings{}.gravity);
    }
    if (GameplayManager::HasInstanceCheck()) {
        return GameplayManager::Inst();
    }
    if (!gameplaySettings || !gameplaySettings->gameplayManager) {
        Engine::Debug::LogWarning("The gameplay settings have no match host template");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(gameplaySettings->gameplayManager.Get());
    copy->SetName(gameplaySettings->gameplayManager->name());
    server->Spawn(copy);
    return copy->GetComponent<GameplayManager>();
}

void SceneData::OnServerStarted() {
    EnsureHost();
}

void SceneData::OnServerStopped() {
    if (!authority_) {
        return;
    }
    authority_ = false;
    if (!GameplayManager::HasInstanceCheck()) {
        return;
    }
    GameplayManager* host = GameplayManager::Inst();
    if (host->isServer()) {
        host->KillServer();
    }
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Destroy(host->gameObject());
    } else {
        Engine::Object::Destroy(host->gameObject());
    }
}

void SceneData::ListenToManager(bool add) {
    Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton();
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
        manager->OnServerStarted().Remove(started);
        manager->OnServerStopped().Remove(stopped);
    }
}

void SceneData::OnAwake() {
    ListenToManager(true);
}

void SceneData::Start() {
    if (Netcode::NetworkServer::Active() != nullptr) {
        EnsureHost();
    }
}

void SceneData::Update() {
    // A server started or stopped without a network manager to tell us.
    const bool active = Netcode::NetworkServer::Active() != nullptr;
    if (active && !authority_) {
        EnsureHost();
    } else if (!active && authority_) {
        OnServerStopped();
    }
}

void SceneData::OnDestroy() {
    ListenToManager(false);
    MonoSingleton::OnDestroy();
}

} // namespace Vorn::Gameplay
