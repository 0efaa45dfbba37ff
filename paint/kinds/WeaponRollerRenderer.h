#pragma once
// The roller's visual, wherever the match is shown: each frame it looks from its place at the midpoint of
// the hero's two render hands, then takes a fixed turn. A headless server has no use for it.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponRollerRenderer : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRollerRenderer")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnUpdate() override;

    /// Euler degrees.
    Engine::Vector3 lookAtHandsEuler;
    Engine::Ref<Engine::Transform> trans;
    Engine::Quaternion lookAtHandsRotation = Engine::Quaternion::identity;

protected:
    void Awake() override;
};

/// Spins the wheel visual by the distance it travelled, each frame.
class RollerWheelRotateUsingVelocity : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.RollerWheelRotateUsingVelocity")
public:
    static const Engine::FieldTable& DesignerFields();

    float wheelRadius = 0.5f;
    Engine::Vector3 rotateAxis{1.0f, 0.0f, 0.0f};
    Engine::Vector3 prevPosition;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Transform> parentTrans;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay::Weapons
