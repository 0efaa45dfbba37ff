/*
 * Runs a pooled score pickup from drop to claim or expiry. Activate and Deactivate change its
 * state on the authority, and both go through SetIsActive, which keeps the timestamp, the
 * ActivePoints list and the activity event in step. On clients the hook of the synchronised flag
 * leads into the same method. Update opens the trigger volume once the wait is over, and the
 * volume's OnEnter then brings a hero to OnHeroEntered, which awards the score. Effects travel
 * apart from the state, by remote call.
 */
#include "match/modes/brawl/BrawlPointObject.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/AuthorityGuard.h"
#include "match/PlayerData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlPointEffects.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {

// Only the activity flag has a hook; a new resting place alone triggers nothing here.
const Netcode::SyncClass& BrawlPointObject::Fields() {
    static const auto table =
        Netcode::SyncClass()
            .Field(&BrawlPointObject::worldPosition, WorldPositionBit)
            .Field(&BrawlPointObject::m_IsActive, IsActiveBit, &BrawlPointObject::OnActiveChangeHook);
    return table;
}

const Engine::FieldTable& BrawlPointObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("ScoreValue", &BrawlPointObject::ScoreValue)
                                  .Field("effects", &BrawlPointObject::effects);
    return table;
}

// Activity, resting place and the volume wait are not copied by this class, only the designer
// values.
BrawlPointObject& BrawlPointObject::operator=(const BrawlPointObject& other) {
    NetworkObject::operator=(other);
    ScoreValue = other.ScoreValue;
    effects = other.effects;
    return *this;
}

void BrawlPointObject::Awake() {
    Netcode::RemoteCalls::RegisterRpc<BrawlPointObject>("RpcSpawnFX", &BrawlPointObject::RpcSpawnFX);
    Netcode::RemoteCalls::RegisterRpc<BrawlPointObject>("RpcClaimFX", &BrawlPointObject::RpcClaimFX);
    NetworkObject::Awake();
    if (Netcode::NetworkServer::IsHeadless() && effects) {
        // SpawnFX and ClaimFX check the reference before use, so they do nothing once the child is
        // gone.
        Engine::Object::Destroy(effects->gameObject());
    }
    heroVolume = GetComponent<Hero_VolumeTrigger>();
    if (Hero_VolumeTrigger* volume = heroVolume.Get()) {
        // Only the authority's copy ever polls; a client's stays idle until spawned and is removed then.
        volume->OnEnter.Add(Engine::Action<Character::Hero*>::Bind<&BrawlPointObject::OnHeroEntered>(this));
        volume->SetEnabled(false);
    }
}

// A peer that is both server and client keeps its volume, since it still decides who takes the
// pickup.
void BrawlPointObject::OnStartClient() {
    if (!isServer() && heroVolume) {
        Engine::Object::Destroy(heroVolume.Get());
        heroVolume = nullptr;
    }
}

void BrawlPointObject::OnDestroy() {
    NetworkObject::OnDestroy();
    // The list is static and holds plain pointers, so a pickup destroyed while active has to leave
    // it here.
    std::erase(ActivePoints, this);
    if (Hero_VolumeTrigger* volume = heroVolume.Get()) {
        volume->OnEnter.Remove(
            Engine::Action<Character::Hero*>::Bind<&BrawlPointObject::OnHeroEntered>(this));
    }
}

float BrawlPointObject::TimeElapsedSinceActiveChanged() const {
    return Engine::Time::time() - activeChangeTimestamp;
}

bool BrawlPointObject::TryFindIdle(BrawlPointObject*& result) {
    for (BrawlPointObject* point : Spawned) {
        if (!point->IsActive()) {
            result = point;
            return true;
        }
    }
    result = nullptr;
    return false;
}

void BrawlPointObject::SetIsActive(bool value) {
    // Setting the same value again neither renews the timestamp nor raises the event, so it cannot
    // extend a pickup's lifetime.
    if (value == m_IsActive) {
        return;
    }
    SetSyncVar(m_IsActive, value, IsActiveBit, &BrawlPointObject::OnActiveChangeHook);
    if (isServer()) {
        // Drops a wait still running. Activated at 40 s, the volume is due at 41.5 s; deactivated
        // at 41 s, the pickup must not open afterwards.
        volumeEnableAt_ = -1.0f;
        if (value) {
            volumeEnableAt_ = Engine::Time::time() + TakeableDelay;
        } else {
            SetVolumeEnabled(false);
        }
    }
    activeChangeTimestamp = Engine::Time::time();
    // Erasing before adding keeps the pickup in the list at most once and puts a newly active one
    // last.
    std::erase(ActivePoints, this);
    if (value) {
        ActivePoints.push_back(this);
    }
    // Raised last, so listeners find the flag, timestamp and list already updated.
    BrawlModeEvents::RaiseOnPointActivityChanged(this);
}

void BrawlPointObject::OnActiveChangeHook(bool isActive) {
    // The authority has already run the change in SetIsActive; only other peers need it from here.
    if (!isServer()) {
        SetIsActive(isActive);
    }
}

void BrawlPointObject::Update() {
    if (volumeEnableAt_ < 0.0f || Engine::Time::time() < volumeEnableAt_) {
        return;
    }
    // Cleared first, so each wait fires once.
    volumeEnableAt_ = -1.0f;
    if (IsActive()) {
        SetVolumeEnabled(true);
    }
}

void BrawlPointObject::SetVolumeEnabled(bool enabled) {
    if (Hero_VolumeTrigger* volume = heroVolume.Get()) {
        volume->SetEnabled(enabled);
    }
}

void BrawlPointObject::Activate(const Engine::Vector3& fromPos, const Engine::Vector3& toPos) {
    if (!AuthorityOnly(
            *this, "System.Void Vorn.Gameplay.BrawlPointObject::Activate(Engine.Vector3,Engine.Vector3)")) {
        return;
    }
    // Placed before it turns active, so listeners to the activity event find the pickup at its
    // resting place.
    SetSyncVar<BrawlPointObject>(worldPosition, toPos, WorldPositionBit);
    transform()->SetPosition(toPos);
    SetIsActive(true);
    if (isClient()) {
        SpawnFX(fromPos);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, fromPos);
    SendRpc("RpcSpawnFX", *writer, 0);
}

// Used for expiry, where no hero takes the pickup, so 0 is sent in place of a taker's controller
// id.
void BrawlPointObject::Deactivate() {
    SetIsActive(false);
    if (isClient()) {
        ClaimFX(0);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, std::uint8_t{0});
    SendRpc("RpcClaimFX", *writer, 0);
}

void BrawlPointObject::OnHeroEntered(Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    // A second hero found in the same poll finds the pickup already taken.
    if (record == nullptr || !IsActive() || record->IsIgnored() || hero->Status() == nullptr ||
        hero->Status()->GetHealthState() != Character::HealthState::Healthy) {
        return;
    }
    // Each pickup pays ScoreValue, 1 by default, whoever dropped it. Turning it idle right after
    // closes the volume and frees it for the next drop.
    record->SetScore(record->Score() + ScoreValue);
    SetIsActive(false);
    const std::uint8_t controllerId = record->ControllerID();
    if (isClient()) {
        ClaimFX(controllerId);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, controllerId);
    SendRpc("RpcClaimFX", *writer, 0);
}

void BrawlPointObject::SpawnFX(const Engine::Vector3& fromWorldPos) {
    if (BrawlPointEffects* fx = effects.Get()) {
        fx->Show(fromWorldPos);
    }
}

// The call carries only a one-byte id, so each peer looks up its own record for the player.
void BrawlPointObject::ClaimFX(std::uint8_t controllerId) {
    if (BrawlPointEffects* fx = effects.Get()) {
        fx->Claim(PlayerData::FindByController(controllerId));
    }
}

// The calls' side guard (a peer that is no client logs "RPC <name> called on server.") is the library's.
void BrawlPointObject::RpcSpawnFX(Engine::Vector3 fromWorldPos) {
    SpawnFX(fromWorldPos);
}

// Plays the effect only; the idle state itself arrives through the synchronised flag.
void BrawlPointObject::RpcClaimFX(std::uint8_t controllerId) {
    ClaimFX(controllerId);
}

} // namespace Vorn::Gameplay
