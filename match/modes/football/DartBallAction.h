#pragma once
// A hero's touch of the ball: for a fraction of a second the knee nearer to a point is sent there,
// the body going limp meanwhile, and the kick tween of that side pops. Taking the ball and every kick's
// follow-through use it; no button does. Runs after the hero's own actions, on the authority.

#include "engine/math/Vector3.h"
#include "hero/MovementModule.h"
#include "hero/YoyoScaleTween.h"
#include "models/MinMaxFloat.h"

namespace Vorn::Character {
class BodyPart;
}

namespace Vorn::Gameplay {

class DartBallAction : public Character::RagdollAction {
public:
    static constexpr int Order = 126;

    explicit DartBallAction(Character::Hero& hero);

    int ExecutionOrder() const override { return Order; }
    void Update() override {}
    void FixedUpdate() override;
    void Reset() override;

    /// Sends the nearer knee to targetPosition at up to velocityValue m/s for maxDuration seconds.
    void Dart(const Engine::Vector3& targetPosition, float maxDuration, float velocityValue);

    /// Start and end game time of the current dart; (0, 0) when idle.
    Lumio::Shared::Models::MinMaxFloat timeline;
    Engine::Vector3 targetPoint;
    /// The moving knee; null when idle.
    Character::BodyPart* bodyPart = nullptr;
    float velocity = 0.0f;
    Character::YoyoScaleTweenPreset dartTweenPreset{{3.5f, 3.5f, 3.5f}, 0.05f, 0.4f, 0.3f, 0.0f};
};

} // namespace Vorn::Gameplay
