/*
 * Applies the same hold, cooldown and ink checks as the single-barrel shooter, but swaps
 * originProvider before each shot. The barrel object supplies both the bit index and the origin,
 * so nothing here needs to know which side fired. Awake has to set the starting barrel before the
 * first update, because the swap works from the current one. The results go into the message of
 * the shared assault status.
 */
#include "paint/kinds/DualUziPaintWeaponProjectileShooter.h"

#include "engine/core/Time.h"
#include "paint/kinds/Trigger.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

namespace Vorn::Gameplay::Weapons {

// originProvider and paintWeapon are left out because Awake fills them.
const Engine::FieldTable& DualUziPaintWeaponProjectileShooter::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<DualUziSettings>::DesignerFields())
            .Field("status", &DualUziPaintWeaponProjectileShooter::status)
            .Field("leftOriginProvider", &DualUziPaintWeaponProjectileShooter::leftOriginProvider)
            .Field("rightOriginProvider", &DualUziPaintWeaponProjectileShooter::rightOriginProvider);
    return table;
}

// Copies just the designer references; the current barrel, the cooldown and the paint weapon stay
// the target's own.
DualUziPaintWeaponProjectileShooter&
DualUziPaintWeaponProjectileShooter::operator=(const DualUziPaintWeaponProjectileShooter& other) {
    PaintWeaponSettingsProvider<DualUziSettings>::operator=(other);
    status = other.status;
    leftOriginProvider = other.leftOriginProvider;
    rightOriginProvider = other.rightOriginProvider;
    return *this;
}

void DualUziPaintWeaponProjectileShooter::Awake() {
    PaintWeaponSettingsProvider<DualUziSettings>::Awake();
    // Found among the parents instead of being set by a designer, so it can be null; OnUpdate then
    // does not fire.
    paintWeapon = GetComponentInParent<PaintWeapon>();
    // Starting on the left makes the first swap land on the right.
    originProvider = leftOriginProvider;
}

void DualUziPaintWeaponProjectileShooter::OnReady() {
    PaintWeaponSettingsProvider<DualUziSettings>::OnReady();
    if (!Trigger::OnAuthority(weapon.Get())) {
        Destroy();
    }
}

void DualUziPaintWeaponProjectileShooter::OnUpdate() {
    WeaponAssaultStatus* shots = status.Get();
    if (shots == nullptr) {
        return;
    }
    AssaultWeaponStatusMessage& message = shots->MessageToSend;
    if (weapon == nullptr || weapon->State() != Weapon::Active) {
        message.UnsetAllBits();
        return;
    }
    const float now = Engine::Time::time();
    PaintWeapon* ink = paintWeapon.Get();
    const DualUziSettings& tuning = Settings();
    if (Trigger::Held(weapon.Get()) && now > nextShootTime && ink != nullptr &&
        ink->Ink() > tuning.inkConsumptionPerShoot) {
        // Left gives right, and anything else gives left, so shots go right, left, right. The swap
        // comes before the shot so that originProvider still names the barrel that fired when its
        // bit is cleared later.
        originProvider =
            originProvider.Get() == leftOriginProvider.Get() ? rightOriginProvider : leftOriginProvider;
        ink->SetInk(ink->Ink() - tuning.inkConsumptionPerShoot);
        // The bit index comes from the barrel, so without one neither the bit nor the origin is
        // written.
        if (const WeaponProjectileOriginProvider* barrel = originProvider.Get()) {
            message.SetWeaponBit(barrel->weaponIndex);
            message.origin = barrel->GetTransformOriginPosition();
        }
        nextShootTime = now + tuning.shootInterval;
        // Returning here keeps the new bit up until the next update.
        return;
    }
    // Reached when the trigger is up, the cooldown runs or the ink is too low. No swap has
    // happened since the last shot, so this is that shot's bit.
    if (const WeaponProjectileOriginProvider* barrel = originProvider.Get()) {
        message.UnsetWeaponBit(barrel->weaponIndex);
    }
}

} // namespace Vorn::Gameplay::Weapons
