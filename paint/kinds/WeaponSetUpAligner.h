#pragma once
// On the authority, places the weapon at a body organ of its hero and joins them with a locked joint
// while the weapon is Active (the weapon goes to the hand); any other state lets go. The joint is made at
// the first attach and kept: later attaches reconnect it. Elsewhere the controller removes itself, after
// listing the weapon with the weapon's pose replicator (as the authority does), which shows it there.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ConfigurableJointComponent.h"
#include "hero/InteractableObject.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponSetUpAligner : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSetUpAligner")
public:
    WeaponSetUpAligner();
    static const Engine::FieldTable& DesignerFields();

    int Order() const override { return 4; }
    void OnWeaponStateChange(std::uint16_t newState) override;
    /// Moves the weapon to the organ and connects the joint; nothing while already connected.
    virtual void AttachJoint();
    /// Clears the joint's connected body; the joint stays for the next attach.
    virtual void DetachJoint();

    Engine::Ref<Engine::Rigidbody> rigid;
    PhysicsUtility::SingleBodyOrgan bodyOrgan = PhysicsUtility::SingleBodyOrgan::RightArm;
    Engine::Vector3 organLocalPos;
    /// Euler degrees, relative to the organ.
    Engine::Vector3 organLocalRot;
    PhysicsUtility::ConfigurableJointComponent jointSettings;
    Engine::Ref<Engine::ConfigurableJoint> joint;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
