#pragma once
// What the showcase joining parts share: the ragdoll's body part of a name, the all-locked joint recipe and
// placing with it (the joint made once and reused, both bodies kinematic while they are moved into place,
// their flags restored once the joint connects).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ConfigurableJointComponent.h"

#include <string_view>

namespace Vorn::Character {
class BodyPart;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeapon;

namespace ShowcaseJoints {

/// Every linear and angular motion locked.
PhysicsUtility::ConfigurableJointComponent Locked();
/// The bound ragdoll's built body part of that name, or null.
Character::BodyPart* BodyPartOf(const ShowcaseWeapon* weapon, std::string_view name);
/// The joint, added to `on` from `settings` when there is none yet.
Engine::ConfigurableJoint& Ensure(Engine::Ref<Engine::ConfigurableJoint>& joint, Engine::GameObject& on,
                                  const PhysicsUtility::ConfigurableJointComponent& settings);

/// Makes the bodies kinematic, calls `place`, connects `joint` to `connected` and restores both flags.
template <class Place>
void ConnectInPlace(Engine::ConfigurableJoint& joint, Engine::Rigidbody* own, Engine::Rigidbody* connected,
                    Place place) {
    const bool ownKinematic = own != nullptr && own->isKinematic();
    const bool connectedKinematic = connected != nullptr && connected->isKinematic();
    if (own != nullptr) {
        own->SetIsKinematic(true);
    }
    if (connected != nullptr) {
        connected->SetIsKinematic(true);
    }
    place();
    joint.SetConnectedBody(connected);
    if (own != nullptr) {
        own->SetIsKinematic(ownKinematic);
    }
    if (connected != nullptr) {
        connected->SetIsKinematic(connectedKinematic);
    }
}

} // namespace ShowcaseJoints
} // namespace Vorn::Gameplay::Presentation
