/*
 * Tells physics to ignore contact between hero organs and weapon colliders, pair by pair: two
 * organs and three colliders make six calls. Awake makes the first attempt and OnReady the second,
 * with applied_ ensuring that only one of them does the work.
 */
#include "paint/kinds/WeaponSetUpIgnoreColliders.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "hero/Hero.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponSetUpIgnoreColliders::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("colliders", &WeaponSetUpIgnoreColliders::colliders)
                                  .Field("ignoreBodyOrgans", &WeaponSetUpIgnoreColliders::ignoreBodyOrgans);
    return table;
}

void WeaponSetUpIgnoreColliders::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
        return;
    }
    Character::Hero* hero = GetComponentInParent<Character::Hero>(true);
    // An unbuilt body has no organs to offer yet, so applied_ stays false and OnReady takes over.
    if (hero != nullptr && hero->Body.IsBuilt()) {
        IgnoreContacts(*hero);
        applied_ = true;
    }
}

void WeaponSetUpIgnoreColliders::OnReady() {
    WeaponController::OnReady();
    Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    if (!applied_ && hero != nullptr) {
        IgnoreContacts(*hero);
        // Set even if some organs were missing: those are logged once and not tried again.
        applied_ = true;
    }
}

void WeaponSetUpIgnoreColliders::IgnoreContacts(Character::Hero& hero) {
    for (const PhysicsUtility::SingleBodyOrgan organ : ignoreBodyOrgans) {
        Character::BodyPart* part = WeaponJoints::BodyPartOf(&hero, organ);
        // A missing organ, or one without a collider, costs only its own pairs; the loop goes on
        // to the rest.
        if (part == nullptr) {
            Engine::Debug::LogError("Unable to get body organ: " + WeaponJoints::OrganName(organ));
            continue;
        }
        if (part->coll == nullptr) {
            Engine::Debug::LogError("Body organ has no collider: " + WeaponJoints::OrganName(organ));
            continue;
        }
        for (const auto& entry : colliders) {
            // Empty entries in the collider list are skipped without a log line, unlike missing
            // organs.
            if (Engine::Collider* collider = entry.Get()) {
                Engine::Physics::IgnoreCollision(part->coll.Get(), collider);
            }
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
