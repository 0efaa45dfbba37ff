#pragma once
// Turns the model's rigid body, each physics step, to look at a point in a ragdoll bone's space.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include <string>

namespace Engine {
class Rigidbody;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponRotateRigidTowardsLocalPosition : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponRotateRigidTowardsLocalPosition")
public:
    static const Engine::FieldTable& DesignerFields();

    void Init() override;

    Engine::Ref<Engine::Rigidbody> rigid;
    /// A fragment of the bone's name, matched ignoring case.
    std::string bodyBone;
    float aimSpeed = 60.0f;
    Engine::Vector3 targetLocalPos = Engine::Vector3(0.0f, 0.0f, 0.0f);
    /// Euler angles in degrees, after the look rotation.
    Engine::Vector3 rotationOffset = Engine::Vector3(0.0f, 0.0f, 0.0f);
    Engine::Ref<Engine::Transform> boneTrans;

protected:
    void FixedUpdate() override;
};

} // namespace Vorn::Gameplay::Presentation
