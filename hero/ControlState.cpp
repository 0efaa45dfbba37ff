/*
 * Each fixed step turns the move input into a direction, copies the aim and then eases the look
 * direction. When input stops or is disabled, rawDirection drops to zero but direction keeps its
 * last value, so the hero still has a facing. direction10 is rewritten wherever direction is. The
 * look step comes last because it eases towards the new direction.
 */
#include "hero/ControlState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/AimDriver.h"
#include "hero/BodyParts.h"
#include "hero/Hero.h"
#include "netplay/InputState.h"

#include <algorithm>

namespace Vorn::Character {

ControlState::ControlState(Hero& owner) : MovementModule(owner) {
    if (owner.IsActive()) {
        Reset();
    }
}

// Renews only direction and direction10; the raw, aim and look directions and both timers keep
// their values.
void ControlState::Reset() {
    // Before the body is built (or where it never is) the hero's own forward stands in for the breast's.
    BodyPart& breast = Body().Breast;
    direction = breast.IsEmpty() ? hero->transform()->forward() : breast.Forward();
    direction10 = direction * 10.0f;
}

void ControlState::DisableUntil(float time) {
    // A shorter request never cuts a longer one: with 5 stored, a call with 3 leaves 5.
    disableUntil = std::max(disableUntil, time);
}

void ControlState::FixedUpdate() {
    const float now = Engine::Time::time();
    const Engine::Vector3 move(input->move.x, 0.0f, input->move.y);
    // The limit is on the squared length, so input shorter than 0.00001 counts as none and a
    // near-zero vector is never normalized.
    if (now < disableUntil || move.SqrMagnitude() < 1e-10f) {
        // The delta needs the old rawDirection, so it is taken before the overwrite. Stopping from
        // (0, 0, 1) gives (0, 0, -1).
        rawDirectionDelta = Engine::Vector3::zero - rawDirection;
        rawDirection = Engine::Vector3::zero;
    } else {
        Engine::Vector3 v = move;
        // A diagonal of (1, 1) has length 1.41 and is cut to about 0.71 each. Shorter input keeps
        // its strength in rawDirection, while direction has unit length.
        if (v.SqrMagnitude() > 1.0f) {
            v = v / v.Magnitude();
        }
        rawDirectionDelta = v - rawDirection;
        rawDirection = v;
        direction = Engine::Vector3::Normalize(v);
        direction10 = direction * 10.0f;
    }
    aimDirection = input->aim;
    if (now >= delayLookDirectionUntil) {
        UpdateLookDirection();
    }
}

void ControlState::UpdateLookDirection() {
    using Engine::Vector3;
    const PhysicsUtility::InteractableObject* target =
        hero->Targeting != nullptr ? hero->Targeting->Target() : nullptr;
    if (target == nullptr) {
        // Moves by at most 0.04 a step, so a full reversal, a distance of 2, takes about 50 steps.
        // The Lerp calls below instead cover a share of the remaining gap. Neither keeps the
        // length at 1 on the way.
        lookDirection = Vector3::MoveTowards(lookDirection, direction, 0.04f);
        return;
    }
    const BodyPart& head = Body().Head;
    const Vector3 from = head.trans != nullptr ? head.trans->position() : hero->transform()->position();
    const Vector3 d = target->transform()->position() - from;
    // A target behind the hero is not looked at over the shoulder: the head keeps to the move direction.
    const float angle = Vector3::Angle({direction.x, 0.0f, direction.z}, {d.x, 0.0f, d.z});
    lookDirection = angle <= 160.0f ? Vector3::Lerp(lookDirection, Vector3::Normalize(d), 0.1f)
                                    : Vector3::Lerp(lookDirection, direction, 0.04f);
}

} // namespace Vorn::Character
