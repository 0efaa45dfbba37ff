#pragma once
// The football modules of a hero: intercepting the ball and darting after it. The mode adds both to
// every hero it spawns; what they do with the ball builds on the ball's states.

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "hero/MovementModule.h"
#include "models/MinMaxFloat.h"

namespace Vorn::Gameplay {

class InterceptBallAction : public Character::RagdollAction {
public:
    using RagdollAction::RagdollAction;
    int ExecutionOrder() const override { return 125; }
    void Update() override {}
    void FixedUpdate() override {}
};

class DartBallAction : public Character::RagdollAction {
public:
    using RagdollAction::RagdollAction;
    int ExecutionOrder() const override { return 126; }
    void Update() override {}
    void FixedUpdate() override {}

    /// Sends the nearer knee to targetPosition at up to velocityValue m/s for maxDuration seconds.
    void Dart(const Engine::Vector3& targetPosition, float maxDuration, float velocityValue) {
        targetPoint = targetPosition;
        timeline = {Engine::Time::time(), Engine::Time::time() + maxDuration};
        velocity = velocityValue;
    }

    /// Start and end game time of the current dart; (0, 0) when idle.
    Lumio::Shared::Models::MinMaxFloat timeline;
    Engine::Vector3 targetPoint;
    float velocity = 0.0f;
};

} // namespace Vorn::Gameplay
