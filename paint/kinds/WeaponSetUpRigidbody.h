#pragma once
// On the authority the weapon's rigid body is kinematic unless the weapon is Active; on any other machine
// it is stripped once, when the weapon is created, as the designer chose, and the controller goes.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "paint/weapons/WeaponController.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

enum class RigidbodyAction : std::int32_t { None = 0, MakeKinematic = 5, Destroy = 10 };
const Engine::EnumTable& DescribeEnum(RigidbodyAction);

class WeaponSetUpRigidbody : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSetUpRigidbody")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnWeaponStateChange(std::uint16_t newState) override;

    Engine::Ref<Engine::Rigidbody> rigid;
    RigidbodyAction rigidbodyClientAction = RigidbodyAction::Destroy;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
