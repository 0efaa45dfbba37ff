/*
 * Announces a checkpoint pass from the server to the clients. RaisePlayerReachedCheckpoint turns
 * the two pointers into ids and sends them; RpcPlayerReachedCheckpoint turns the ids back into
 * local objects and invokes the same static event. Because that event is static, server and client
 * hubs in one process share its listeners. Awake must have registered the call before a message
 * for it arrives.
 */
#include "match/modes/race/RaceModeEvents.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/PlayerData.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/Log.h"

namespace Vorn::Gameplay {

namespace {

RaceModeEvents* FindHub(Engine::Ref<RaceModeEvents>& stored) {
    if (!stored) {
        // A miss is not remembered, so while the scene has no hub each call searches again.
        stored = Engine::FindObjectOfType<RaceModeEvents>();
    }
    return stored.Get();
}

} // namespace

RaceModeEvents* RaceModeEvents::Instance() {
    RaceModeEvents* hub = FindHub(m_instance);
    if (hub == nullptr) {
        Engine::Debug::LogError("RaceModeEvents instance is not found");
    }
    return hub;
}

bool RaceModeEvents::HasInstance() {
    return FindHub(m_instance) != nullptr;
}

void RaceModeEvents::ClearAll() {
    OnPlayerReachedCheckpoint.Clear();
    m_instance.Reset();
}

void RaceModeEvents::Awake() {
    ModeEventsBase::Awake();
    Netcode::RemoteCalls::RegisterRpc<RaceModeEvents>("RpcPlayerReachedCheckpoint",
                                                      &RaceModeEvents::RpcPlayerReachedCheckpoint);
}

void RaceModeEvents::OnDestroy() {
    // Server and client copies of the hub can live in one process; destroying the copy that is not
    // stored must leave the reference alone.
    if (m_instance.Get() == this) {
        m_instance.Reset();
    }
    ModeEventsBase::OnDestroy();
}

void RaceModeEvents::RaisePlayerReachedCheckpoint(PlayerData* player, RaceCheckpoint* checkpoint,
                                                  std::int16_t scoreReward) {
    if (!isServer()) {
        Networking::Log::Error("RaisePlayerReachedCheckpoint can be called on Server Only!");
        return;
    }
    // On a host the local client raises the event when the call arrives; raising it here too would
    // run the listeners twice.
    if (!isClient()) {
        SharedUtility::Tools::SafeInvoke(OnPlayerReachedCheckpoint, player, checkpoint,
                                         static_cast<int>(scoreReward));
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    // The order must match the parameters of RpcPlayerReachedCheckpoint. A null checkpoint or
    // player travels as 0.
    Netcode::RemoteCalls::WriteArguments(*writer,
                                         checkpoint != nullptr ? checkpoint->checkpointId : std::uint8_t{0},
                                         scoreReward, player != nullptr ? player->netId() : 0u);
    SendRpc("RpcPlayerReachedCheckpoint", *writer, 0);
}

void RaceModeEvents::RpcPlayerReachedCheckpoint(std::uint8_t checkpointId, std::int16_t scoreReward,
                                                std::uint32_t playerNetId) {
    if (!isClient()) {
        Networking::Log::Error("RPC RpcPlayerReachedCheckpoint called on server.");
        return;
    }
    if (OnPlayerReachedCheckpoint.IsEmpty()) {
        return;
    }
    // This client's copy of the record: one process may hold the authority's copies too.
    Netcode::NetworkClient* client = netIdentity() != nullptr ? netIdentity()->client() : nullptr;
    // Stays null when the id resolves to nothing, and the event is still raised, so listeners must
    // accept a null player.
    PlayerData* player = nullptr;
    if (client == nullptr) {
        player = PlayerData::Find(playerNetId);
    } else if (Netcode::NetworkIdentity* identity = client->FindSpawned(playerNetId)) {
        player = identity->GetComponent<PlayerData>();
    }
    SharedUtility::Tools::SafeInvoke(OnPlayerReachedCheckpoint, player,
                                     RaceCheckpoint::FindById(checkpointId), static_cast<int>(scoreReward));
}

} // namespace Vorn::Gameplay
