#pragma once
// Pulls a body part of the showcase ragdoll (usually the right hand) to the model's grip over frames, turns
// it to the grip rotation, and once it is near and turned enough joins it with a locked joint, which snaps it
// exactly into place. The pull has no time limit; it ends when it attaches or when this component is
// disabled. There is no letting go: the model is destroyed with its screen.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/GripPull.h"
#include "hero/ConfigurableJointComponent.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponAttachBodyPart : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponAttachBodyPart")
public:
    ShowcaseWeaponAttachBodyPart();
    static const Engine::FieldTable& DesignerFields();

    /// Takes the own transform and (re)starts the pull.
    void Init() override;
    /// Puts the body part on the grip and connects the joint; nothing while already connected.
    virtual void AttachJoint();

    Engine::Ref<Engine::Rigidbody> rigid;
    /// The ragdoll's body part, by physics or render bone name.
    std::string bodyOrgan;
    /// The pull of the organ to the grip, in this component's local space (its fields are this component's).
    PhysicsUtility::GripPull pull;
    PhysicsUtility::ConfigurableJointComponent jointSettings;
    Engine::Ref<Engine::ConfigurableJoint> joint;
    Engine::Coroutine alignAndAttach;
    Engine::Ref<Engine::Transform> trans;

private:
    Engine::Routine AlignAndAttach();
};

} // namespace Vorn::Gameplay::Presentation
