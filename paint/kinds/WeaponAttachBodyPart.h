#pragma once
// On the authority, pulls a body organ of the hero (usually the right hand) to a grip point of the
// weapon over frames while the weapon is Active, turns it to the grip rotation, and once it is near and
// turned enough joins it with a locked joint, which snaps it exactly into place (the hand goes to the
// weapon). The pull has no time limit; it ends when it attaches, when the weapon leaves Active and when
// this component is disabled. Without an organ, or off the authority, the controller removes itself.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/GripPull.h"
#include "hero/ConfigurableJointComponent.h"
#include "hero/InteractableObject.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponAttachBodyPart : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAttachBodyPart")
public:
    WeaponAttachBodyPart();
    static const Engine::FieldTable& DesignerFields();

    int Order() const override { return 5; }
    /// Active (re)starts the pull; any other state stops it and lets go.
    void OnWeaponStateChange(std::uint16_t newState) override;
    /// Puts the organ on the grip and connects the joint; nothing while already connected.
    virtual void AttachJoint();
    virtual void DetachJoint();

    Engine::Ref<Engine::Rigidbody> rigid;
    PhysicsUtility::SingleBodyOrgan bodyOrgan = PhysicsUtility::SingleBodyOrgan::RightHand;
    /// The pull of the organ to the grip, in this component's local space (its fields are this component's).
    PhysicsUtility::GripPull pull;
    PhysicsUtility::ConfigurableJointComponent jointSettings;
    Engine::Ref<Engine::ConfigurableJoint> joint;
    Engine::Coroutine alignAndAttach;
    Engine::Ref<Engine::Transform> trans;

protected:
    void Awake() override;

private:
    Engine::Routine AlignAndAttach();
};

} // namespace Vorn::Gameplay::Weapons
