#pragma once
// Where a paint bot's weapon points. The states say what to aim at; the controller of the weapon's kind
// turns that into the weapon's aim: a shooting weapon leads a moving target and makes up for the drop of
// its dragged projectiles, a roller aims along the hero's walk, and without a weapon nothing is aimed.
// Set up with the paint behaviour as its manager; the module gate never runs it. Authority.

#include "bots/AI_Module.h"
#include "bots/IBotPaintWeapon.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/ExponentialMovingVelocity.h"

#include <memory>

namespace Vorn::Gameplay {

class AI_PaintBehaviour;

class AI_Paint_AimController : public AI_Module<AI_PaintBehaviour> {
public:
    virtual Engine::Vector3 Origin() const = 0;
    virtual Engine::Vector3 Direction() const = 0;
    virtual Engine::Vector3 TargetAimPosition() const = 0;
    /// The point to aim at, given each update by the states.
    virtual void UpdateTarget(const Engine::Vector3& /*position*/) {}
    /// The aimed-at thing changed.
    virtual void OnTargetChanged() {}
};

class AI_Paint_EmptyAimController : public AI_Paint_AimController {
public:
    Engine::Vector3 Origin() const override { return Engine::Vector3::zero; }
    Engine::Vector3 Direction() const override { return Engine::Vector3(0.0f, 0.0f, 1.0f); }
    Engine::Vector3 TargetAimPosition() const override { return Engine::Vector3::zero; }
};

/// A roller paints and hits what lies ahead: it aims 10 m ahead of the breast along the walk.
class AI_Paint_MeleeAimController : public AI_Paint_AimController {
public:
    static constexpr float AimDistance = 10.0f;

    static bool TryCreate(IBotPaintWeapon& weapon, AI_PaintBehaviour& manager,
                          std::unique_ptr<AI_Paint_AimController>& result);

    Engine::Vector3 Origin() const override;
    Engine::Vector3 Direction() const override;
    Engine::Vector3 TargetAimPosition() const override { return Origin() + Direction() * AimDistance; }
};

class AI_Paint_AssaultAimController : public AI_Paint_AimController {
public:
    /// Beyond this since the last target the bot aims at its idle aim point.
    static constexpr float TargetTimeout = 1.0f;

    static bool TryCreate(IBotPaintWeapon& weapon, AI_PaintBehaviour& manager,
                          std::unique_ptr<AI_Paint_AimController>& result);
    /// The flight time over `distance`: with drag, the dragged flight's; distance ÷ speed without drag
    /// or beyond the dragged projectile's reach.
    static float CalculateTimeToReachTarget(float velocity, float drag, float distance);

    Engine::Vector3 Origin() const override;
    Engine::Vector3 Direction() const override;
    Engine::Vector3 TargetAimPosition() const override { return targetAimPosition; }
    void UpdateTarget(const Engine::Vector3& position) override;
    void OnTargetChanged() override { TargetAvgVelocity.Reset(); }
    /// The synchroniser's question: the aim point, stored and written into the outgoing status.
    void UpdateAim(const BotBulletFlight& bullet, IBotAimStatus& status);

    Engine::Vector3 TargetPosition;
    Engine::Vector3 targetAimPosition;
    PhysicsUtility::ExponentialMovingVelocity TargetAvgVelocity{10};
    float prevUpdateTime = 0.0f;

private:
    Engine::Vector3 IdleAimPoint() const;
};

} // namespace Vorn::Gameplay
