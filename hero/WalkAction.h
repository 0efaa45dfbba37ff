#pragma once
// The hero's active-ragdoll controller: each frame it checks the ground and sets the movement state; each
// physics step it balances the standing body or runs the walk cycle, rolling the anchor sphere under the
// pelvis like a wheel while the legs and arms swing and the torso leans. Every motion is a velocity change,
// an alignment torque or a written angular velocity of the anchor sphere.

#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/StackedFloatDictionary.h"
#include "hero/MovementModule.h"

#include <cstdint>

namespace Vorn::Character {

class BodyPart;
enum class HeroState : std::int32_t;

enum class Pose : std::int32_t { Up = 0, Down = 1 };

class WalkAction : public RagdollBreakableAction {
public:
    explicit WalkAction(Hero& hero);
    ~WalkAction() override;

    int ExecutionOrder() const override { return 10; }
    void Update() override;
    void FixedUpdate() override;

    bool IsOnGround() const { return isOnGround; }
    /// A different value stamps onGroundChangeTime.
    void SetIsOnGround(bool value);

    /// The ground rules of one frame at `now`, given whether a ground check found ground.
    void UpdateGround(float now, bool groundFound);
    /// The movement state the ground rules give.
    static HeroState StateFor(bool onGround, float appliedForce, const Engine::Vector3& rawDirection,
                              float fallTimeStart, float now);

    /// The acceleration factor by the cosine between the wanted direction and the horizontal velocity.
    static const Engine::AnimationCurve& DotAccelFactor();
    /// The length of one leg phase.
    static float WalkCycleDuration(float velocity2D, float multiplier);
    /// The walking strength before the slope.
    static float Strength(float walkSpeed, float multiplier, float scale);
    /// The extra strength from the last ground hit to a new hit ahead.
    static float SlopeExtraForceFor(const Engine::Vector3& lastGroundHit, const Engine::Vector3& newHit);
    /// The follow-through after the stick moved by rawDirectionDelta (before the push).
    static Engine::Vector3 FollowThroughTowards(const Engine::Vector3& current, const Engine::Vector3& rawDirection,
                                                const Engine::Vector3& rawDirectionDelta,
                                                const Engine::Vector3& direction);
    /// The follow-through after one step of fading.
    static Engine::Vector3 FadeFollowThrough(const Engine::Vector3& current, float stepDuration);

    StackedFloatDictionary WalkSpeedMultiplier{1.0f};
    bool isOnGround = false;
    float onGroundChangeTime = 0.0f;
    float airTimeEnd = 0.0f;
    float coyoteTimeEnd = 0.0f;
    float fallTimeStart = 0.0f;
    Pose leftLegPose = Pose::Up;
    Pose rightLegPose = Pose::Down;
    float leftHandDelayUntil = 0.0f;
    float rightHandDelayUntil = 0.0f;
    float directionAlignDelayUntil = 0.0f;
    float nextWalkCycleTime = 0.0f;
    float dotForceValue = 0.0f;
    Engine::Vector3 followTroughForce;
    float velocity2D = 0.0f;
    float handPoseStopwatch = 0.0f;
    Engine::Vector3 prevBallPosition;
    float slopeExtraForce = 0.0f;

private:
    bool CheckGround();
    void StandStep();
    void WalkStep();
    void WalkCycle(float now);
    void BallRotation();
    void BodyPose(float dive, float diveElapsed);
    void ArmSwing(float now);
    void LegPose(BodyPart& femur, BodyPart& knee, BodyPart& foot, Pose pose);
    void ApplyFollowThroughForce();
    void UpdateSlopeForce();

    /// The headbutt's dive flag and the time spent in its current value; off (and long ago) without one.
    bool DiveFlag(float& elapsed) const;
    bool IsPunching() const;
    /// The grab holds off the acceleration while it reaches for a target with neither hand joint made.
    bool GrabReaching() const;
    bool AimHasTarget() const;
};

} // namespace Vorn::Character
