/*
 * Turns a press into a placed turret and charges energy only when one was placed. Update asks
 * TrySpawn, which counts the player's running turrets, walks a fixed list of points around the
 * hero until one is free and has ground below, and then either reuses an idle turret or creates
 * and spawns a new one. Ownership runs through the net id of the player's record, the key both for
 * counting turrets and for finding one to reuse. The tuning and the energy consumer come from
 * StartUp, so both must exist before a press is let through.
 */
#include "supers/turret/TurretGun.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/turret/TurretGunController.h"

#include <optional>

namespace Vorn::Gameplay::Super {

// Props is copied along with the template, so a copy has usable tuning even before its own StartUp
// reads it again.
TurretGun& TurretGun::operator=(const TurretGun& other) {
    SuperpowerBase::operator=(other);
    controllerPrefab = other.controllerPrefab;
    Props = other.Props;
    return *this;
}

const Engine::FieldTable& TurretGun::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("controllerPrefab", &TurretGun::controllerPrefab);
    return table;
}

// The properties depend on the configuration the base start waits for, and OnReady goes last so
// that a ready Super has its consumer.
Engine::Routine TurretGun::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<TurretGunProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    OnReady();
}

void TurretGun::Update() {
    // The order matters: TrySpawn runs only if the press is allowed, and Consume only if a turret
    // was placed, so a failed placement costs nothing.
    if (PressAllowsUse() && TrySpawn()) {
        GetEnergyConsumer()->Consume();
    }
}

// Any missing link, from hero to character to record, gives 0, which TrySpawn treats as no owner.
std::uint32_t TurretGun::OwnerRecordNetId() {
    Character::Hero* owner = Hero();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    return record != nullptr ? record->NetworkId() : 0;
}

bool TurretGun::TrySpawn() {
    Character::Hero* owner = Hero();
    const std::uint32_t recordId = OwnerRecordNetId();
    // An id of 0 must stop here; otherwise turrets without an owner would match it in the loops
    // below and be counted or reused.
    if (owner == nullptr || recordId == 0) {
        return false;
    }
    int running = 0;
    for (const TurretGunController* turret : TurretGunController::Spawned) {
        // Starting and Disabling turrets still count as running; only Idle ones are free for
        // reuse.
        if (turret->State() != TurretState::Idle && turret->PlayerNetId() == recordId) {
            ++running;
        }
    }
    // The limit is a float and compared as it is. With a limit of 2, one running turret allows
    // another and two refuse it; a limit of 1.5 also lets a second one through.
    if (Props.maxTurretCount <= static_cast<float>(running)) {
        return false;
    }
    const std::optional<Character::HeroRenderBones> bones = Character::HeroRenderBones::Of(*owner);
    const Engine::Transform* breast = bones ? (*bones)[Character::HeroRenderBones::Breast] : nullptr;
    if (breast == nullptr) {
        // Without render bones the offsets are taken from the hero's root, so the points start
        // lower.
        breast = owner->transform();
    }
    // Movable bodies block a spot but do not count as ground, so a turret isn't set on something
    // that can be moved from under it.
    const std::int32_t blockers = Engine::LayerMask::GetMask({"Dynamic", "Environment"});
    const std::int32_t ground = Engine::LayerMask::GetMask({"Environment"});
    // The first point that passes both tests wins, so the order of the table is the order of
    // preference, front before back before sides.
    for (const Engine::Vector3& offset : TrySpawnPoints) {
        const Engine::Vector3 point = breast->TransformPoint(offset);
        if (!Engine::Physics::OverlapSphere(point, 0.5f, blockers).empty()) {
            continue;
        }
        Engine::RaycastHit hit;
        // The point is at breast height, so the ray looks up to 2 units down for a floor. A spot
        // over a ledge finds none and the next offset is tried.
        if (!Engine::Physics::Raycast(point, Engine::Vector3::down, hit, 2.0f, ground)) {
            continue;
        }
        // The right-hand factor applies first: a random turn about the turret's own up axis, then
        // the tilt that brings that axis onto the ground normal.
        const Engine::Quaternion rotation =
            Engine::Quaternion::FromToRotation(Engine::Vector3::up, hit.normal) *
            Engine::Quaternion::AngleAxis(Engine::Random::Range(0.0f, 360.0f), Engine::Vector3::up);
        TurretGunController* turret = nullptr;
        // Any idle turret of this player will do; SendBegin moves it to the new spot.
        for (TurretGunController* candidate : TurretGunController::Spawned) {
            if (candidate->PlayerNetId() == recordId && candidate->State() == TurretState::Idle) {
                turret = candidate;
                break;
            }
        }
        if (turret == nullptr) {
            if (controllerPrefab == nullptr) {
                Engine::Debug::LogError(gameObject()->name() + ": no controllerPrefab; no turret is placed");
                return false;
            }
            Engine::GameObject* original = controllerPrefab->gameObject();
            // Made inactive so that its creation runs once the owner is set.
            const bool wasActive = original->activeSelf();
            original->SetActive(false);
            Engine::GameObject* copy = Engine::Instantiate(original, hit.point, rotation);
            // The template is shared, so its own active state is put back once the copy exists.
            original->SetActive(wasActive);
            copy->SetName(original->name());
            turret = copy->GetComponent<TurretGunController>();
            // The owner is set before waking and spawning, so the spawned turret already carries
            // it when Begin looks for its manager.
            turret->SetPlayerNetId(recordId);
            copy->SetActive(true);
            if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
                server->Spawn(copy);
            }
        }
        // New and reused turrets both start here, so the full reset in Begin covers either.
        turret->SendBegin(hit.point, rotation);
        return true;
    }
    return false;
}

} // namespace Vorn::Gameplay::Super
