/*
 * Turns two local events into backend reports: a match becoming Active sends the start, and a
 * received result sends the finish. Both handlers first ask FindReportTarget for the match id and
 * the backend's data module, and send nothing when either is missing. The finish does not depend
 * on a start having been sent. The answer to the finish goes into the static
 * LatestSetMatchFinishedResponse.
 */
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

using BackendStatusHandler = Engine::Action<MatchStatus, MatchStatus>;
using ResultHandler = Engine::Action<const MatchResultMessage&>;

/// Where a report goes and under which match id.
struct ReportTarget {
    std::string matchId;
    // Refers into the backend manager's client, so a target is meant for use within the call that
    // found it.
    Lumio::Client::Modules::UserData& data;
};

/// None (logged) without a match id from the hand-off or without a backend manager on this device.
std::optional<ReportTarget> FindReportTarget() {
    const std::optional<std::string>& id = Game::LocalData::MatchID;
    if (!id || id->empty()) {
        Engine::Debug::LogError("Match ID is Unassigned");
        return std::nullopt;
    }
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr) {
        Engine::Debug::LogError("MatchBackendManager: no backend manager to report to");
        return std::nullopt;
    }
    return ReportTarget{*id, lumio->Client.Data};
}

// None while no spawned record is controlled here; the start report then goes out without a hero
// id.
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
    // Both early exits come before the subscriptions and leave subscribed_ false, so OnDestroy
    // then removes no handlers.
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
        BackendStatusHandler::Bind<&MatchBackendManager::OnMatchStatusChange>(this));
    Game::GameEvents::OnMatchResultReceived.Add(
        ResultHandler::Bind<&MatchBackendManager::OnMatchResultReceived>(this));
    subscribed_ = true;
    // A client that joins a running match reports its start at once.
    if (manager != nullptr && manager->GetMatchStatus() == MatchStatus::Active) {
        // Called by hand because the event for this change has already passed; the handler ignores
        // the old status, so None is only a filler.
        OnMatchStatusChange(MatchStatus::None, MatchStatus::Active);
    }
}

void MatchBackendManager::OnDestroy() {
    if (subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Remove(
            BackendStatusHandler::Bind<&MatchBackendManager::OnMatchStatusChange>(this));
        Game::GameEvents::OnMatchResultReceived.Remove(
            ResultHandler::Bind<&MatchBackendManager::OnMatchResultReceived>(this));
        subscribed_ = false;
    }
    MonoSingleton::OnDestroy();
}

void MatchBackendManager::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    // This check serves the event and the direct call from OnAwake alike; a process without an
    // active client reports no start.
    if (status != MatchStatus::Active || !Netcode::NetworkClient::active()) {
        return;
    }
    const std::optional<ReportTarget> target = FindReportTarget();
    if (!target) {
        return;
    }
    SetMatchStartedRequest request;
    request.id = target->matchId;
    request.type = Lumio::Shared::Queries::MatchTypeOfId(target->matchId);
    if (auto* connector = Networking::GameServerConnector::Inst()) {
        request.endpoint = connector->Endpoint;
    }
    // Endpoint and mode are optional here: without a connector or a manager the field keeps its
    // default and the report is still sent.
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        request.mode = manager->Settings().Id();
    }
    request.heroId = LocalHeroId();
    // The empty callback means the answer to a start report is dropped.
    target->data.SetMatchStarted.Execute(std::move(request), {});
}

void MatchBackendManager::OnMatchResultReceived(const MatchResultMessage& message) {
    const std::optional<ReportTarget> target = FindReportTarget();
    if (!target) {
        return;
    }
    SetMatchFinishedRequest request;
    request.id = target->matchId;
    request.result = message.result;
    // The callback captures nothing and writes to a static container, so an answer arriving after
    // this object is destroyed is still stored.
    target->data.SetMatchFinished.Execute(std::move(request), [](const SetMatchFinishedResponse& response) {
        LatestSetMatchFinishedResponse.UpdateValue(response);
    });
}

} // namespace Vorn::Gameplay
