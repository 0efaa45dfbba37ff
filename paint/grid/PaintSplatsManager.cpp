/*
 * Carries a paint explosion from the authority to the clients. Explosion checks the role and the
 * match status, does the local work itself only where no client is active, then sends the call.
 * RpcExplosion turns the net id back into a player record on the receiving side and ends in the
 * same CreateExplosion, so both routes paint alike.
 */
#include "paint/grid/PaintSplatsManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/Log.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/presentation/SplatMotion.h"

#include <string>

namespace Vorn::Gameplay::Painting {

using Engine::Vector3;

const Engine::FieldTable& PaintSplatsManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("explosions", &PaintSplatsManager::explosions);
    return table;
}

void PaintSplatsManager::OnAwake() {
    // The name registered here must stay equal to the one given to SendRpc in Explosion.
    Netcode::RemoteCalls::RegisterRpc<PaintSplatsManager>("RpcExplosion", &PaintSplatsManager::RpcExplosion);
}

void PaintSplatsManager::WriteExplosion(Netcode::NetworkWriter& writer, std::uint32_t aggressorNetId,
                                        const Vector3& point, float radius, float duration) {
    // Order and types follow the parameters of RpcExplosion; change both together.
    Netcode::RemoteCalls::WriteArguments(writer, aggressorNetId, point, radius, duration);
}

void PaintSplatsManager::Explosion(const PlayerData& aggressor, const Vector3& point, float radius,
                                   float duration) {
    if (!Netcode::NetworkServer::active()) {
        Engine::Debug::LogWarning("[Server] function 'void Vorn.Gameplay.Painting.PaintSplatsManager::"
                                  "Explosion(Vorn.Gameplay.PlayerData,Engine.Vector3,float,float)' "
                                  "called on client");
        return;
    }
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    // Without a mode manager the match counts as not active, so nothing is painted or sent.
    if (mode == nullptr || mode->GetMatchStatus() != MatchStatus::Active) {
        return;
    }
    // Where a client is active in this process, painting is left to the call sent below; doing it
    // here as well would paint the explosion twice.
    if (!Netcode::NetworkClient::active()) {
        CreateExplosion(aggressor, point, radius, duration);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    WriteExplosion(*writer, aggressor.netId(), point, radius, duration);
    SendRpc("RpcExplosion", *writer, ExplosionChannel);
}

void PaintSplatsManager::RpcExplosion(std::uint32_t aggressorNetId, Vector3 point, float radius,
                                      float duration) {
    if (!Netcode::NetworkClient::active()) {
        Networking::Log::Error("RPC RpcExplosion called on server.");
        return;
    }
    const PlayerData* aggressor = PlayerData::Find(aggressorNetId);
    if (aggressor == nullptr) {
        // Its record may be gone already (the player left): nothing to paint for.
        Engine::Debug::LogWarning("A paint explosion of an unknown player record " +
                                  std::to_string(aggressorNetId) + " is skipped");
        return;
    }
    CreateExplosion(*aggressor, point, radius, duration);
}

void PaintSplatsManager::CreateExplosion(const PlayerData& aggressor, const Vector3& point, float radius,
                                         float duration) {
    // Stays 0 when there is no grid manager; the splat is still shown, with that area.
    float area = 0.0f;
    if (PaintGridManager::HasInstanceCheck()) {
        PaintGridManager::Inst()->PaintRadius(aggressor, point, Vector3::up, radius, ExplosionNormalMaxAngle,
                                              area);
    }
    // The grids are painted by now, so leaving here drops only the look. The empty check also
    // keeps the random pick below from indexing an empty list.
    if (Netcode::NetworkServer::IsHeadless() || explosions.empty()) {
        return;
    }
    const auto& chosen = explosions[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<std::int32_t>(explosions.size())))];
    auto* explosion =
        Weapons::ResourceObjectsPool::Inst()->Get<Presentation::SplatExplosion>(chosen.resourcePath);
    // A resource that yields no explosion object costs the splat, not the paint.
    if (explosion == nullptr) {
        return;
    }
    // Set on each use, because a pooled copy may still carry the duration of its last explosion,
    // and before Visualize starts the look.
    explosion->duration = duration;
    if (Presentation::SplatVisualizer* visualizer = explosion->visualizer.Get()) {
        visualizer->Visualize(aggressor.TeamID(), point, Vector3::up, radius, 0, area);
    }
}

} // namespace Vorn::Gameplay::Painting
