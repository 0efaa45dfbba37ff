#include "hero/ControlState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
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

void ControlState::Reset() {
    // Before the body is built (or where it never is) the hero's own forward stands in for the breast's.
    BodyPart& breast = Body().Breast;
    direction = breast.IsEmpty() ? hero->transform()->forward() : breast.Forward();
    direction10 = direction * 10.0f;
}

void ControlState::DisableUntil(float time) {
    disableUntil = std::max(disableUntil, time);
}

void ControlState::FixedUpdate() {
    const float now = Engine::Time::time();
    const Engine::Vector3 move(input->move.x, 0.0f, input->move.y);
    if (now < disableUntil || move.SqrMagnitude() < 1e-10f) {
        rawDirectionDelta = Engine::Vector3::zero - rawDirection;
        rawDirection = Engine::Vector3::zero;
    } else {
        Engine::Vector3 v = move;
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
    // Without an aim target (or before auto-aim exists) the head follows the move direction.
    lookDirection = Engine::Vector3::MoveTowards(lookDirection, direction, 0.04f);
}

} // namespace Vorn::Character
