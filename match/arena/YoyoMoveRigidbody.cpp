/*
 * Fixes both ends of a line in Awake, then in each physics step advances the phases and sets a
 * velocity towards the blended point.
 */
#include "match/arena/YoyoMoveRigidbody.h"

#include "engine/core/Transform.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& YoyoMoveRigidbody::DesignerFields() {
    static const auto table = Engine::FieldTable(&YoyoRigidbody::DesignerFields())
                                  .Field("velocityMultiplier", &YoyoMoveRigidbody::velocityMultiplier)
                                  .Field("settings", &YoyoMoveRigidbody::settings);
    return table;
}

void YoyoMoveRigidbody::Awake() {
    YoyoRigidbody::Awake();
    // Taken once, because axes without a flag are read from the current pose and would shift if
    // read again after the body moved.
    startPos = settings.GetStartPosition(*transform());
    endPos = settings.GetEndPosition(*transform());
}

void YoyoMoveRigidbody::PhysicsStep() {
    UpdateState();
    Engine::Rigidbody* body = rigid.Get();
    if (body == nullptr || State() == YoYoState::Disabled) {
        return;
    }
    // With x running from 0 to 4, an output of 0.5 puts the target at 2.
    const Engine::Vector3 target = startPos + (endPos - startPos) * NormalizedTime();
    body->SetVelocity((target - body->position()) * velocityMultiplier);
}

} // namespace Vorn::Gameplay
