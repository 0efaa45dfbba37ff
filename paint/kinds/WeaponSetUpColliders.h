#pragma once
// Switches the weapon's colliders with its state on the authority: on while Active, off otherwise. On any
// other machine it strips them once, when the weapon is created, as the designer chose, and removes
// itself. The delayed form waits `delay` seconds after each switch to Active before the colliders come on,
// so a weapon just drawn does not knock its own hero about; leaving Active cancels the wait.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "paint/weapons/WeaponController.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

enum class ComponentAction : std::int32_t { None = 0, Disable = 5, Destroy = 10 };
const Engine::EnumTable& DescribeEnum(ComponentAction);

class WeaponSetUpColliders : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSetUpColliders")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnWeaponStateChange(std::uint16_t newState) override { SetUpColliders(newState); }
    virtual void SetUpColliders(std::uint16_t weaponState);

    ComponentAction clientCollidersAction = ComponentAction::Destroy;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

protected:
    void Awake() override { OnCreated(); }
    /// Off the authority: the client action on every collider, then the controller goes.
    virtual void OnCreated();
    void EnableAll(bool enabled);
};

class WeaponSetUpDelayColliders : public WeaponSetUpColliders {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSetUpDelayColliders")
public:
    static const Engine::FieldTable& DesignerFields();

    /// Active restarts the wait (colliders off at once, on after `delay`); otherwise off, no wait.
    void SetUpColliders(std::uint16_t weaponState) override;

    float delay = 1.0f;
    Engine::Coroutine waitAndApply;

private:
    Engine::Routine WaitAndApply();
};

} // namespace Vorn::Gameplay::Weapons
