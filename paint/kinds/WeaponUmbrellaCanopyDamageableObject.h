#pragma once
// The umbrella canopy's hittable part, on the authority only: every hit from outside the hero's team
// wears the canopy's health down by the integer part of its damage, to 0 at most. It counts as part of its
// hero's body (the canopy sets its group id), so the hero's own shots pass it by.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/DamageableObject.h"

namespace Vorn::Gameplay::Weapons {

class UmbrellaPaintWeapon;

class WeaponUmbrellaCanopyDamageableObject : public PhysicsUtility::DamageableObject {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponUmbrellaCanopyDamageableObject")
public:
    WeaponUmbrellaCanopyDamageableObject& operator=(const WeaponUmbrellaCanopyDamageableObject& other);
    /// The health left after a hit of `damage`.
    static std::uint16_t HealthAfter(std::uint16_t health, float damage);

    /// Ignored before the weapon is ready and from the umbrella hero's own team (team 0 included).
    void ReceiveDamage(const Character::DamageInfo& info) override;

    Engine::Ref<UmbrellaPaintWeapon> umbrellaWeapon;

protected:
    /// Off the authority the component removes itself.
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
