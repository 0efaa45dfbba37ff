#pragma once
// Holding one body to another with a locked joint, as the weapons in the heroes' hands do in a match and in
// the menu's showcase: the joint is made once and reused, and both bodies are kinematic while they are moved
// into place, their flags restored once the joint connects.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ConfigurableJointComponent.h"

namespace Vorn::PhysicsUtility::JointPlacement {

/// The recipe the joining controllers start from: every linear and angular motion locked.
ConfigurableJointComponent Locked();

/// The joint, added to `on` from `settings` when there is none yet.
Engine::ConfigurableJoint& Ensure(Engine::Ref<Engine::ConfigurableJoint>& joint, Engine::GameObject& on,
                                  const ConfigurableJointComponent& settings);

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

} // namespace Vorn::PhysicsUtility::JointPlacement
