#pragma once
// What the weapon's attachment controllers share: directions that vanish at a point, the hero's body
// part of an organ, and placing with a locked joint (the joint made once and reused, both bodies made
// kinematic while they are moved into place, their flags restored after the joint connects).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/ConfigurableJointComponent.h"
#include "hero/InteractableObject.h"

#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class Weapon;

namespace WeaponJoints {

/// The unit vector from `from` to `to`; zero when they are 0.00001 or less apart.
Engine::Vector3 Direction(const Engine::Vector3& to, const Engine::Vector3& from);
/// The recipe the joining controllers start from: every linear and angular motion locked.
PhysicsUtility::ConfigurableJointComponent Locked();
/// The weapon's hero's body part of that organ, or null.
Character::BodyPart* BodyPartOf(Weapon* weapon, PhysicsUtility::SingleBodyOrgan organ);
Character::BodyPart* BodyPartOf(Character::Hero* hero, PhysicsUtility::SingleBodyOrgan organ);
std::string OrganName(PhysicsUtility::SingleBodyOrgan organ);
/// The joint, added to `on` from `settings` when there is none yet.
Engine::ConfigurableJoint& Ensure(Engine::Ref<Engine::ConfigurableJoint>& joint, Engine::GameObject& on,
                                  const PhysicsUtility::ConfigurableJointComponent& settings);

/// Moves the bodies into place with `place` while both are kinematic, connects `joint` to `connected`
/// and restores both kinematic flags.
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

/// Adds `part` to the weapon's pose replicator (on the weapon's root), so that the pose the joints give it on
/// the authority reaches the pure clients, which hold no joints; once per part, on every machine alike, so
/// both ends list the same nodes. Nothing when the weapon has no replicator.
void ReplicateHeldPose(Engine::Component& from, Engine::Transform* part);

} // namespace WeaponJoints
} // namespace Vorn::Gameplay::Weapons
