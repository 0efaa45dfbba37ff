/*
 * Passes football happenings from the code that detects them to whoever subscribed to the static
 * events. Goalkeeper, ball-owner and crossbar raises stay on the calling peer, whereas ball events
 * and round resets start on the server and travel by RPC. The hub object is needed for that second
 * path, since it sends the RPCs and carries their handlers; Awake has to register both handlers
 * under the names used when sending.
 */
#include "match/modes/football/FootballModeEvents.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/PlayerData.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/Log.h"

namespace Vorn::Gameplay {
namespace {

using SharedUtility::Tools::SafeInvoke;

// The scene is searched while no hub is stored, and the first one found is kept for later calls.
FootballModeEvents* FindHub(Engine::Ref<FootballModeEvents>& stored) {
    if (!stored) {
        for (FootballModeEvents* hub : Engine::FindObjectsOfType<FootballModeEvents>()) {
            stored = hub;
            break;
        }
    }
    return stored.Get();
}

} // namespace

FootballModeEvents* FootballModeEvents::Instance() {
    FootballModeEvents* hub = FindHub(m_instance);
    if (hub == nullptr) {
        Engine::Debug::LogError("FootballModeEvents instance is not found");
    }
    return hub;
}

bool FootballModeEvents::HasInstance() {
    return FindHub(m_instance) != nullptr;
}

void FootballModeEvents::RaiseOnGoalkeeperChanged(int teamID, std::uint8_t oldGoalkeeperControllerId,
                                                  std::uint8_t goalkeeperControllerId) {
    // With no subscriber the two player lookups are skipped; subscribers get players, not the ids
    // passed in.
    if (OnGoalkeeperChanged.IsEmpty()) {
        return;
    }
    SafeInvoke(OnGoalkeeperChanged, teamID, PlayerData::FindByController(oldGoalkeeperControllerId),
               PlayerData::FindByController(goalkeeperControllerId));
}

void FootballModeEvents::RaiseOnBallOwnerChanged(std::uint8_t oldControllerId, std::uint8_t ownerControllerId) {
    if (OnBallOwnerChanged.IsEmpty()) {
        return;
    }
    SafeInvoke(OnBallOwnerChanged, PlayerData::FindByController(oldControllerId),
               PlayerData::FindByController(ownerControllerId));
}

void FootballModeEvents::RaiseOnBallHitCrossbar(BallController* ball, LocalTeamGoalpost* goalpost) {
    SafeInvoke(OnBallHitCrossbar, ball, goalpost);
}

void FootballModeEvents::RaiseOnFootballEvent(FootballEventType eventType, PlayerData* player) {
    if (!isServer()) {
        Networking::Log::Error("RaiseOnFootballEvent can be called on Server Only!");
        return;
    }
    // A host is server and client at once and raises the event when its own RPC arrives, so
    // raising it here as well would reach its subscribers twice.
    if (!isClient()) {
        SafeInvoke(OnFootballEvent, eventType, player);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    // The arguments go out in the parameter order of RpcOnFootballEvent: one byte for the type,
    // then the net id, with 0 for a null player.
    Netcode::RemoteCalls::WriteArguments(*writer, static_cast<std::uint8_t>(eventType),
                                         player != nullptr ? player->netId() : 0u);
    SendRpc("RpcOnFootballEvent", *writer, 0);
}

void FootballModeEvents::RaiseOnRoundReset() {
    if (!isServer()) {
        Networking::Log::Error("RaiseOnRoundReset can be called on Server Only!");
        return;
    }
    if (!isClient()) {
        SafeInvoke(OnRoundReset);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    SendRpc("RpcOnRoundReset", *writer, 0);
}

void FootballModeEvents::RpcOnFootballEvent(std::uint8_t eventType, std::uint32_t playerNetId) {
    if (!isClient()) {
        Networking::Log::Error("RPC RpcOnFootballEvent called on server.");
        return;
    }
    if (OnFootballEvent.IsEmpty()) {
        return;
    }
    SafeInvoke(OnFootballEvent, static_cast<FootballEventType>(eventType), FindRecord(playerNetId));
}

void FootballModeEvents::RpcOnRoundReset() {
    if (!isClient()) {
        Networking::Log::Error("RPC RpcOnRoundReset called on server.");
        return;
    }
    SafeInvoke(OnRoundReset);
}

// The events are static and outlive a hub, so subscriptions stay until they are removed or cleared
// here.
void FootballModeEvents::ClearFootballEvents() {
    OnGoalkeeperChanged.Clear();
    OnBallHitCrossbar.Clear();
    OnBallOwnerChanged.Clear();
    OnFootballEvent.Clear();
    OnRoundReset.Clear();
}

void FootballModeEvents::Awake() {
    ModeEventsBase::Awake();
    Netcode::RemoteCalls::RegisterRpc<FootballModeEvents>("RpcOnFootballEvent",
                                                          &FootballModeEvents::RpcOnFootballEvent);
    Netcode::RemoteCalls::RegisterRpc<FootballModeEvents>("RpcOnRoundReset", &FootballModeEvents::RpcOnRoundReset);
}

void FootballModeEvents::OnDestroy() {
    ModeEventsBase::OnDestroy();
    // A hub that isn't the stored one leaves the reference alone, so destroying a spare can't drop
    // the live hub.
    if (m_instance.Get() == this) {
        m_instance.Reset();
    }
}

} // namespace Vorn::Gameplay
