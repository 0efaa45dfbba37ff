/*
 * Steers a body after a moving point on a curve, in place of the base physics step.
 */
#include "match/arena/YoyoMovePathRigidbody.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& YoyoMovePathRigidbody::DesignerFields() {
    static const auto table = Engine::FieldTable(&YoyoRigidbody::DesignerFields())
                                  .Field("velocityMultiplier", &YoyoMovePathRigidbody::velocityMultiplier)
                                  .Field("path", &YoyoMovePathRigidbody::path);
    return table;
}

void YoyoMovePathRigidbody::PhysicsStep() {
    // Runs before the checks, so phases and events advance even without a body or path, and the
    // target below uses this step's output.
    UpdateState();
    Engine::Rigidbody* body = rigid.Get();
    const Engine::PathCreator* track = path.Get();
    // While Disabled the body is kinematic, so the velocity has no effect.
    if (body == nullptr || track == nullptr) {
        return;
    }
    const Engine::Vector3 target = track->GetPointAtTime(NormalizedTime(), Engine::EndOfPath::Loop);
    // Speed is proportional to the distance left: 0.1 units away with multiplier 20 gives 2 units
    // per second.
    body->SetVelocity((target - body->position()) * velocityMultiplier);
}

} // namespace Vorn::Gameplay
