#include "match/MatchBackendManager.h"

#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchResultMessage.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/GameServerConnector.h"
#include "online/LumioManager.h"

#include <optional>
#include <string>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Queries::SetMatchFinishedRequest;
using Lumio::Shared::Queries::SetMatchFinishedResponse;
using Lumio::Shared::Queries::SetMatchStartedRequest;

using StatusHandler = Engine::Action<MatchStatus, MatchStatus>;
using ResultHandler = Engine::Action<const MatchResultMessage&>;

/// The match id to report under; none (logged) when the hand-off has not set one.
std::optional<std::string> ReportedMatchId() {
    const std::optional<std::string>& id = Game::LocalData::MatchID;
    if (!id || id->empty()) {
        Engine::Debug::LogError("Match ID is Unassigned");
        return std::nullopt;
    }
    return id;
}

/// The user-data module of this device's backend client; null (logged) without a backend manager.
Lumio::Client::Modules::UserData* BackendData() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr) {
        Engine::Debug::LogError("MatchBackendManager: no backend manager to report to");
        return nullptr;
    }
    return &lumio->Client.Data;
}

std::optional<std::string> LocalHeroId() {
    for (PlayerData* record : PlayerData::Spawned) {
        if (record->IsControlledLocally()) {
            return record->HeroId();
        }
    }
    return std::nullopt;
}

} // namespace

void MatchBackendManager::OnAwake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(this);
        return;
    }
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager != nullptr && manager->GetGameplayMode() == GameplayMode::Practice) {
        Engine::Debug::LogError("MatchBackendManager was created for GameplayMode.Practice");
        Engine::Object::Destroy(this);
        return;
    }
    ModeEventsBase::OnMatchStatusChange.Add(
        StatusHandler::Bind<&MatchBackendManager::OnMatchStatusChange>(this));
    Game::GameEvents::OnMatchResultReceived.Add(
        ResultHandler::Bind<&MatchBackendManager::OnMatchResultReceived>(this));
    subscribed_ = true;
    // A client that joins a running match reports its start at once.
    if (manager != nullptr && manager->GetMatchStatus() == MatchStatus::Active) {
        OnMatchStatusChange(MatchStatus::None, MatchStatus::Active);
    }
}

void MatchBackendManager::OnDestroy() {
    if (subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Remove(
            StatusHandler::Bind<&MatchBackendManager::OnMatchStatusChange>(this));
        Game::GameEvents::OnMatchResultReceived.Remove(
            ResultHandler::Bind<&MatchBackendManager::OnMatchResultReceived>(this));
        subscribed_ = false;
    }
    MonoSingleton::OnDestroy();
}

void MatchBackendManager::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    if (status != MatchStatus::Active || !Netcode::NetworkClient::active()) {
        return;
    }
    const std::optional<std::string> matchId = ReportedMatchId();
    if (!matchId) {
        return;
    }
    Lumio::Client::Modules::UserData* data = BackendData();
    if (data == nullptr) {
        return;
    }
    SetMatchStartedRequest request;
    request.id = matchId;
    request.type = Lumio::Shared::Queries::MatchTypeOfId(*matchId);
    if (auto* connector = Networking::GameServerConnector::Inst()) {
        request.endpoint = connector->Endpoint;
    }
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        request.mode = manager->Settings().Id();
    }
    request.heroId = LocalHeroId();
    data->SetMatchStarted.Execute(std::move(request), {});
}

void MatchBackendManager::OnMatchResultReceived(const MatchResultMessage& message) {
    const std::optional<std::string> matchId = ReportedMatchId();
    if (!matchId) {
        return;
    }
    Lumio::Client::Modules::UserData* data = BackendData();
    if (data == nullptr) {
        return;
    }
    SetMatchFinishedRequest request;
    request.id = matchId;
    request.result = message.result;
    data->SetMatchFinished.Execute(std::move(request), [](const SetMatchFinishedResponse& response) {
        LatestSetMatchFinishedResponse.UpdateValue(response);
    });
}

} // namespace Vorn::Gameplay
