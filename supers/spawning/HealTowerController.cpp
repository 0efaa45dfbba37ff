#include "supers/spawning/HealTowerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/BodyParts.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/spawning/HealTower.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Super {
namespace {

constexpr float FullHealth = 100.0f;

Character::Hero* HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

} // namespace

const Netcode::SyncClass& HealTowerController::Fields() {
    static const auto table =
        Netcode::SyncClass()
            .Packed(&HealTowerController::playerNetId, PlayerNetIdBit)
            .Field(&HealTowerController::m_isActive, IsActiveBit, &HealTowerController::OnIsActiveChange)
            .Field(&HealTowerController::m_health, HealthBit, &HealTowerController::OnHealthChange);
    return table;
}

const Engine::FieldTable& HealTowerController::DesignerFields() {
    static const auto table = Engine::FieldTable();
    return table;
}

HealTowerController& HealTowerController::operator=(const HealTowerController& other) {
    NetworkObject::operator=(other);
    playerNetId = other.playerNetId;
    return *this;
}

void HealTowerController::Awake() {
    Netcode::RemoteCalls::RegisterRpc<HealTowerController>("RpcBegin", &HealTowerController::RpcBegin);
    Netcode::RemoteCalls::RegisterRpc<HealTowerController>("RpcHeal", &HealTowerController::RpcHeal);
    Netcode::RemoteCalls::RegisterRpc<HealTowerController>("RpcDamageReceivedFX",
                                                           &HealTowerController::RpcDamageReceivedFX);
    NetworkObject::Awake();
    Engine::Transform* self = transform();
    childTransform = self->childCount() > 0 ? self->GetChild(0) : nullptr;
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        colliders.emplace_back(collider);
    }
    ApplyColliders();
    if (Engine::Transform* body = childTransform.Get(); body != nullptr && !m_isActive) {
        body->gameObject()->SetActive(false);
    }
}

template <class... Args>
bool HealTowerController::SendEffect(std::string_view rpc, int channel, const Args&... args) {
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, args...);
    SendRpc(rpc, *writer, channel);
    return !Netcode::NetworkClient::active();
}

PlayerData* HealTowerController::Owner() const {
    return PlayerData::Find(playerNetId);
}

HealTower* HealTowerController::Manager() {
    if (HealTower* cached = m_manager.Get()) {
        return cached;
    }
    Character::Hero* hero = HeroOf(Owner());
    const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    m_manager = status != nullptr ? dynamic_cast<HealTower*>(status->superpower.Get()) : nullptr;
    return m_manager.Get();
}

void HealTowerController::SetPlayerNetId(std::uint32_t value) {
    SetSyncVar<HealTowerController>(playerNetId, value, PlayerNetIdBit);
    m_manager = nullptr;
}

void HealTowerController::Begin(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    PlayerData* owner = Owner();
    HealTower* manager = Manager();
    if (owner == nullptr || manager == nullptr) {
        // Towers are placed by their owner's Super; without it the tower keeps its defaults.
        if (!ownerMissingLogged_) {
            ownerMissingLogged_ = true;
            Engine::Debug::LogError(gameObject()->name() + ": no owner record or heal tower Super for " +
                                    std::to_string(playerNetId) + "; the defaults apply");
        }
    } else {
        Props = manager->Props;
        if (Character::Hero* hero = HeroOf(owner)) {
            friendlyTeamId = Character::BodyParts::TeamOf(*hero);
        } else {
            friendlyTeamId = owner->TeamID();
        }
    }
    if (Netcode::NetworkServer::active()) {
        SetHealth(FullHealth);
        SetIsActive(true);
    }
}

void HealTowerController::Update() {
    if (!Netcode::NetworkServer::active() || !m_isActive) {
        return;
    }
    const float now = Engine::Time::time();
    if (now > nextHealTime) {
        nextHealTime = now + Props.healRate;
        if (SendEffect("RpcHeal", 1)) {
            Heal();
        }
    }
    SetHealth(Health() - Engine::Time::deltaTime() * FullHealth / Props.maxLifetime);
    if (Health() <= 0.0f) {
        SetHealth(0.0f);
        SetIsActive(false);
    }
}

void HealTowerController::Heal() {
    ++healRuns_;
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    const Engine::Vector3 origin = transform()->position();
    const float reachSqr = Props.maxRadius * Props.maxRadius;
    for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
        if (record->TeamID() != friendlyTeamId) {
            continue;
        }
        Networking::NetworkCharacter* character = record->Character();
        Character::Hero* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
        const Engine::Transform* pelvis = hero != nullptr ? hero->Body.Pelvis.trans.Get() : nullptr;
        if (pelvis == nullptr) {
            continue;
        }
        const Engine::Vector3 at = pelvis->position();
        const float dx = at.x - origin.x;
        const float dz = at.z - origin.z;
        if (dx * dx + dz * dz > reachSqr) {
            continue;
        }
        const float hitpoints = record->Hitpoints();
        character->SetHealth(std::clamp(character->Health() + Props.healValue * hitpoints, 0.0f, hitpoints));
    }
}

void HealTowerController::ReceiveDamage(const Character::DamageInfo& info) {
    if (!Netcode::NetworkServer::active() || !m_isActive) {
        return;
    }
    Character::Hero* aggressor = info.aggressor.Get();
    if (aggressor == nullptr || Character::BodyParts::TeamOf(*aggressor) == friendlyTeamId) {
        return;
    }
    Networking::NetworkCharacter* character = aggressor->Character();
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    if (record == nullptr) {
        return;
    }
    SetHealth(Health() - record->AttackValue * Props.damageMultiplier);
    const std::uint8_t controllerId = record->ControllerID();
    if (SendEffect("RpcDamageReceivedFX", 1, controllerId)) {
        DamageReceivedFX(controllerId);
    }
}

void HealTowerController::DamageReceivedFX(std::uint8_t) {
    // The hit's shake, flash and sound belong to the tower's presentation; a headless server has none.
}

void HealTowerController::RpcBegin(Engine::Vector3 position, Engine::Quaternion rotation) {
    Begin(position, rotation);
}

void HealTowerController::RpcHeal() {
    Heal();
}

void HealTowerController::RpcDamageReceivedFX(std::uint8_t aggressorControllerId) {
    DamageReceivedFX(aggressorControllerId);
}

void HealTowerController::SetHealth(float value) {
    m_healthUncompressed = value;
    const float rounded = std::nearbyint(std::clamp(value, 0.0f, 255.0f));
    const auto health = static_cast<std::uint8_t>(rounded);
    if (health == m_health) {
        return;
    }
    SetSyncVar(m_health, health, HealthBit, &HealTowerController::OnHealthChange);
    if (Netcode::NetworkServer::active() && value <= 0.0f) {
        SetIsActive(false);
    }
}

void HealTowerController::SetIsActive(bool value) {
    if (value == m_isActive) {
        return;
    }
    SetSyncVar(m_isActive, value, IsActiveBit, &HealTowerController::OnIsActiveChange);
    if (!Netcode::NetworkServer::IsHeadless()) {
        if (Engine::Transform* body = childTransform.Get()) {
            body->gameObject()->SetActive(value);
        }
    }
    ApplyColliders();
}

void HealTowerController::ApplyColliders() {
    for (const Engine::Ref<Engine::Collider>& each : colliders) {
        if (Engine::Collider* collider = each.Get()) {
            collider->SetEnabled(m_isActive);
        }
    }
}

void HealTowerController::OnIsActiveChange(bool value) {
    if (!Netcode::NetworkServer::active()) {
        SetIsActive(value);
    }
}

void HealTowerController::OnHealthChange(std::uint8_t value) {
    if (!Netcode::NetworkServer::active()) {
        SetHealth(value);
    }
}

} // namespace Vorn::Gameplay::Super
