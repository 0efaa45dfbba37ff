/*
 * Each update turns the held trigger, the cooldown and the ink into one weapon bit and an origin
 * in the status's outgoing message. The bit stays up from the update that fires until a later one
 * clears it, and nextShootTime spaces the shots. OnReady destroys the component unless its weapon
 * runs on the server, so ink is spent in one place. DesignerFields and operator= name the same
 * four fields and must be kept in step.
 */
#include "paint/kinds/AssaultPaintWeaponProjectileShooter.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "paint/kinds/Trigger.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

namespace Vorn::Gameplay::Weapons {

// The table is built on the first call and extends the settings provider's. nextShootTime is
// run-time state and is not listed.
const Engine::FieldTable& AssaultPaintWeaponProjectileShooter::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<AssaultSettings>::DesignerFields())
            .Field("paintWeapon", &AssaultPaintWeaponProjectileShooter::paintWeapon)
            .Field("status", &AssaultPaintWeaponProjectileShooter::status)
            .Field("originProvider", &AssaultPaintWeaponProjectileShooter::originProvider)
            .Field("weaponIndex", &AssaultPaintWeaponProjectileShooter::weaponIndex);
    return table;
}

// nextShootTime is not copied, so the target keeps its own cooldown.
AssaultPaintWeaponProjectileShooter&
AssaultPaintWeaponProjectileShooter::operator=(const AssaultPaintWeaponProjectileShooter& other) {
    PaintWeaponSettingsProvider<AssaultSettings>::operator=(other);
    paintWeapon = other.paintWeapon;
    status = other.status;
    originProvider = other.originProvider;
    weaponIndex = other.weaponIndex;
    return *this;
}

void AssaultPaintWeaponProjectileShooter::OnReady() {
    PaintWeaponSettingsProvider<AssaultSettings>::OnReady();
    // A missing weapon also counts as not being on the authority, so the component goes then too.
    if (!Trigger::OnAuthority(weapon.Get())) {
        Destroy();
    }
}

void AssaultPaintWeaponProjectileShooter::OnUpdate() {
    WeaponAssaultStatus* shots = status.Get();
    if (shots == nullptr) {
        return;
    }
    AssaultWeaponStatusMessage& message = shots->MessageToSend;
    if (weapon == nullptr || weapon->State() != Weapon::Active) {
        // This clears the bits of every barrel, not just this one's.
        message.UnsetAllBits();
        return;
    }
    const float now = Engine::Time::time();
    PaintWeapon* ink = paintWeapon.Get();
    const AssaultSettings& tuning = Settings();
    // Both comparisons are strict: with a cost of 5, ink of 5 does not fire, while 6 fires and
    // leaves 1.
    if (Trigger::Held(weapon.Get()) && now > nextShootTime && ink != nullptr &&
        ink->Ink() > tuning.inkConsumptionPerShoot) {
        ink->SetInk(ink->Ink() - tuning.inkConsumptionPerShoot);
        message.SetWeaponBit(WeaponIndex());
        if (const WeaponProjectileOriginProvider* muzzle = originProvider.Get()) {
            message.origin = muzzle->GetTransformOriginPosition();
        }
        // Counted from this update, not from the previous due time, so a late frame delays later
        // shots instead of causing a burst.
        nextShootTime = now + tuning.shootInterval;
        // Falling through would clear the bit just set.
        return;
    }
    message.UnsetWeaponBit(WeaponIndex());
}

} // namespace Vorn::Gameplay::Weapons
