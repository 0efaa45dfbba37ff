/*
 * Holds a character's replicated state and links it to its hero, its player record and the match
 * events. On the authority a setter stores the value through SetSyncVar and raises the matching
 * event; on a client the change hook passes the received value to the same setter, so listeners
 * are served alike on both sides. Input comes in through OnInputReceived and is merged until
 * LateUpdate, while the hero's damage reports go out as a remote call. The first OnEnable makes
 * the registrations that OnDestroy undoes.
 */
#include "netplay/NetworkCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/IMatchForNetplay.h"
#include "netplay/InputController.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerInputManager.h"

#include <algorithm>

namespace Vorn::Networking {

namespace {
// One distinct bit per replicated field, so that changes combine in one mask: energy and health
// together give 2 + 8 = 10. A setter and the table in Fields must name the same bit for a field.
constexpr std::uint64_t ControllerBit = 1;
constexpr std::uint64_t EnergyBit = 2;
constexpr std::uint64_t StaminaBit = 4;
constexpr std::uint64_t HealthBit = 8;
constexpr std::uint64_t HealthStateBit = 16;
constexpr std::uint64_t RevivedBit = 32;

// True when at least one bit is shared, so a flag made of several bits would count as set with
// just one of them present.
bool HasInput(PackedInput flags, PackedInput flag) {
    return (static_cast<std::uint16_t>(flags) & static_cast<std::uint16_t>(flag)) != 0;
}

} // namespace

// Id 0 stands for no controller; without that test, a record still waiting for one would match a
// character whose id is also 0. Characters being destroyed are passed over, so the result may be
// null although the record names a controller.
NetworkCharacter* NetworkCharacter::OfRecord(const IPlayerData* record) {
    if (record == nullptr || record->ControllerId() == 0) {
        return nullptr;
    }
    for (NetworkCharacter* character : NetworkCharacter::Spawned) {
        if (!character->IsBeingDestroyed() && character->ControllerID() == record->ControllerId()) {
            return character;
        }
    }
    return nullptr;
}
const Netcode::SyncClass& NetworkCharacter::Fields() {
    static const auto table =
        Netcode::SyncClass()
            .Field(&NetworkCharacter::m_ControllerId, ControllerBit, &NetworkCharacter::OnControllerChange)
            .Field(&NetworkCharacter::m_Energy, EnergyBit, &NetworkCharacter::OnEnergyChange)
            .Field(&NetworkCharacter::m_Stamina, StaminaBit, &NetworkCharacter::OnStaminaChange)
            .Field(&NetworkCharacter::m_health, HealthBit, &NetworkCharacter::OnHealthChange)
            .Field(&NetworkCharacter::m_healthState, HealthStateBit, &NetworkCharacter::OnHealthStateChange)
            .Field(&NetworkCharacter::m_IsBeingRevived, RevivedBit,
                   &NetworkCharacter::OnIsBeingRevivedChange);
    return table;
}

// The cached hero and record, the first-enable flag and the damage subscription are left out on
// purpose: the copy sits on another object and has to find its own hero and register itself.
NetworkCharacter& NetworkCharacter::operator=(const NetworkCharacter& other) {
    NetworkObject::operator=(other);
    m_ControllerEnabled = other.m_ControllerEnabled;
    m_ControllerId = other.m_ControllerId;
    m_Energy = other.m_Energy;
    m_Stamina = other.m_Stamina;
    m_health = other.m_health;
    m_healthState = other.m_healthState;
    m_IsBeingRevived = other.m_IsBeingRevived;
    m_energyUncompressed = other.m_energyUncompressed;
    m_staminaUncompressed = other.m_staminaUncompressed;
    m_healthUncompressed = other.m_healthUncompressed;
    m_healthStateCache = other.m_healthStateCache;
    HealthStateTimestamp = other.HealthStateTimestamp;
    IgnoreNetworkInput = other.IgnoreNetworkInput;
    return *this;
}

void NetworkCharacter::SetControllerID(std::uint8_t value) {
    if (value == m_ControllerId) {
        return;
    }
    SetSyncVar(m_ControllerId, value, ControllerBit, &NetworkCharacter::OnControllerChange);
    Engine::Debug::Guarded([this] { IMatchForNetplay::Get().RaiseOnControllerAssigned(*this); });
}

// The replicated byte changes only when the rounded value does, while the exact float keeps the
// fraction. From 50, setting 50.3 still rounds to 50, so nothing is sent or raised, yet 50.3 is
// remembered; setting 50.6 then stores 51 and raises a delta of 1. Small regeneration steps thus
// add up without traffic for each one.
void NetworkCharacter::SetByteValue(std::uint8_t& field, float& exact, float value, std::uint64_t bit,
                                    void (NetworkCharacter::*hook)(std::uint8_t), ByteRaise raise) {
    const float clamped = Engine::Mathf::Clamp(value, 0.0f, 100.0f);
    const auto rounded = static_cast<std::uint8_t>(Engine::Mathf::RoundToInt(clamped));
    if (rounded != field) {
        const int delta = static_cast<int>(rounded) - static_cast<int>(field);
        SetSyncVar(field, rounded, bit, hook);
        Engine::Debug::Guarded([&] { (IMatchForNetplay::Get().*raise)(*this, field, delta); });
    }
    exact = clamped;
}

void NetworkCharacter::SetEnergy(float value) {
    SetByteValue(m_Energy, m_energyUncompressed, value, EnergyBit, &NetworkCharacter::OnEnergyChange,
                 &IMatchForNetplay::RaiseOnEnergyChange);
}

void NetworkCharacter::SetStamina(float value) {
    SetByteValue(m_Stamina, m_staminaUncompressed, value, StaminaBit, &NetworkCharacter::OnStaminaChange,
                 &IMatchForNetplay::RaiseOnStaminaChange);
}

// The authority works with the exact value and a client sees the rounded copy: 99.6 on the server
// reads as 100 on a client.
float NetworkCharacter::Health() const {
    return isServer() ? m_healthUncompressed : static_cast<float>(m_health);
}

void NetworkCharacter::SetHealth(float value) {
    // A negative or huge health must not wrap around in the replicated copy.
    const float clamped = Engine::Mathf::Clamp(value, 0.0f, 65535.0f);
    const auto rounded = static_cast<std::uint16_t>(Engine::Mathf::RoundToInt(clamped));
    if (rounded != m_health) {
        const int delta = static_cast<int>(rounded) - static_cast<int>(m_health);
        SetSyncVar(m_health, rounded, HealthBit, &NetworkCharacter::OnHealthChange);
        Engine::Debug::Guarded([&] { IMatchForNetplay::Get().RaiseOnHealthChange(*this, m_health, delta); });
    }
    // Kept without the clamp, unlike energy and stamina: after SetHealth(-5) the replicated copy
    // is 0, while Health() on the server returns -5.
    m_healthUncompressed = value;
}

// The comparison uses the enum cache instead of the replicated byte, so the two must be written
// together, as here. The timestamp is this machine's own clock and is not replicated.
void NetworkCharacter::SetHealthState(HealthState state) {
    if (state == m_healthStateCache) {
        return;
    }
    m_healthStateCache = state;
    SetSyncVar(m_healthState, static_cast<std::uint8_t>(state), HealthStateBit,
               &NetworkCharacter::OnHealthStateChange);
    HealthStateTimestamp = Engine::Time::time();
    // Only an unconscious character can be in revival. Clearing the flag ahead of the raise below
    // means that health-state listeners already find it false.
    if (state != HealthState::Unconscious) {
        SetIsBeingRevived(false);
    }
    Engine::Debug::Guarded([&] { IMatchForNetplay::Get().RaiseOnHealthStateChange(*this, state); });
}

void NetworkCharacter::SetIsBeingRevived(bool value) {
    if (value == m_IsBeingRevived) {
        return;
    }
    SetSyncVar(m_IsBeingRevived, value, RevivedBit, &NetworkCharacter::OnIsBeingRevivedChange);
    Engine::Debug::Guarded([&] { IMatchForNetplay::Get().RaiseOnIsBeingRevivedChange(*this, value); });
}

void NetworkCharacter::SetControllerEnabled(bool value) {
    const bool was = m_ControllerEnabled;
    m_ControllerEnabled = value;
    // Acts only on the change from enabled to disabled. OnInputReceived ignores messages from then
    // on, so a button held at that moment would otherwise stay pressed on the hero.
    if (was && !value) {
        if (IHero* hero = Hero()) {
            hero->Input().ResetInput();
        }
    }
}

// Caches the result of the search, even a failed one: a hero added after a first empty search is
// not found. Only a hero that has been destroyed triggers a new search. The implementation must
// also be an Engine::Object, because heroLife_ is what shows that it is still alive; otherwise the
// result is null.
IHero* NetworkCharacter::Hero() {
    if (!fieldsInited || (m_Hero != nullptr && !heroLife_)) {
        m_Hero = gameObject()->GetComponent<IHero>();
        heroLife_ = dynamic_cast<Engine::Object*>(m_Hero);
        fieldsInited = true;
    }
    return heroLife_ ? m_Hero : nullptr;
}

// The cached record serves as long as its controller id equals this character's; after a
// reassignment the live records are searched again. Callers must expect null, for instance when
// the character arrives before its record.
IPlayerData* NetworkCharacter::Data() {
    if (!HasData()) {
        m_Data = nullptr;
    }
    if (m_Data != nullptr && m_Data->ControllerId() == m_ControllerId) {
        return m_Data;
    }
    for (IPlayerData* record : IMatchForNetplay::Get().Records()) {
        if (record != nullptr && record->ControllerId() == m_ControllerId) {
            m_Data = record;
            // The interface pointer cannot show that its object was destroyed, so the engine
            // object behind it is tracked as well. The flag notes whether there was such an object
            // at all.
            auto* object = dynamic_cast<Engine::Object*>(record);
            dataLife_ = object;
            dataIsObject_ = object != nullptr;
            break;
        }
    }
    return HasData() ? m_Data : nullptr;
}

bool NetworkCharacter::IsControlledLocally() {
    NetworkPlayer* local = NetworkPlayer::Local();
    IPlayerData* record = local != nullptr ? local->Data() : nullptr;
    return record != nullptr && record->ControllerId() == m_ControllerId;
}

std::uint16_t NetworkCharacter::Hitpoints() {
    IPlayerData* record = Data();
    return record != nullptr ? record->Hitpoints() : 0;
}

std::uint8_t NetworkCharacter::TeamID() {
    IPlayerData* record = Data();
    return record != nullptr ? record->TeamID() : 0;
}

bool NetworkCharacter::IsAI() {
    IPlayerData* record = Data();
    return record != nullptr && record->IsBot();
}

// Only the authority applies input. Several messages may arrive within one frame, so digital flags
// are merged while the movement is taken from the latest message.
void NetworkCharacter::OnInputReceived(InputController& controller) {
    if (!isServer() || !m_ControllerEnabled || IgnoreNetworkInput) {
        return;
    }
    if (!IMatchForNetplay::Get().HasSceneSettings()) {
        Engine::Debug::LogWarning("There is no Scene settings instance detected");
        return;
    }
    IHero* hero = Hero();
    if (hero == nullptr) {
        return;
    }
    const InputMessage& message = controller.Message;
    // If the first message has Jump and the second does not, the merged flags still contain Jump,
    // so a short tap is not lost.
    packedInputReceivedThisFrame = packedInputReceivedThisFrame | message.PackedDigital;
    const PackedInput joined = packedInputReceivedThisFrame;
    Input::InputState& input = hero->Input();
    input.Dive.Set(HasInput(joined, PackedInput::Dive));
    input.Jump.Set(HasInput(joined, PackedInput::Jump));
    input.Lift.Set(HasInput(joined, PackedInput::Lift));
    input.Hit.Set(HasInput(joined, PackedInput::Hit));
    input.Super.Set(HasInput(joined, PackedInput::Super));
    input.Aim.Set(HasInput(joined, PackedInput::AimByteXZ));
    input.move = message.move;
    // Without an aim flag the message carries no new aim, and the hero keeps its previous one.
    if (HasInput(joined, PackedInput::AimByteXZ) || HasInput(joined, PackedInput::AimShortXYZ)) {
        input.aim = message.aim;
    }
}

// Damage whose aggressor has no character or no record is not reported to anyone. The cast drops
// the fraction, so 12.7 is reported as 12, whereas SetHealth rounds.
void NetworkCharacter::OnDamageReceived(const DamageReport& damage) {
    NetworkCharacter* aggressorCharacter =
        damage.aggressor != nullptr ? damage.aggressor->Character() : nullptr;
    IPlayerData* aggressor = aggressorCharacter != nullptr ? aggressorCharacter->Data() : nullptr;
    if (aggressor == nullptr) {
        return;
    }
    // Whole hit points on the wire, never wrapped.
    const auto value = static_cast<std::uint16_t>(Engine::Mathf::Clamp(damage.value, 0.0f, 65535.0f));
    // A server that is also a client raises the events when its own remote call arrives; raising
    // them here too would report the hit twice.
    if (!isClient()) {
        RaiseDamageReceived(aggressor, Data(), value, damage.type, damage.flags);
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    // Order and types must match the parameters of RpcDamageReceivedNotification: a 32-bit net id,
    // a 16-bit value, then two bytes. Widening value on this side alone would shift everything
    // after it.
    Netcode::RemoteCalls::WriteArguments(*writer, aggressor->NetworkId(), value, damage.type, damage.flags);
    SendRpc("RpcDamageReceivedNotification", *writer, 1);
}

// The aggressor is null when a client cannot find the net id among its records, and the hit is
// then dropped. The victim may be null and is passed on as it is. A hit by the local player raises
// both events, the local one first.
void NetworkCharacter::RaiseDamageReceived(IPlayerData* aggressor, IPlayerData* victim, int value,
                                           std::uint8_t type, std::uint8_t flags) {
    if (aggressor == nullptr) {
        return;
    }
    if (NetworkCharacter* character = OfRecord(aggressor);
        character != nullptr && character->IsControlledLocally()) {
        Engine::Debug::Guarded([&] {
            IMatchForNetplay::Get().RaiseOnLocalPlayerTookDamage(aggressor, victim, value, type, flags);
        });
    }
    Engine::Debug::Guarded(
        [&] { IMatchForNetplay::Get().RaiseOnPlayerTookDamage(aggressor, victim, value, type, flags); });
}

void NetworkCharacter::CallRpcChatSay(const std::string& id) {
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, id);
    SendRpc("RpcChatSay", *writer, 0);
}

void NetworkCharacter::RpcDamageReceivedNotification(std::uint32_t aggressorNetId, std::uint16_t value,
                                                     std::uint8_t type, std::uint8_t flags) {
    RaiseDamageReceived(IMatchForNetplay::FindByNetId(aggressorNetId), Data(), value, type, flags);
}

void NetworkCharacter::RpcChatSay(std::string id) {
    SharedUtility::Tools::SafeInvoke(OnChatSaid, id);
}

// Change hooks: a client applies the received value through the setter; the authority already did.
void NetworkCharacter::OnControllerChange(std::uint8_t value) {
    // SetSyncVar also receives this hook, so the test keeps the authority from re-entering its own
    // setter. On a client the setter must still find the old value in the field, or it would see
    // no change and raise nothing. The hooks below follow the same pattern.
    if (!isServer()) {
        SetControllerID(value);
    }
}
void NetworkCharacter::OnEnergyChange(std::uint8_t value) {
    if (!isServer()) {
        SetEnergy(value);
    }
}
void NetworkCharacter::OnStaminaChange(std::uint8_t value) {
    if (!isServer()) {
        SetStamina(value);
    }
}
void NetworkCharacter::OnHealthChange(std::uint16_t value) {
    if (!isServer()) {
        SetHealth(value);
    }
}
void NetworkCharacter::OnHealthStateChange(std::uint8_t value) {
    if (!isServer()) {
        SetHealthState(static_cast<HealthState>(value));
    }
}
void NetworkCharacter::OnIsBeingRevivedChange(bool value) {
    if (!isServer()) {
        SetIsBeingRevived(value);
    }
}

void NetworkCharacter::Awake() {
    // The names must equal the strings given to SendRpc, or an incoming call would find no
    // handler.
    Netcode::RemoteCalls::RegisterRpc<NetworkCharacter>("RpcDamageReceivedNotification",
                                                        &NetworkCharacter::RpcDamageReceivedNotification);
    Netcode::RemoteCalls::RegisterRpc<NetworkCharacter>("RpcChatSay", &NetworkCharacter::RpcChatSay);
    NetworkObject::Awake();
}

void NetworkCharacter::OnEnable() {
    // Disabling and enabling the object again must not register it or subscribe to damage a second
    // time; the registrations last until OnDestroy.
    if (firstEnabled_) {
        return;
    }
    firstEnabled_ = true;
    ServerInputManager::Register(this);
    if (IHero* hero = Hero()) {
        hero->OnDamageReceived().Add(
            Engine::Action<const DamageReport&>::Bind<&NetworkCharacter::OnDamageReceived>(this));
        damageSubscribed_ = true;
    }
    // The setter reports only changes, so the starting state is announced here once.
    Engine::Debug::Guarded(
        [this] { IMatchForNetplay::Get().RaiseOnHealthStateChange(*this, m_healthStateCache); });
}

void NetworkCharacter::LateUpdate() {
    // Ends the merging of this frame's messages; without it a pressed button would stay set for
    // good.
    packedInputReceivedThisFrame = PackedInput::None;
}

void NetworkCharacter::OnDestroy() {
    NetworkObject::OnDestroy();
    // Looks for the hero only if the subscription was made.
    if (IHero* hero = damageSubscribed_ ? Hero() : nullptr) {
        hero->OnDamageReceived().Remove(
            Engine::Action<const DamageReport&>::Bind<&NetworkCharacter::OnDamageReceived>(this));
    }
    // Uses the cached record directly, since Data() could start a new search during teardown.
    if (IPlayerData* record = HasData() ? m_Data : nullptr) {
        record->SetCharacterDestroyTimestamp(Engine::Time::time());
    }
    ServerInputManager::Unregister(this);
}

} // namespace Vorn::Networking
