#include "hero/JumpPoses.h"

#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/BodyParts.h"
#include "hero/Hero.h"

namespace Vorn::Character::JumpPoses {

void Push(BodyPart& part, const Engine::Vector3& change) {
    if (part.rigid != nullptr) {
        part.rigid->AddForce(change, Engine::ForceMode::VelocityChange);
    }
}

void PushTorso(BodyParts& body, const Engine::Vector3& change) {
    Push(body.Breast, change);
    Push(body.Middle, change);
    Push(body.Pelvis, change);
}

FreeArms ArmsFree(Hero& hero) {
    // The punch action keeps its own arm once it exists.
    const bool lifting = hero.Input().Lift.State();
    return {!lifting, !lifting};
}

} // namespace Vorn::Character::JumpPoses
