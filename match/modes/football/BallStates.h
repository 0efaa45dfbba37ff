#pragma once
// The ball's states. Each is built once per ball with its controller; the controller runs the current
// one. Taking the ball and choosing kick targets build on these; here they hold what the flight and the
// mode need.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "match/modes/football/BallPath.h"
#include "models/MinMaxFloat.h"

namespace Engine {
class Rigidbody;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BallController;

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

class IdleBall : public BallStateBase {
public:
    using BallStateBase::BallStateBase;
};

class DribblingBall : public BallStateBase {
public:
    /// The state and the hero that now dribbles (null when nobody does).
    static inline Engine::Event<DribblingBall*, Character::Hero*> OnDribblerChanged;

    using BallStateBase::BallStateBase;
};

/// A curved flight toward the end of `path`: the ball spins with the curve and its velocity is steered
/// toward a point a little ahead on the path until it slows down, is deflected or runs out of path.
class BallMotion : public BallStateBase {
public:
    static constexpr int PathVertexCount = 8;

    explicit BallMotion(BallController& owner);

    void Enter() override;
    void FixedUpdate() override;

    Engine::Rigidbody* rigid = nullptr;
    BallPath path{PathVertexCount};
    float maxAngleAdjustmentPerMeter = 9.0f;
    float maxAngularVelocity = 1800.0f;
    float startVelocity = 30.0f;
    Lumio::Shared::Models::MinMaxFloat velocityRange{10.0f, 25.0f};
    Engine::Vector3 prevVelocityNormal;

protected:
    BallMotion(BallController& owner, Lumio::Shared::Models::MinMaxFloat range);
};

class ShootingBall : public BallMotion {
public:
    explicit ShootingBall(BallController& owner) : BallMotion(owner, {14.0f, 28.0f}) {}
};

class PassingBall : public BallMotion {
public:
    explicit PassingBall(BallController& owner) : BallMotion(owner, {14.0f, 22.0f}) {}
};

class StrikingBall : public BallMotion {
public:
    explicit StrikingBall(BallController& owner) : BallMotion(owner, {10.0f, 30.0f}) {}
};

} // namespace Vorn::Gameplay
