#pragma once
// On the authority, joins the roller to both hands while the weapon is Active: the roller placed at the
// hero's pelvis, each hand moved onto its grip on the roller and held there by a locked joint of its own.
// Any other state lets go. A hero that recovers while the weapon is Active is joined again 0.2 s later.
// Until the weapon is ready the arms are pointed forward. Elsewhere the controller removes itself, after
// listing the roller with the weapon's pose replicator (as the authority does), which shows it there.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "netplay/HealthState.h"
#include "paint/weapons/WeaponController.h"

#include <vector>

namespace Vorn::Character {
class StatusHandler;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSetUpDelayColliders;

class WeaponRollerSetUpAligner : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRollerSetUpAligner")
public:
    /// How long after a recovery the roller is joined again, seconds.
    static constexpr float ReattachDelay = 0.2f;

    static const Engine::FieldTable& DesignerFields();

    void OnReady() override;
    void OnWeaponStateChange(std::uint16_t newState) override;
    virtual void AttachJoint();
    virtual void DetachJoint();

    Engine::Ref<Engine::Rigidbody> rigid;
    /// Relative to the hero's pelvis; Euler degrees for the rotation.
    Engine::Vector3 organLocalPos;
    Engine::Vector3 organLocalRot;
    /// In the roller's local space.
    Engine::Vector3 leftHandAttachPos;
    Engine::Vector3 rightHandAttachPos;
    Engine::Ref<Engine::ConfigurableJoint> leftJoint;
    Engine::Ref<Engine::ConfigurableJoint> rightJoint;
    std::vector<Engine::Ref<WeaponSetUpDelayColliders>> delayColliders;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnHealthStateChanged(Character::HealthState state);
    Engine::Routine Reattach();

    Engine::Ref<Character::StatusHandler> followed_;
};

} // namespace Vorn::Gameplay::Weapons
