/*
 * Painting, counting and syncing all walk PaintGrid::Spawned. A paint call turns its world input
 * into each grid's own space, rejects distant grids with a box test, lets a k-d tree query fill
 * the shared ResultIndexes, then writes the hits through the grid's setters. The totals the grids
 * keep per team and controller feed the counting functions and decide what a late joiner is sent.
 * Query and ResultIndexes are reused by each paint call, so two calls must not overlap.
 */
#include "paint/grid/PaintGridManager.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkPlayer.h"
#include "paint/grid/NodeFilters.h"
#include "paint/grid/PaintGrid.h"

#include <algorithm>

namespace Vorn::Gameplay::Painting {
namespace {

// The normal test is on strictly inside this range; 181, the knock-out blast's value, paints all.
constexpr float NormalTestAbove = 0.0f;
constexpr float NormalTestBelow = 180.01f;

// A cheap rejection before the tree query: the grid's bounds are widened by the radius on each
// axis, edges included. With x bounds 0 to 10 and radius 0.5, 10.4 passes and 10.6 does not. Near
// a corner it lets through positions farther away than the radius, which the query then settles.
bool NearBox(const PaintGridData& data, const Engine::Vector3& g, float radius) {
    return data.minPos.x - radius <= g.x && g.x <= data.maxPos.x + radius && data.minPos.y - radius <= g.y &&
           g.y <= data.maxPos.y + radius && data.minPos.z - radius <= g.z && g.z <= data.maxPos.z + radius;
}

} // namespace

void PaintGridManager::OnAwake() {
    if (Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
        client->RegisterHandler<PaintGridSyncMessage>(
            Engine::Action<Netcode::NetworkConnection&,
                           PaintGridSyncMessage&>::Bind<&PaintGridManager::OnPaintGridSyncMessage>(this));
        handlerRegistered_ = true;
    }
    // A headless process subscribes even while its server is not active yet;
    // OnPlayerConnectionChange checks active() again on each event.
    if (Netcode::NetworkServer::active() || Netcode::NetworkServer::IsHeadless()) {
        ModeEventsBase::OnPlayerConnectionChange.Add(
            Engine::Action<PlayerData*>::Bind<&PaintGridManager::OnPlayerConnectionChange>(this));
        senderSubscribed_ = true;
    }
}

void PaintGridManager::OnDestroy() {
    if (senderSubscribed_) {
        ModeEventsBase::OnPlayerConnectionChange.Remove(
            Engine::Action<PlayerData*>::Bind<&PaintGridManager::OnPlayerConnectionChange>(this));
        senderSubscribed_ = false;
    }
    MonoSingleton::OnDestroy();
    // Unregistering names only the message type, so it would drop whichever manager's handler is
    // in place. Hence it happens only when no instance is left or this is still the instance; a
    // duplicate going away leaves the survivor's handler alone.
    if (handlerRegistered_ && (!HasInstance() || Inst() == this)) {
        if (Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
            client->UnregisterHandler<PaintGridSyncMessage>();
        }
    }
    handlerRegistered_ = false;
}

std::int32_t PaintGridManager::PaintRadius(const PlayerData& playerData, const Engine::Vector3& worldPos,
                                           const Engine::Vector3& worldNormal, float radius,
                                           float normalMaxAngle, float& totalPaintedArea) {
    const std::uint8_t controller = playerData.ControllerID();
    const std::uint8_t team = playerData.TeamID();
    totalPaintedArea = 0.0f;
    std::int32_t count = 0;
    // Both bounds are strict, so an angle of 0 switches the test off just as 181 does, and then
    // worldNormal has no influence.
    const bool normalTest = NormalTestAbove < normalMaxAngle && normalMaxAngle < NormalTestBelow;
    for (PaintGrid* grid : PaintGrid::Spawned) {
        const Engine::Vector3 g = grid->WorldToGridPosition(worldPos);
        if (!NearBox(grid->Data, g, radius)) {
            continue;
        }
        // The indexes belong to one grid's arrays, so leftovers from the previous grid must be
        // gone before this query.
        ResultIndexes.clear();
        Query.Radius(grid->KdTree, g, radius, ResultIndexes);
        if (ResultIndexes.empty()) {
            continue;
        }
        const Engine::Vector3 n = grid->WorldToGridNormal(worldNormal);
        // Each point stands for one square of the grid's spacing: at spacing 0.5 a point is worth
        // 0.25, so eight changed points add 2.0.
        const float area = grid->Data.spacing * grid->Data.spacing;
        for (const std::int32_t index : ResultIndexes) {
            // Written as a negated less-than, so an angle equal to the limit is skipped, and so is
            // one that is not a number.
            if (normalTest &&
                !(AngleBetween(n, grid->Data.normals[static_cast<std::size_t>(index)]) < normalMaxAngle)) {
                continue;
            }
            if (grid->SetTeamValue(index, team)) {
                ++count;
                totalPaintedArea += area;
            }
            // Outside the if on purpose of the rule: a point that already had this team adds
            // nothing to count or area, yet still passes to the new controller.
            grid->SetControllerValue(index, controller);
        }
    }
    return count;
}

// Works like PaintRadius without a normal test. The segment's ends are converted separately for
// each grid, and one end near the box is enough for the query to run.
std::int32_t PaintGridManager::PaintCapsule(const PlayerData& playerData,
                                            const Engine::Vector3& worldStartPos,
                                            const Engine::Vector3& worldEndPos, float radius,
                                            float& totalPaintedArea) {
    const std::uint8_t controller = playerData.ControllerID();
    const std::uint8_t team = playerData.TeamID();
    totalPaintedArea = 0.0f;
    std::int32_t count = 0;
    for (PaintGrid* grid : PaintGrid::Spawned) {
        const Engine::Vector3 a = grid->WorldToGridPosition(worldStartPos);
        const Engine::Vector3 b = grid->WorldToGridPosition(worldEndPos);
        // Only the ends are tested: every machine must skip the same grids, so the rule stays as it is.
        if (!NearBox(grid->Data, a, radius) && !NearBox(grid->Data, b, radius)) {
            continue;
        }
        ResultIndexes.clear();
        Query.Capsule(grid->KdTree, a, b, radius, ResultIndexes);
        const float area = grid->Data.spacing * grid->Data.spacing;
        for (const std::int32_t index : ResultIndexes) {
            if (grid->SetTeamValue(index, team)) {
                ++count;
                totalPaintedArea += area;
            }
            grid->SetControllerValue(index, controller);
        }
    }
    return count;
}

std::int32_t PaintGridManager::GetTotalNodeCount() {
    std::int32_t total = 0;
    for (const PaintGrid* grid : PaintGrid::Spawned) {
        total += static_cast<std::int32_t>(grid->Data.points.size());
    }
    return total;
}

// An id beyond the per-team totals counts as zero points instead of indexing past them.
std::int32_t PaintGridManager::GetTotalNodeCountByTeamId(std::uint8_t teamId) {
    std::int32_t total = 0;
    for (const PaintGrid* grid : PaintGrid::Spawned) {
        total += teamId < PaintGrid::TeamCount ? grid->TeamTotalScores[teamId] : 0;
    }
    return total;
}

std::int32_t PaintGridManager::GetTotalNodeCountByControllerId(std::uint8_t controllerId) {
    std::int32_t total = 0;
    for (const PaintGrid* grid : PaintGrid::Spawned) {
        total += grid->ControllerTotalScores[controllerId];
    }
    return total;
}

void PaintGridManager::OnPaintGridSyncMessage(Netcode::NetworkConnection& /*connection*/,
                                              PaintGridSyncMessage& message) {
    PaintGrid* found = nullptr;
    for (PaintGrid* grid : PaintGrid::Spawned) {
        if (grid->gridId == message.gridId) {
            found = grid;
            break;
        }
    }
    if (found == nullptr) {
        Engine::Debug::LogError("OnPaintGridSyncMessage: Grid is not found with gridId " +
                                std::to_string(message.gridId));
    }
    // Listeners hear the message before the grid changes, and also when no grid matched or
    // IsSync() is false. PaintGridServerDebugger relies on this event for its answers.
    SharedUtility::Tools::SafeInvoke(OnPaintGridSyncMessageReceived, message);
    if (message.IsSync() && found != nullptr) {
        found->Deserialize(message);
    }
}

void PaintGridManager::OnPlayerConnectionChange(PlayerData* player) {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    // The null test on mode has to precede the status call. The last condition asks whether paint
    // is down, with team 0 holding the unpainted points: 500 points of which 480 are team 0 leave
    // 20, so the sender starts; 500 of 500 leave none, so it does not.
    if (!Netcode::NetworkServer::active() || player == nullptr || !player->IsConnected() || mode == nullptr ||
        mode->GetMatchStatus() != MatchStatus::Active ||
        GetTotalNodeCount() - GetTotalNodeCountByTeamId(0) <= 0) {
        return;
    }
    // The coroutine outlives this call, so it gets a Ref it can test after the wait, not the raw
    // pointer.
    StartCoroutine(SendPaint(Engine::Ref<PlayerData>(player)));
}

Engine::Routine PaintGridManager::SendPaint(Engine::Ref<PlayerData> player) {
    co_await Engine::WaitForSeconds(LateJoinDelay);
    // The player may have gone during the wait, so player, network player and connection are each
    // looked up only now; a null at any step ends the routine quietly.
    Networking::NetworkPlayer* netPlayer = player != nullptr ? player->GetNetPlayer() : nullptr;
    Netcode::NetworkConnectionToClient* connection =
        netPlayer != nullptr ? netPlayer->connectionToClient() : nullptr;
    if (connection == nullptr) {
        co_return;
    }
    std::vector<std::uint8_t> teams;
    for (const Team* team : Teams::List()) {
        if (team != nullptr && team->Id != 0) {
            teams.push_back(team->Id);
        }
    }
    // Sorting makes the send order follow the team ids, whatever order Teams::List() has.
    std::sort(teams.begin(), teams.end());
    for (const PaintGrid* grid : PaintGrid::Spawned) {
        for (const std::uint8_t team : teams) {
            // The range test must come first because it guards the index. Grids are serialized
            // here, after the delay, so paint laid during the wait is included. With teams 1 and 2
            // on one grid and only team 1 on another, three messages go out.
            if (team < PaintGrid::TeamCount && grid->TeamTotalScores[team] != 0) {
                connection->Send(grid->Serialize(team), 0);
            }
        }
    }
}

} // namespace Vorn::Gameplay::Painting
