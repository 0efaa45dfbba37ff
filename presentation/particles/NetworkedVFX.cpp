/*
 * Turns changes of a hero's power punch state into the static OnPowerPunchChange event. Awake
 * hooks hero spawns, and each active hero with a PowerPunchAction gets a handler leading to
 * RaisePowerPunchChange. That sends an RPC where a server runs and raises the event directly where
 * no client does; the receiving side resolves the record's id back to its own hero. Health state
 * changes take a second path that raises the event locally without sending anything.
 */
#include "presentation/particles/NetworkedVFX.h"

#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/PowerPunchAction.h"
#include "hero/PunchAction.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using HeroHandler = Engine::Action<Character::Hero*>;
using HealthStateHandler = Engine::Action<Networking::NetworkCharacter*, Character::HealthState>;

// Falls back to Left when no punch is under way, so a change can be reported at any moment.
Character::Side PunchSide(const Character::Hero& hero) {
    const Character::PunchAction* punch = hero.Movement.punching;
    return punch != nullptr ? punch->side : Character::Side::Left;
}

PlayerData* RecordOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

} // namespace

NetworkedVFX& NetworkedVFX::operator=(const NetworkedVFX& other) {
    NetworkBehaviour::operator=(other);
    return *this;
}

void NetworkedVFX::Awake() {
    // The name is the link between the two ends: it must equal the one passed to SendRpc.
    Netcode::RemoteCalls::RegisterRpc<NetworkedVFX>("RpcRaisePowerPunchChange",
                                                    &NetworkedVFX::RpcRaisePowerPunchChange);
    NetworkBehaviour::Awake();
    if (!subscribed_) {
        subscribed_ = true;
        Character::Hero::OnSpawned.Add(HeroHandler::Bind<&NetworkedVFX::OnHeroSpawned>(this));
        ModeEventsBase::OnHealthStateChange.Add(
            HealthStateHandler::Bind<&NetworkedVFX::OnHealthStateChange>(this));
    }
}

void NetworkedVFX::OnDestroy() {
    // Both events are static and outlive this object, so its handlers must be removed here. The
    // flag pairs this with Awake and keeps the removal from running twice.
    if (subscribed_) {
        subscribed_ = false;
        Character::Hero::OnSpawned.Remove(HeroHandler::Bind<&NetworkedVFX::OnHeroSpawned>(this));
        ModeEventsBase::OnHealthStateChange.Remove(
            HealthStateHandler::Bind<&NetworkedVFX::OnHealthStateChange>(this));
    }
    // The action goes with its hero: only the live ones still hold the handler.
    for (Followed& entry : followed_) {
        if (entry.hero) {
            entry.action->IsPowerPunch.OnChanged.Remove(entry.handler);
        }
    }
    followed_.clear();
    NetworkBehaviour::OnDestroy();
}

void NetworkedVFX::OnHeroSpawned(Character::Hero* hero) {
    if (hero == nullptr || !hero->gameObject()->activeInHierarchy()) {
        return;
    }
    auto* action = hero->Movement.GetAction<Character::PowerPunchAction>();
    if (action == nullptr) {
        return;
    }
    // Drops entries of heroes that are gone, so the list does not grow with each respawn. Their
    // action pointers are not touched, since an action lives no longer than its hero.
    std::erase_if(followed_, [](const Followed& entry) { return !entry.hero; });
    Engine::Ref<Character::Hero> ref(hero);
    // The lambda holds a Ref, not the bare hero pointer, and does nothing once the hero is gone.
    // The handler is stored in the entry because OnDestroy needs it again to take it off the
    // action.
    Followed entry{ref, action, Engine::Action<bool>([this, ref](bool value) {
                       if (Character::Hero* live = ref.Get()) {
                           RaisePowerPunchChange(live, value);
                       }
                   })};
    // Added before the entry is moved into the list, as the move may leave entry.handler empty.
    action->IsPowerPunch.OnChanged.Add(entry.handler);
    followed_.push_back(std::move(entry));
}

// What happens depends on the peer. A server without a client sends the RPC and raises the event
// here; a server with a client only sends, leaving the event to the RPC; a pure client does
// nothing, though its own handler calls this too; with neither running the event is just raised
// here.
void NetworkedVFX::RaisePowerPunchChange(Character::Hero* hero, bool value) {
    if (hero == nullptr) {
        return;
    }
    const Character::Side side = PunchSide(*hero);
    if (Netcode::NetworkServer::active()) {
        PlayerData* record = RecordOf(*hero);
        auto writer = Netcode::NetworkWriterPool::Get();
        // The order must match the parameters of RpcRaisePowerPunchChange: id, value, isLeft. A
        // hero without a player record is sent with id 0, and a punch with the right hand as false
        // in the last place.
        Netcode::RemoteCalls::WriteArguments(*writer, record != nullptr ? record->netId() : 0u, value,
                                             side == Character::Side::Left);
        SendRpc("RpcRaisePowerPunchChange", *writer, PowerPunchChannel);
    }
    if (!Netcode::NetworkClient::active()) {
        SharedUtility::Tools::SafeInvoke(OnPowerPunchChange, hero, value, side);
    }
}

void NetworkedVFX::RpcRaisePowerPunchChange(std::uint32_t playerNetId, bool value, bool isLeft) {
    // The library's side guard has already refused the call where no client runs, and said so.
    // This client's copy of the record: a test process may hold the authority's copies too.
    Netcode::NetworkClient* client = netIdentity() != nullptr ? netIdentity()->client() : nullptr;
    PlayerData* record = nullptr;
    if (client != nullptr) {
        Netcode::NetworkIdentity* identity = client->FindSpawned(playerNetId);
        record = identity != nullptr ? identity->GetComponent<PlayerData>() : nullptr;
    } else {
        // Without a client on this identity the record is looked up through PlayerData itself.
        record = PlayerData::Find(playerNetId);
    }
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    // If the record, its character or the hero is not found on this peer, the change is dropped
    // without a retry.
    if (hero != nullptr) {
        SharedUtility::Tools::SafeInvoke(OnPowerPunchChange, hero, value,
                                         isLeft ? Character::Side::Left : Character::Side::Right);
    }
}

void NetworkedVFX::OnHealthStateChange(Networking::NetworkCharacter* character,
                                       Character::HealthState state) {
    // Only Unconscious and Dead put the effect out; other states pass without an event.
    if (character == nullptr ||
        (state != Character::HealthState::Unconscious && state != Character::HealthState::Dead)) {
        return;
    }
    if (auto* hero = character->GetComponent<Character::Hero>()) {
        // The side is always Left here, whichever hand was charging, so listeners cannot tell the
        // hand from this call. They may also get a second false for the same hero when its power
        // punch state ends as well.
        SharedUtility::Tools::SafeInvoke(OnPowerPunchChange, hero, false, Character::Side::Left);
    }
}

} // namespace Vorn::Gameplay
