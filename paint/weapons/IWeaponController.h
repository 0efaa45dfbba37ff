#pragma once
// What a weapon asks of each of its feature components, plain and networked alike. The weapon calls them
// on the main thread, lowest Order first; an exception thrown by one is logged and the others still run.

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class Weapon;

class IWeaponController {
public:
    virtual ~IWeaponController() = default;

    virtual int Order() const = 0;
    virtual Weapon* GetWeapon() const = 0;
    virtual void SetWeapon(Weapon* weapon) = 0;
    /// Once, when the weapon has finished its start-up (at once for one joining a ready weapon).
    virtual void OnReady() = 0;
    /// Each frame while the weapon is ready.
    virtual void OnUpdate() = 0;
    /// Each physics step while the weapon is ready.
    virtual void OnFixedUpdate() = 0;
    /// After every actual change of the weapon's state, with the new state.
    virtual void OnWeaponStateChange(std::uint16_t newState) = 0;
    /// When the weapon object is destroyed.
    virtual void OnWeaponDestroy() = 0;
    /// Leaves the weapon and destroys the component.
    virtual void Destroy() = 0;
};

} // namespace Vorn::Gameplay::Weapons
