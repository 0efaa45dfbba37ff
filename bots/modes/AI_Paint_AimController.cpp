/*
 * Works out the point a paint weapon aims at. TryCreate tests whether a weapon suits a controller
 * and, if so, returns one already set up. For a shooter, the states push the target position in
 * through UpdateTarget, while the weapon's side asks for the aim through a bridge that calls
 * UpdateAim. The answer is also stored, so the states can compare it with the weapon's real
 * direction before they fire. The roller needs no such exchange and computes its aim from the hero
 * whenever asked.
 */
#include "bots/modes/AI_Paint_AimController.h"

#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/BotStateQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/gameplay/PhysX.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"

#include <cmath>

namespace Vorn::Gameplay {

namespace {

// The synchroniser keeps its controller for as long as the weapon lives; the bot's controller may go
// first, so the synchroniser holds this bridge, which forgets the controller when it goes.
class AssaultAimBridge : public IBotShooterAim {
public:
    explicit AssaultAimBridge(AI_Paint_AssaultAimController* controller) : owner(controller) {}
    void UpdateAim(const BotBulletFlight& bullet, IBotAimStatus& status) override {
        // Once the controller has gone, the call leaves `status` untouched.
        if (owner != nullptr) {
            owner->UpdateAim(bullet, status);
        }
    }
    AI_Paint_AssaultAimController* owner;
};

class AssaultAimWithBridge : public AI_Paint_AssaultAimController {
public:
    void Destroy() override {
        if (bridge) {
            bridge->owner = nullptr;
        }
        AI_Paint_AssaultAimController::Destroy();
    }
    // Covers a controller deleted without Destroy having run; clearing the owner a second time
    // does no harm.
    ~AssaultAimWithBridge() override {
        if (bridge) {
            bridge->owner = nullptr;
        }
    }
    std::shared_ptr<AssaultAimBridge> bridge;
};

// Gives null if the behaviour, its controller or the hero is absent, so callers need one test.
Character::Hero* BehaviourHero(const AI_PaintBehaviour* behaviour) {
    return behaviour != nullptr && behaviour->Manager() != nullptr ? behaviour->Manager()->hero.Get()
                                                                   : nullptr;
}

} // namespace

bool AI_Paint_MeleeAimController::TryCreate(IBotPaintWeapon& weapon, AI_PaintBehaviour& manager,
                                            std::unique_ptr<AI_Paint_AimController>& result) {
    // Emptied first, so a refusal leaves the caller with no controller.
    result.reset();
    if (!weapon.HasRollerPhysics()) {
        return false;
    }
    result = std::make_unique<AI_Paint_MeleeAimController>();
    result->SetUp(&manager);
    return true;
}

Engine::Vector3 AI_Paint_MeleeAimController::Origin() const {
    const Character::Hero* hero = BehaviourHero(Manager());
    return hero != nullptr ? BotStateQueries::BreastOf(*hero) : Engine::Vector3::zero;
}

Engine::Vector3 AI_Paint_MeleeAimController::Direction() const {
    const Character::Hero* hero = BehaviourHero(Manager());
    if (hero == nullptr || hero->Movement.control == nullptr) {
        // With a zero direction the aim point falls onto the breast itself. Otherwise a breast at
        // (1, 1.5, 2) and a walk along +z give (1, 1.5, 12).
        return Engine::Vector3::zero;
    }
    return hero->Movement.control->direction;
}

bool AI_Paint_AssaultAimController::TryCreate(IBotPaintWeapon& weapon, AI_PaintBehaviour& manager,
                                              std::unique_ptr<AI_Paint_AimController>& result) {
    result.reset();
    auto controller = std::make_unique<AssaultAimWithBridge>();
    // The bridge is shared with the weapon but points back without owning, so the two do not keep
    // each other alive.
    controller->bridge = std::make_shared<AssaultAimBridge>(controller.get());
    if (!weapon.InstallShooterAim(controller->bridge)) {
        controller->bridge->owner = nullptr;
        return false;
    }
    controller->SetUp(&manager);
    // Moving the pointer does not move the object, so the bridge's pointer to it stays valid.
    result = std::move(controller);
    return true;
}

// `velocity` must not be zero. Without drag, 20 m at 40 m/s takes 0.5 s.
float AI_Paint_AssaultAimController::CalculateTimeToReachTarget(float velocity, float drag, float distance) {
    if (drag > 0.0f) {
        // At exactly speed ÷ drag the formula gives +inf, beyond it NaN: either means no dragged time.
        const float t = PhysicsUtility::PhysX::Predict::TimeWithDrag(velocity, distance, drag);
        if (std::isfinite(t)) {
            return t;
        }
    }
    return distance / velocity;
}

Engine::Vector3 AI_Paint_AssaultAimController::Origin() const {
    const IBotPaintWeapon* held = Manager() != nullptr ? Manager()->Weapon() : nullptr;
    return held != nullptr ? held->ProjectileOrigin() : Engine::Vector3::zero;
}

Engine::Vector3 AI_Paint_AssaultAimController::Direction() const {
    const IBotPaintWeapon* held = Manager() != nullptr ? Manager()->Weapon() : nullptr;
    return held != nullptr ? held->ProjectileDirection() : Engine::Vector3(0.0f, 0.0f, 1.0f);
}

void AI_Paint_AssaultAimController::UpdateTarget(const Engine::Vector3& position) {
    TargetPosition = position;
    // The time stamp tells UpdateAim whether the target is fresh, so a state has to keep calling
    // this while it aims.
    prevUpdateTime = Engine::Time::time();
}

Engine::Vector3 AI_Paint_AssaultAimController::IdleAimPoint() const {
    const Character::Hero* hero = BehaviourHero(Manager());
    const Weapons::AiSettings* settings = Manager() != nullptr ? Manager()->WeaponSettings() : nullptr;
    const Weapons::Float3 local =
        settings != nullptr ? settings->attack.targeting.idleAimPoint : Weapons::Float3{};
    const Engine::Vector3 point(local.x, local.y, local.z);
    if (hero == nullptr || hero->Body.Breast.trans == nullptr) {
        return point;
    }
    // The idle point is given relative to the breast, so it turns and moves with the hero; without
    // a breast transform it is returned unconverted.
    return hero->Body.Breast.trans->TransformPoint(point);
}

// Leads the target in two passes, then lifts the aim against the drop. For a target at (0, 0, 20)
// from the origin, moving 4 m/s along x, with speed 40, no drag and gravity -10, the aim comes out
// near (2.01, 1.27, 20).
void AI_Paint_AssaultAimController::UpdateAim(const BotBulletFlight& bullet, IBotAimStatus& status) {
    if (Engine::Time::time() - prevUpdateTime > TargetTimeout) {
        targetAimPosition = IdleAimPoint();
    } else {
        const Engine::Vector3 o = Origin();
        const Engine::Vector3 p = TargetPosition;
        // Fed on the fresh-target path alone, so idle points never enter the average velocity.
        TargetAvgVelocity.Update(p);
        const Engine::Vector3 v = TargetAvgVelocity.Velocity();
        const float s = bullet.velocity;
        const float k = bullet.drag;
        const float g = bullet.gravity;
        // A first guess that ignores drag and the target's motion: 20 / 40 = 0.5 s in the example,
        // which puts q at (2, 0, 20).
        const float t0 = (p - o).Magnitude() / s;
        const Engine::Vector3 q = p + v * t0;
        // Timed to the moved point, about 0.5025 s, and this time sets the final lead on x and z.
        const float t = CalculateTimeToReachTarget(s, k, (q - o).Magnitude());
        const Engine::Vector3 a = p + v * t;
        // Negative gravity times -0.5 gives a lift: about 1.26 here.
        const Engine::Vector3 dropped(a.x, a.y + t * t * g * -0.5f, a.z);
        // The lifted path is a little longer, so its time is taken again and used for the final
        // height alone.
        const float t2 = CalculateTimeToReachTarget(s, k, (dropped - o).Magnitude());
        targetAimPosition = Engine::Vector3(a.x, a.y + t2 * t2 * g * -0.5f, a.z);
    }
    status.SetAimPosition(targetAimPosition);
}

} // namespace Vorn::Gameplay
