/*
 * Applies a projectile hit to a teammate according to that hero's health state. The owner's body
 * group and team are cached when the component gets ready, then compared with those of the body
 * part that was hit. Healthy mates gain health and ink, unconscious ones a later revive deadline,
 * and dead ones nothing.
 */
#include "paint/weapons/WeaponProjectileTeammateHealer.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay::Weapons {

namespace {

// Zero and negative tunings switch their effect off, so a negative value can't drain health or
// ink.
bool HealCounts(float value) {
    return value > std::numeric_limits<float>::min();
}

} // namespace

void WeaponProjectileTeammateHealer::Awake() {
    // Off the authority the component removes itself and skips the base set-up.
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
        return;
    }
    PaintWeaponSettingsProvider<ProjectileHealerSettings>::Awake();
}

void WeaponProjectileTeammateHealer::OnReady() {
    PaintWeaponSettingsProvider<ProjectileHealerSettings>::OnReady();
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    heroBodyGroupId = hero != nullptr ? WeaponTargets::BodyGroupId(*hero) : 0;
    teamId = hero != nullptr ? WeaponTargets::TeamOf(*hero) : 0;
}

void WeaponProjectileTeammateHealer::OnProjectileHit(Projectile& /*projectile*/, Engine::RaycastHit hit) {
    const Character::BodyPartController* part = Character::BodyPartController::Spawned.Find(hit.transform());
    Character::Hero* mate = part != nullptr ? part->hero.Get() : nullptr;
    // The body group check excludes the shooter's own body, which would otherwise pass the team
    // check.
    if (mate == nullptr || part->groupId == heroBodyGroupId || WeaponTargets::TeamOf(*mate) != teamId) {
        return;
    }
    Character::StatusHandler* status = mate->Status();
    if (status == nullptr) {
        return;
    }
    const ProjectileHealerSettings& tuning = Settings();
    switch (status->GetHealthState()) {
    case Character::HealthState::Healthy: {
        if (HealCounts(tuning.healPercentagePerHit)) {
            const float most = static_cast<float>(status->maxHealth);
            // The tuning is a fraction of maximum health: 0.1 with a maximum of 100 adds 10, and a
            // mate at 95 stops at 100.
            status->SetHealth(
                Engine::Mathf::Clamp(status->Health() + tuning.healPercentagePerHit * most, 0.0f, most));
        }
        auto* paint = dynamic_cast<PaintWeapon*>(status->weapon.Get());
        if (HealCounts(tuning.inkRefillPerHit) && paint != nullptr) {
            paint->SetInk(paint->Ink() + tuning.inkRefillPerHit);
        }
        break;
    }
    case Character::HealthState::Unconscious:
        if (HealCounts(tuning.prolongReviveDurationPerHit)) {
            // Hits don't add up; each one moves the deadline to at least now plus the duration. At
            // time 10 with 1.5, a deadline of 11 becomes 11.5, while one of 12 stays.
            status->beingRevivedByTeammateUntil =
                std::max(status->beingRevivedByTeammateUntil,
                         Engine::Time::time() + tuning.prolongReviveDurationPerHit);
        }
        break;
    case Character::HealthState::Dead:
        break;
    }
}

} // namespace Vorn::Gameplay::Weapons
