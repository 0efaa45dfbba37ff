#pragma once
// What the weapon's attachment controllers share: directions that vanish at a point, the hero's body
// part of an organ, placing with a locked joint (hero/JointPlacement.h) and the held pose's replication.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "hero/BodyPart.h"
#include "hero/ConfigurableJointComponent.h"
#include "hero/InteractableObject.h"
#include "hero/JointPlacement.h"

#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class Weapon;

namespace WeaponJoints {

using PhysicsUtility::JointPlacement::ConnectInPlace;
using PhysicsUtility::JointPlacement::Ensure;
using PhysicsUtility::JointPlacement::Locked;

/// The unit vector from `from` to `to`; zero when they are 0.00001 or less apart.
Engine::Vector3 Direction(const Engine::Vector3& to, const Engine::Vector3& from);
/// The weapon's hero's body part of that organ, or null.
Character::BodyPart* BodyPartOf(Weapon* weapon, PhysicsUtility::SingleBodyOrgan organ);
Character::BodyPart* BodyPartOf(Character::Hero* hero, PhysicsUtility::SingleBodyOrgan organ);
std::string OrganName(PhysicsUtility::SingleBodyOrgan organ);
/// Adds `part` to the weapon's pose replicator (on the weapon's root), so that the pose the joints give it on
/// the authority reaches the pure clients, which hold no joints; once per part, on every machine alike, so
/// both ends list the same nodes. Nothing when the weapon has no replicator.
void ReplicateHeldPose(Engine::Component& from, Engine::Transform* part);

} // namespace WeaponJoints
} // namespace Vorn::Gameplay::Weapons
