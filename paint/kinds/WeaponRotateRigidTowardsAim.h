#pragma once
// On the authority, turns the weapon's rigid body towards the aim point each physics step while the
// weapon is ready and Active and its hero active and Healthy; elsewhere it removes itself once ready.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "paint/weapons/WeaponAimWorldPositionProvider.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponRotateRigidTowardsAim : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRotateRigidTowardsAim")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnReady() override;
    void OnFixedUpdate() override;

    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<WeaponAimWorldPositionProvider> weaponAim;
    float aimSpeed = 60.0f;
    /// Euler degrees.
    Engine::Vector3 rotationOffset;
};

} // namespace Vorn::Gameplay::Weapons
