#pragma once
// What the showcase joining parts share: the ragdoll's body part of a name, and placing with a locked joint
// (hero/JointPlacement.h), as the match's weapons do.

#include "hero/JointPlacement.h"

#include <string_view>

namespace Vorn::Character {
class BodyPart;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeapon;

namespace ShowcaseJoints {

using PhysicsUtility::JointPlacement::ConnectInPlace;
using PhysicsUtility::JointPlacement::Ensure;
using PhysicsUtility::JointPlacement::Locked;

/// The bound ragdoll's built body part of that name, or null.
Character::BodyPart* BodyPartOf(const ShowcaseWeapon* weapon, std::string_view name);

} // namespace ShowcaseJoints
} // namespace Vorn::Gameplay::Presentation
