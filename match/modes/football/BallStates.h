#pragma once
// The ball's states. Each is built once per ball with its controller; the controller runs the current
// one, on the authority only. A flight never hands the ball to a hero: it goes idle first.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/modes/football/BallPath.h"
#include "models/MinMaxFloat.h"

#include <vector>

namespace Engine {
class Rigidbody;
class SpringJoint;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class RagdollBreakableAction;
} // namespace Vorn::Character

namespace Vorn::Gameplay {

class BallController;
class DartBallAction;
class Goalpost;

class BallStateBase {
public:
    explicit BallStateBase(BallController& owner) : controller(&owner) {}
    virtual ~BallStateBase() = default;
    BallStateBase(const BallStateBase&) = delete;
    BallStateBase& operator=(const BallStateBase&) = delete;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void Finish() {}
    virtual void DrawGizmos() {}

    BallController* controller;
};

/// A free ball: the next hero close enough takes it.
class IdleBall : public BallStateBase {
public:
    using BallStateBase::BallStateBase;

    /// Every eligible hero takes the ball in registry order, so the last one keeps it.
    void FixedUpdate() override;
};

/// The ball at a hero's feet: a spring pulls it toward a kinematic body that is placed ahead of the hero
/// on the ground. The hero's punch and jump are held back meanwhile; releasing aim strikes, and a bot's
/// hit and jump shoot and pass.
class DribblingBall : public BallStateBase {
public:
    /// The state and the hero that now dribbles (null when nobody does).
    static inline Engine::ClassEvent<DribblingBall*, Character::Hero*> OnDribblerChanged;

    static constexpr float MaxDistanceSqr = 1.96f;
    /// Punch and jump stay blocked this long after the last dribbling frame.
    static constexpr float ActionBlockTime = 0.3f;
    /// The ball keeps at most this speed when the dribbler loses it.
    static constexpr float ReleaseSpeed = 0.3f;

    explicit DribblingBall(BallController& owner);

    void Enter() override;
    void Update() override;
    void FixedUpdate() override;
    void Finish() override;

    /// Healthy, free to move and closer than 1.4 m to the ball.
    bool CheckCanDribble(const Character::Hero* h) const;
    /// True when the hero took the ball; an ineligible hero changes nothing.
    bool Begin(Character::Hero* newHero);

    Engine::Ref<Character::Hero> hero;
    Engine::Ref<Engine::SpringJoint> joint;
    Engine::Ref<Engine::Rigidbody> jointRigid;
    DartBallAction* dartBallAction = nullptr;
    std::vector<Character::RagdollBreakableAction*> breakActions;
    /// The aim while the button is held; its length is the strike's power.
    Engine::Vector3 lastAimDirection;

private:
    void Release();
    void PlaceJoint(Character::Hero& dribbler);
};

/// A curved flight toward the end of `path`: the ball spins with the curve and its velocity is steered
/// toward a point a little ahead on the path until it slows down, is deflected or runs out of path.
class BallMotion : public BallStateBase {
public:
    static constexpr int PathVertexCount = 8;

    explicit BallMotion(BallController& owner);

    void Enter() override;
    void FixedUpdate() override;

    Engine::Ref<Engine::Rigidbody> rigid;
    BallPath path{PathVertexCount};
    float maxAngleAdjustmentPerMeter = 9.0f;
    float maxAngularVelocity = 1800.0f;
    float startVelocity = 30.0f;
    Lumio::Shared::Models::MinMaxFloat velocityRange{10.0f, 25.0f};
    Engine::Vector3 prevVelocityNormal;

protected:
    BallMotion(BallController& owner, Lumio::Shared::Models::MinMaxFloat range);
};

/// A bot's shot at the opposing goal, harder and higher the longer hit was held (up to 0.4 s).
class ShootingBall : public BallMotion {
public:
    static constexpr float MaxAimTurn = 5.0f;

    explicit ShootingBall(BallController& owner) : BallMotion(owner, {14.0f, 28.0f}) {}

    void Shoot(Character::Hero& kicker);
    void Finish() override;

    float maxStartAngle = 25.0f;
    Lumio::Shared::Models::MinMaxFloat distanceToAccuracy{4.0f, 20.0f};
    Engine::Ref<Goalpost> shootTarget;
};

/// A bot's pass to the teammate nearest in angle, led by the receiver's run.
class PassingBall : public BallMotion {
public:
    static constexpr float MaxAimTurn = 45.0f;

    explicit PassingBall(BallController& owner) : BallMotion(owner, {14.0f, 22.0f}) {}

    void Pass(Character::Hero& kicker);
    /// The healthy, counted teammate of `kicker` whose direction from the ball is nearest to `direction`.
    Character::Hero* FindPassTarget(const Character::Hero& kicker, const Engine::Vector3& direction) const;
    void Finish() override;

    float maxStartAngle = 70.0f;
    Engine::Ref<Character::Hero> fromHero;
    Engine::Ref<Character::Hero> toHero;
};

/// A strike along the aim: its length is the power; past half power the ball rises.
class StrikingBall : public BallMotion {
public:
    static constexpr float maxPathDistance = 8.0f;
    static constexpr Lumio::Shared::Models::MinMaxFloat angleAdjustmentOverPower{135.0f, 45.0f};
    static constexpr Lumio::Shared::Models::MinMaxFloat startAngleOverPower{90.0f, 10.0f};
    static constexpr float aerialDirectionY = 0.75f;
    static constexpr float maxAerialHeight = 4.0f;
    static constexpr float minPowerForAerialStrike = 0.5f;

    explicit StrikingBall(BallController& owner);

    void Strike(Character::Hero& kicker, const Engine::Vector3& direction);
    void Finish() override;
    /// The strike's curve from startPos; ballDirection is the kicker's heading. The aiming preview uses
    /// it too.
    static void CalculatePath(const Engine::Vector3& startPos, const Engine::Vector3& direction,
                              const Engine::Vector3& ballDirection, BallPath& path);

    Engine::Ref<Character::Hero> fromHero;
};

} // namespace Vorn::Gameplay
