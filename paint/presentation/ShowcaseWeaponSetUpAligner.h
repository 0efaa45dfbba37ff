#pragma once
// Places the showcase model at a body part of the ragdoll and joins it there with a locked joint (the
// weapon goes to the hand), once, when the model is bound.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ConfigurableJointComponent.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include <string>

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponSetUpAligner : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponSetUpAligner")
public:
    ShowcaseWeaponSetUpAligner();
    static const Engine::FieldTable& DesignerFields();

    void Init() override { AttachJoint(); }
    /// Puts the model on the body part and connects the joint; nothing while already connected.
    virtual void AttachJoint();

    Engine::Ref<Engine::Rigidbody> rigid;
    /// The ragdoll's body part, by physics or render bone name.
    std::string bodyOrgan;
    /// In the body part's local space; Euler degrees for the rotation.
    Engine::Vector3 organLocalPos;
    Engine::Vector3 organLocalRot;
    PhysicsUtility::ConfigurableJointComponent jointSettings;
    Engine::Ref<Engine::ConfigurableJoint> joint;
};

} // namespace Vorn::Gameplay::Presentation
