#pragma once
// The Hit button on the ground: the hands take turns punching, each punch driving its arm at the aim
// target (or straight ahead) and turning the torso into the blow. The punch itself deals nothing: it makes
// the hand harmful and enlarges its sphere, and the hand's controller deals the damage on contact.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/StackedFloatDictionary.h"
#include "foundation/gameplay/TrackableBool.h"
#include "hero/MovementModule.h"
#include "hero/Side.h"
#include "netplay/HealthState.h"

namespace Engine {
class Collider;
}

namespace Vorn::Character {

class BodyPart;

class PunchAction : public RagdollBreakableAction {
public:
    explicit PunchAction(Hero& hero);

    int ExecutionOrder() const override { return 40; }
    void Update() override;
    void FixedUpdate() override;
    /// Punch off, both hands harmless at their idle size.
    void Reset() override;
    void Destroy() override;

    void PunchStart(float colliderRadius, float counterForce, Side punchSide);
    /// One hand harmless again at its idle size.
    void PunchReset(BodyPart& hand);

    /// The torso's facing during a punch: v turned 70 degrees about up, clockwise seen from above for a
    /// left punch, the other way for a right one.
    static Engine::Vector3 TurnedForPunch(const Engine::Vector3& v, Side punchSide);
    /// The push of one punch-pose step: stronger at a target, times the body scale within [1, 2].
    static float PushStrength(bool aimed, float scale);

    TrackableBool IsPunching;
    Side side = Side::Left;
    float endTime = 0.0f;
    float nextPunchTime = 0.0f;
    StackedFloatDictionary PunchIntervalMultiplier{1.0f};
    Engine::Ref<Engine::Collider> target;
    float idleRadius = 0.0f;
    float counterForceMultiplier = -2.66f;

private:
    /// The aim driver's hit target, or null.
    Engine::Collider* FindTarget() const;
    void OnHealthStateChanged(HealthState state);
    void PunchPose();
    void AlignBody();
    void ReadyArms();
    void SetHandRadius(BodyPart& hand, float radius);
    float IdleRadius();

    bool subscribed_ = false;
};

} // namespace Vorn::Character
