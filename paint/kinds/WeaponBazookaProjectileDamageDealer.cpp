/*
 * Applies one blast per projectile hit, centred on the hit point whatever was struck. OnReady
 * caches the owner's player record, which supplies the attack value that the distance multiplier
 * scales. Heroes and loose objects are handled in two passes that share the same explosion force,
 * but only heroes are filtered and take damage.
 */
#include "paint/kinds/WeaponBazookaProjectileDamageDealer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/WeaponTargets.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

void WeaponBazookaProjectileDamageDealer::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
        return;
    }
    PaintWeaponSettingsProvider<BazookaProjectileDamageSettings>::Awake();
}

void WeaponBazookaProjectileDamageDealer::OnReady() {
    PaintWeaponSettingsProvider<BazookaProjectileDamageSettings>::OnReady();
    playerData = WeaponTargets::OwnerRecord(weapon.Get());
}

void WeaponBazookaProjectileDamageDealer::OnProjectileHit(Projectile& /*projectile*/,
                                                          Engine::RaycastHit hit) {
    const BazookaProjectileDamageSettings& tuning = Settings();
    Character::Hero* owner = weapon ? weapon.Get()->Hero() : nullptr;
    // Team 0 switches the team filter below off, so without an owner each hero in reach is hit.
    const std::uint8_t team = owner != nullptr ? WeaponTargets::TeamOf(*owner) : 0;
    const float attack = WeaponTargets::AttackValue(playerData.Get());
    const Vector3 centre = hit.point;
    const float reach = tuning.explosionRadius.max;
    const float now = Engine::Time::time();
    const auto blow = [&](Engine::Rigidbody& rigid) {
        rigid.AddExplosionForce(tuning.explosionForce, centre, reach, UpwardsModifier,
                                Engine::ForceMode::Force);
    };
    // A copy, so the loop does not depend on the spawned list staying unchanged while heroes are
    // damaged.
    for (Character::Hero* hero : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        const Engine::Transform* pelvis = hero->Body.Pelvis.trans.Get();
        if (hero == owner || pelvis == nullptr || (team != 0 && WeaponTargets::TeamOf(*hero) == team)) {
            continue;
        }
        // The pelvis alone decides: a hero with only a hand inside the blast is spared, while one
        // whose pelvis is in reach has the force applied to each part that has a rigidbody.
        const float d = (pelvis->position() - centre).Magnitude();
        if (d > reach) {
            continue;
        }
        hero->Movement.DisableUntil(now + MovementLock);
        for (Character::BodyPart* part : hero->Body.All) {
            if (Engine::Rigidbody* rigid = part != nullptr ? part->rigid.Get() : nullptr) {
                blow(*rigid);
            }
        }
        const float span = tuning.explosionRadius.max - tuning.explosionRadius.min;
        // Runs from 0 at the inner radius or closer to 1 at the outer one: with radii 1 and 5, a
        // distance of 3 gives 0.5. Equal radii would divide by zero, so t stays 0 there and the
        // multiplier is the one for the inner end.
        const float t = span > 0.0f ? Engine::Mathf::Clamp01((d - tuning.explosionRadius.min) / span) : 0.0f;
        // Only the damage needs a status handler; the lock and the throw have already happened
        // without one.
        if (Character::StatusHandler* status = hero->Status()) {
            status->AddDamage(Character::DamageInfo(owner, Character::DamageType::PaintProjectile,
                                                    Character::DamageFlags::None,
                                                    tuning.damageMultiplier.Lerp(t) * attack));
        }
    }
    using Loose = PhysicsUtility::InteractableObject;
    // No distance, team or owner test is made here, so the reach handed to the explosion force is
    // the only limit.
    for (Loose* object : std::vector<Loose*>(Loose::SpawnedObjectsOnly.ItemsList)) {
        if (Engine::Rigidbody* rigid = object->rigid.Get()) {
            blow(*rigid);
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
