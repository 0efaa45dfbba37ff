#pragma once
// Holds the showcase roller in both of the ragdoll's hands: placed before the pelvis with each hand on its
// grip and a locked joint of its own, then each physics step pulled back to its place before the pelvis and
// kept upright.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponRollerPhysics : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponRollerPhysics")
public:
    static const Engine::FieldTable& DesignerFields();

    void Init() override { AttachJoint(); }
    /// Places the roller and both hands and connects the two joints, at every call.
    virtual void AttachJoint();

    Engine::Ref<Engine::Rigidbody> rigid;
    /// Relative to the ragdoll's pelvis; Euler degrees for the rotation.
    Engine::Vector3 organLocalPos;
    Engine::Vector3 organLocalRot;
    /// In the roller's local space.
    Engine::Vector3 leftHandAttachPos;
    Engine::Vector3 rightHandAttachPos;
    float alignSpeed = 1000.0f;
    Engine::Ref<Engine::ConfigurableJoint> leftJoint;
    Engine::Ref<Engine::ConfigurableJoint> rightJoint;

protected:
    void FixedUpdate() override;
};

} // namespace Vorn::Gameplay::Presentation
