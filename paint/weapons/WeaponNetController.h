#pragma once
// The base of a weapon's networked feature components: as WeaponController, with SetUp, which the
// weapon calls on the authority when the controller joins a weapon that has its hero.

#include "engine/core/Ref.h"
#include "netcode/NetworkBehaviour.h"
#include "paint/weapons/IWeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponNetController : public Netcode::NetworkBehaviour, public IWeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponNetController")
public:
    using Engine::Object::Destroy;

    int Order() const override { return 0; }
    Weapon* GetWeapon() const override { return weapon.Get(); }
    void SetWeapon(Weapon* value) override { weapon = value; }
    /// Authority: hears the weapon's current state (logged, and run all the same, elsewhere).
    virtual void SetUp();
    void OnReady() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnWeaponStateChange(std::uint16_t /*newState*/) override {}
    void OnWeaponDestroy() override {}
    void Destroy() override;

    Engine::Ref<Weapon> weapon;

protected:
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay::Weapons
