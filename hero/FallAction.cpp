/*
 * Poses a falling hero in each physics step while the stick is at rest and no suspension is
 * running.
 */
#include "hero/FallAction.h"

#include "engine/core/Time.h"
#include "hero/BodyParts.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/Movement.h"
#include "hero/RagdollState.h"
#include "netplay/InputState.h"

namespace Vorn::Character {

void FallAction::FixedUpdate() {
    if (Engine::Time::time() < disableUntilTime || !Body().IsBuilt()) {
        return;
    }
    if (input->move.SqrMagnitude() < 1e-10f && ragdoll->State() == HeroState::Fall) {
        Fall();
    }
}

void FallAction::Fall() {
    BodyParts& body = Body();
    body.Head.ATV10(body.Head.Up(), movement->control->direction10, 2.0f);
    const float af = ragdoll->appliedForce;
    // Taken from the pelvis and not from world up, so the raised arms follow the body's tilt.
    const Engine::Vector3 overhead = body.Pelvis.Up10() * -1.0f;
    // Only the arms scale with the applied force: at 0.5 their strength is 10, while the head's
    // stays 2.
    body.LeftShoulder.ATV10(body.LeftArm.Up() * -1.0f, overhead, 20.0f * af);
    body.RightShoulder.ATV10(body.RightArm.Up() * -1.0f, overhead, 20.0f * af);
}

} // namespace Vorn::Character
