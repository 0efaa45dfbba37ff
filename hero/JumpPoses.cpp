/*
 * Gives the airborne actions shared velocity pushes and tells them which arms they may pose.
 */
#include "hero/JumpPoses.h"

#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/BodyParts.h"
#include "hero/Hero.h"
#include "hero/PunchAction.h"

namespace Vorn::Character::JumpPoses {

void Push(BodyPart& part, const Engine::Vector3& change) {
    if (part.rigid != nullptr) {
        // VelocityChange ignores mass, so light and heavy parts gain the same speed from one
        // value.
        part.rigid->AddForce(change, Engine::ForceMode::VelocityChange);
    }
}

void PushTorso(BodyParts& body, const Engine::Vector3& change) {
    Push(body.Breast, change);
    Push(body.Middle, change);
    Push(body.Pelvis, change);
}

FreeArms ArmsFree(Hero& hero) {
    const bool lifting = hero.Input().Lift.State();
    const PunchAction* punch = hero.Movement.punching;
    const bool punching = punch != nullptr && punch->IsPunching.Value();
    const bool left = punching && punch->side == Side::Left;
    const bool right = punching && punch->side == Side::Right;
    // Holding Lift blocks both arms; a left punch without Lift gives {false, true}. A missing
    // punch action counts as not punching.
    return {!lifting && !left, !lifting && !right};
}

} // namespace Vorn::Character::JumpPoses
