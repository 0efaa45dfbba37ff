/*
 * Stamps each state change, passes it on as a health state, and on every physics step raises or
 * resets the balancing strength.
 */
#include "hero/RagdollState.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"

namespace Vorn::Character {

namespace {

HealthState HealthOf(HeroState state) {
    switch (state) {
    case HeroState::Dead:
        return HealthState::Dead;
    case HeroState::Unconscious:
        return HealthState::Unconscious;
    default:
        return HealthState::Healthy;
    }
}

} // namespace

void RagdollState::SetState(HeroState state) {
    if (state == m_state) {
        return;
    }
    // State and time are stored before the health state is set, so code reacting to that call
    // already reads the new values.
    m_state = state;
    stateChangeTimestamp = Engine::Time::time();
    if (StatusHandler* status = hero->Status()) {
        status->SetHealthState(HealthOf(state));
    }
}

void RagdollState::FixedUpdate() {
    if (m_state == HeroState::Stand || m_state == HeroState::Walk) {
        // From 0.1 the strength runs 0.3, 0.5, 0.7, 0.9, 1.0: full balance after five steps.
        appliedForce = Engine::Mathf::Clamp01(appliedForce + 0.2f);
        return;
    }
    appliedForce = movement->IsOnGround() ? 0.1f : 0.5f;
}

} // namespace Vorn::Character
