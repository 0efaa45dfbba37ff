#pragma once
// The hero's movement state and the strength with which the balancing forces are applied. Every change
// of the state sets the hero's health state to follow it.

#include "hero/MovementModule.h"

#include <cstdint>

namespace Vorn::Character {

enum class HeroState : std::int32_t { Stand = 0, Walk = 1, Jump = 2, Fall = 3, Unconscious = 4, Dead = 5 };

class RagdollState : public MovementModule {
public:
    using MovementModule::MovementModule;

    HeroState State() const { return m_state; }
    /// A different state is stored, time-stamped and passed on to the health state.
    void SetState(HeroState state);

    void Update() override {}
    void FixedUpdate() override;

    float stateChangeTimestamp = 0.0f;
    /// 0..1: the factor of the walk's balancing forces and torques.
    float appliedForce = 0.0f;

private:
    HeroState m_state = HeroState::Stand;
};

} // namespace Vorn::Character
