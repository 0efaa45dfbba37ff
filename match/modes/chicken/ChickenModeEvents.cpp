/*
 * Carries the two chicken events, entering and leaving a base, from the authority to its clients.
 * Both raisers share Raise, which runs the local handlers on a pure server and sends the objects
 * as plain numbers; both remote calls share Receive, which turns the numbers back into this
 * client's own objects and runs the handlers there. The calls have to be registered in Awake under
 * the same names that Raise sends. The hub itself is found on demand and remembered until it is
 * destroyed or cleared.
 */
#include "match/modes/chicken/ChickenModeEvents.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/ChickenObject.h"
#include "match/PlayerData.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/Log.h"

#include <string>

namespace Vorn::Gameplay {

namespace {

// Searches only while nothing is stored. A failed search is not remembered, so a hub that appears
// later is found by the next call.
ChickenModeEvents* FindHub(Engine::Ref<ChickenModeEvents>& stored) {
    if (!stored) {
        stored = Engine::FindObjectOfType<ChickenModeEvents>();
    }
    return stored.Get();
}

// Lets the error message below name objects that could not be found.
std::string NameOf(const Engine::Component* component) {
    return component != nullptr ? component->gameObject()->name() : "null";
}

} // namespace

// Logs an error when there is no hub; HasInstance makes the same search quietly, for callers that
// can do without one.
ChickenModeEvents* ChickenModeEvents::Instance() {
    ChickenModeEvents* hub = FindHub(m_instance);
    if (hub == nullptr) {
        Engine::Debug::LogError("ChickenModeEvents instance is not found");
    }
    return hub;
}

bool ChickenModeEvents::HasInstance() {
    return FindHub(m_instance) != nullptr;
}

// Forgets the handlers together with the stored hub, so the next request searches afresh.
void ChickenModeEvents::ClearAll() {
    OnChickenEnteredBase.Clear();
    OnChickenLeftBase.Clear();
    m_instance.Reset();
}

void ChickenModeEvents::Awake() {
    ModeEventsBase::Awake();
    Netcode::RemoteCalls::RegisterRpc<ChickenModeEvents>("RpcOnChickenEnteredBase",
                                                         &ChickenModeEvents::RpcOnChickenEnteredBase);
    Netcode::RemoteCalls::RegisterRpc<ChickenModeEvents>("RpcOnChickenLeftBase",
                                                         &ChickenModeEvents::RpcOnChickenLeftBase);
}

void ChickenModeEvents::OnDestroy() {
    // Only the remembered hub clears the reference; the end of another one must not make callers
    // lose it.
    if (m_instance.Get() == this) {
        m_instance.Reset();
    }
    ModeEventsBase::OnDestroy();
}

void ChickenModeEvents::RaiseOnChickenEnteredBase(PlayerData* player, ChickenObject* chicken,
                                                  ChickenArenaBase* chickenBase) {
    Raise(OnChickenEnteredBase, "RaiseOnChickenEnteredBase", "RpcOnChickenEnteredBase", player, chicken,
          chickenBase);
}

void ChickenModeEvents::RaiseOnChickenLeftBase(PlayerData* player, ChickenObject* chicken,
                                               ChickenArenaBase* chickenBase) {
    Raise(OnChickenLeftBase, "RaiseOnChickenLeftBase", "RpcOnChickenLeftBase", player, chicken, chickenBase);
}

void ChickenModeEvents::Raise(ChickenEvent& event, const char* raiser, const char* call, PlayerData* player,
                              ChickenObject* chicken, ChickenArenaBase* chickenBase) {
    // Stops before any handler runs, so a client can neither raise the event for itself nor send
    // it.
    if (!isServer()) {
        Networking::Log::Error(std::string(raiser) + " can be called on Server Only!");
        return;
    }
    // A host raises through the call only, so each of its clients raises once.
    if (!isClient()) {
        SharedUtility::Tools::SafeInvoke(event, player, chicken, chickenBase);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    // A missing object travels as 0. The base goes by its owner id, not by a net id, because the
    // receiver finds it with FindByOwner.
    Netcode::RemoteCalls::WriteArguments(*writer, player != nullptr ? player->netId() : 0u,
                                         chicken != nullptr ? chicken->netId() : 0u,
                                         chickenBase != nullptr ? chickenBase->ownerId : 0u);
    SendRpc(call, *writer, 0);
}

void ChickenModeEvents::RpcOnChickenEnteredBase(std::uint32_t playerNetId, std::uint32_t chickenNetId,
                                                std::uint32_t baseOwnerId) {
    Receive(OnChickenEnteredBase, "RpcOnChickenEnteredBase", playerNetId, chickenNetId, baseOwnerId);
}

void ChickenModeEvents::RpcOnChickenLeftBase(std::uint32_t playerNetId, std::uint32_t chickenNetId,
                                             std::uint32_t baseOwnerId) {
    Receive(OnChickenLeftBase, "RpcOnChickenLeftBase", playerNetId, chickenNetId, baseOwnerId);
}

void ChickenModeEvents::Receive(ChickenEvent& event, const char* call, std::uint32_t playerNetId,
                                std::uint32_t chickenNetId, std::uint32_t baseOwnerId) {
    if (!isClient()) {
        Networking::Log::Error(std::string("RPC ") + call + " called on server.");
        return;
    }
    // With no handlers there is nobody to tell, so the lookups and their possible error are
    // skipped as well.
    if (event.IsEmpty()) {
        return;
    }
    // This client's copies: one process may hold the authority's copies too.
    Netcode::NetworkClient* client = netIdentity() != nullptr ? netIdentity()->client() : nullptr;
    PlayerData* player = nullptr;
    ChickenObject* chicken = nullptr;
    // Without a client tied to this identity the process-wide lookups have to serve; otherwise
    // only objects spawned on that client are considered.
    if (client == nullptr) {
        player = playerNetId != 0 ? PlayerData::Find(playerNetId) : nullptr;
        chicken = chickenNetId != 0 ? ChickenObject::Find(chickenNetId) : nullptr;
    } else {
        if (Netcode::NetworkIdentity* identity = playerNetId != 0 ? client->FindSpawned(playerNetId) : nullptr) {
            player = identity->GetComponent<PlayerData>();
        }
        if (Netcode::NetworkIdentity* identity = chickenNetId != 0 ? client->FindSpawned(chickenNetId) : nullptr) {
            chicken = identity->GetComponent<ChickenObject>();
        }
    }
    ChickenArenaBase* chickenBase = baseOwnerId != 0 ? ChickenArenaBase::FindByOwner(baseOwnerId) : nullptr;
    // Only an id that was sent but not found is an error. A chicken that rolls in with no carrier
    // arrives with player id 0, which is a plain null and logs nothing.
    if ((playerNetId != 0 && player == nullptr) || (chickenNetId != 0 && chicken == nullptr) ||
        (baseOwnerId != 0 && chickenBase == nullptr)) {
        Networking::Log::Error("Can't find Object, Player " + NameOf(player) + ", Chicken " + NameOf(chicken) +
                               ", ChickenBase " + NameOf(chickenBase));
    }
    // Raised even after the error above, with null for whatever was not found, so handlers must be
    // ready for a null in each argument.
    SharedUtility::Tools::SafeInvoke(event, player, chicken, chickenBase);
}

} // namespace Vorn::Gameplay
