#pragma once
// The base of a weapon's plain feature components (shooters, aim, ink, effects...). A controller below a
// weapon's object in its template is the weapon's from the weapon's creation; one added later joins
// through Weapon::AddController. Every hook is empty but OnReady, which hears the current state.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "paint/weapons/IWeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponController : public Engine::Behaviour, public IWeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponController")
public:
    using Engine::Object::Destroy;

    int Order() const override { return 0; }
    Weapon* GetWeapon() const override { return weapon.Get(); }
    void SetWeapon(Weapon* value) override { weapon = value; }
    /// Calls OnWeaponStateChange with the weapon's state.
    void OnReady() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnWeaponStateChange(std::uint16_t /*newState*/) override {}
    void OnWeaponDestroy() override {}
    /// Leaves a live weapon, then destroys this component.
    void Destroy() override;

    Engine::Ref<Weapon> weapon;

protected:
    /// Leaves a live weapon (again, after Destroy: the weapon hears the removal twice).
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay::Weapons
