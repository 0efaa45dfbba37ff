#pragma once
// Pushes and arm poses that the airborne actions share.

#include "engine/math/Vector3.h"

namespace Vorn::Character {

class BodyPart;
class BodyParts;
class Hero;

namespace JumpPoses {

/// Adds the velocity change to the part's body.
void Push(BodyPart& part, const Engine::Vector3& change);
/// Pushes Breast, Middle and Pelvis by the same change.
void PushTorso(BodyParts& body, const Engine::Vector3& change);
/// Which arms are free to pose: neither while Lift is held, nor one that punches.
struct FreeArms {
    bool left = true;
    bool right = true;
};
FreeArms ArmsFree(Hero& hero);

} // namespace JumpPoses
} // namespace Vorn::Character
