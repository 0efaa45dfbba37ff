/*
 * Resolves a bullet's impact by looking the touched transform up in the registries of spawned
 * objects. OnReady caches the owner's body group and player record, which OnProjectileHit uses to
 * leave out the shooter's own parts and to scale the damage. A transform that is not registered
 * leads to HitSwimmers, a body part is dealt with completely in its own branch, and what remains
 * is pushed and, if damageable, hurt first.
 */
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/DamageableObject.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;
using Interactable = PhysicsUtility::InteractableObject;

namespace {

// The impulse has the size of `force` whatever the distance: an offset of (0, 0, 2) with force 6
// gives (0, 0, 6). The negated comparison also turns away NaN, and a zero offset has no direction
// to push in.
void Push(Interactable& object, const Vector3& from, float force) {
    Engine::Rigidbody* rigid = object.rigid.Get();
    if (rigid == nullptr || !(force > 0.0f)) {
        return;
    }
    const Vector3 offset = object.transform()->position() - from;
    const float length = offset.Magnitude();
    if (length > 0.0f) {
        rigid->AddForce(offset * (force / length), Engine::ForceMode::Impulse);
    }
}

// Decides about the push only: OnProjectileHit has already dealt the damage when it asks.
bool IsOrgan(PhysicsUtility::BodyOrgan organ) {
    return organ != PhysicsUtility::BodyOrgan::None && organ != PhysicsUtility::BodyOrgan::Empty;
}

} // namespace

void WeaponAssaultProjectileDamageDealer::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
        return;
    }
    PaintWeaponSettingsProvider<AssaultProjectileDamageSettings>::Awake();
}

void WeaponAssaultProjectileDamageDealer::OnReady() {
    PaintWeaponSettingsProvider<AssaultProjectileDamageSettings>::OnReady();
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    // Cached so that a hit can recognise the shooter's own parts by comparing group ids.
    heroBodyGroupId = hero != nullptr ? WeaponTargets::BodyGroupId(*hero) : 0;
    playerData = WeaponTargets::OwnerRecord(weapon.Get());
}

// The value applies in full anywhere inside the radius, with no falloff. Swimming is a state of
// the weapon, so the loop goes over weapons and reaches the heroes through them.
void WeaponAssaultProjectileDamageDealer::HitSwimmers(const Vector3& point, float value) {
    Character::Hero* owner = weapon ? weapon.Get()->Hero() : nullptr;
    if (owner == nullptr) {
        return;
    }
    const std::uint8_t team = WeaponTargets::TeamOf(*owner);
    const float radius = Settings().swimmingSplatDamageRadius;
    // Loops over a copy, so a weapon joining or leaving the list because of the damage cannot
    // invalidate the iteration.
    for (Weapon* other : std::vector<Weapon*>(Weapon::Spawned)) {
        Character::Hero* swimmer =
            other != nullptr && other->State() == PaintWeapon::Swim ? other->Hero() : nullptr;
        if (swimmer == nullptr || WeaponTargets::TeamOf(*swimmer) == team) {
            continue;
        }
        const std::optional<Vector3> breast = swimmer->BreastPosition();
        Character::StatusHandler* status = swimmer->Status();
        // Compares squares to save a root. The test is strict, so a radius of 0 hurts nobody.
        if (breast && status != nullptr && (*breast - point).SqrMagnitude() < radius * radius) {
            status->AddDamage(Character::DamageInfo(owner, Character::DamageType::PaintProjectile,
                                                    Character::DamageFlags::None, value));
        }
    }
}

void WeaponAssaultProjectileDamageDealer::OnProjectileHit(Projectile& /*projectile*/,
                                                          Engine::RaycastHit hit) {
    const AssaultProjectileDamageSettings& tuning = Settings();
    Character::Hero* owner = weapon ? weapon.Get()->Hero() : nullptr;
    const float attack = WeaponTargets::AttackValue(playerData.Get());
    // The collider's own object first: a part carried on another body (the umbrella's canopy on the held
    // weapon) is the thing hit, not the body it rides on.
    Engine::Transform* touched = hit.collider != nullptr ? hit.collider->transform() : hit.transform();
    Interactable* object = Interactable::Spawned.Find(touched);
    // The second lookup serves colliders whose own transform is not registered while the body they
    // belong to is. `touched` moves along with it because the lookups further down must use the
    // same transform.
    if (object == nullptr && touched != hit.transform()) {
        touched = hit.transform();
        object = Interactable::Spawned.Find(touched);
    }
    if (object == nullptr) {
        HitSwimmers(hit.point, attack * tuning.bodyDamageMultiplier);
        return;
    }
    // Multipliers closer than the margin count as equal, so no head hit is flagged: with a body
    // multiplier of 1.0, a head multiplier of 1.0005 stays an ordinary hit and 1.5 makes a
    // headshot.
    const bool headKind = tuning.headshotDamageMultiplier > tuning.bodyDamageMultiplier + HeadshotMargin;
    const auto damageFor = [&](PhysicsUtility::BodyOrgan organ) {
        const bool headshot = headKind && organ == PhysicsUtility::BodyOrgan::Head;
        return Character::DamageInfo(
            owner, Character::DamageType::PaintProjectile,
            headshot ? Character::DamageFlags::Headshot : Character::DamageFlags::None,
            attack * (headshot ? tuning.headshotDamageMultiplier : tuning.bodyDamageMultiplier));
    };
    if (Character::BodyPartController* part = Character::BodyPartController::Spawned.Find(touched)) {
        // The shooter's own parts take neither damage nor a push.
        if (part->groupId == heroBodyGroupId) {
            return;
        }
        part->ReceiveDamage(damageFor(part->Organ()));
        const Character::Hero* victim = part->hero.Get();
        if (!IsOrgan(part->Organ()) || victim == nullptr) {
            return;
        }
        // Read after ReceiveDamage, so a change of state that the damage makes at once already
        // selects the force below. A victim without a status handler counts as Dead.
        const Character::StatusHandler* status = victim->Status();
        const Character::HealthState state =
            status != nullptr ? status->GetHealthState() : Character::HealthState::Dead;
        // Any state other than these two gives 0, which Push ignores.
        const float force = state == Character::HealthState::Healthy       ? tuning.consciousHeroImpactForce
                            : state == Character::HealthState::Unconscious ? tuning.unconsciousHeroImpactForce
                                                                           : 0.0f;
        Push(*part, hit.point, force);
        return;
    }
    // Damage is optional here: an object that is only registered as interactable still gets the
    // push below.
    if (PhysicsUtility::DamageableObject* damageable =
            PhysicsUtility::DamageableObject::Spawned.Find(touched)) {
        damageable->ReceiveDamage(damageFor(damageable->Organ()));
    }
    Push(*object, hit.point, tuning.objectImpactForce);
}

} // namespace Vorn::Gameplay::Weapons
