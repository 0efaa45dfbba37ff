#pragma once
// The jetpack's flight, a movement module of the hero on the authority only. It runs first among the
// hero's actions: each frame it reads the held Super button into Boost (a press ignites) and puts the
// jetpack out when the hero stands on the ground unheld, has less than one energy, or is blocked; each
// physics step while ignited it moves a target point by the steering and the thrust, drives the breast
// onto it in one step and poses the ragdoll for flight. The Super mirrors Ignition and thrust to clients.
// Main thread.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "hero/MovementModule.h"
#include "netplay/HealthState.h"
#include "supers/held/JetpackProperties.h"

namespace Vorn::Character {
class JumpKickAction;
}

namespace Vorn::Character::Super {

class JetpackAction : public RagdollAction {
public:
    /// The longest steering step, and the half-size of the box around the breast the target stays in.
    static constexpr float MaxTargetOffset = 0.3f;
    /// Length of the ground test below the breast.
    static constexpr float GroundCheckDistance = 15.0f;

    /// Where the hero is simulated it follows the hero's health: any state but Healthy puts it out.
    explicit JetpackAction(Hero& hero);

    void Update() override;
    void FixedUpdate() override;
    /// Puts the jetpack out.
    void Reset() override;
    /// Follows the hero's jump kick: a kick starting puts the jetpack out.
    void OnModulesChanged() override;
    void Destroy() override;

    bool Ignition() const { return m_ignition; }
    /// Igniting starts from thrust 0; going out lets go of Boost. Raises OnIgnitionChanged on a change.
    void SetIgnition(bool value);
    bool Boost() const { return m_boost; }
    /// Holding ignites (keeping a running thrust), seats the target on the breast and tests the ground.
    void SetBoost(bool value);
    /// A ray straight down from the breast against the walkable layers; a miss clears the hit.
    void GroundCheck();

    /// The target moved by one steering step (cut to MaxTargetOffset) and kept within MaxTargetOffset of
    /// the breast on each axis.
    static Engine::Vector3 Steer(const Engine::Vector3& target, const Engine::Vector3& step,
                                 const Engine::Vector3& breast);
    /// Where the thrust heads: climbing while held below the limit over ground, sinking slowly while held
    /// over nothing, sinking fully when let go or at the limit.
    static float ThrustGoal(bool boost, float targetHeight, float groundHeight, float maxAltitude,
                            bool overGround);
    /// The height the altitude limit is measured from: the ground hit, or the breast itself over a drop
    /// (measuring from height 0 there would make a high hero fall at full speed instead of sinking slowly).
    static float LimitBase(bool overGround, float groundHeight, float breastHeight);

    Gameplay::Super::JetpackProperties props;
    Engine::Event<bool> OnIgnitionChanged;
    Engine::Event<bool> OnBoostChanged;
    /// -1..1: 1 climbs at flySpeed, -1 sinks at flySpeed, 0 holds the height.
    float thrust = 0.0f;
    /// Game time before which ignition is refused.
    float disableUntil = 0.0f;
    bool isOverGround = false;
    Engine::RaycastHit groundHit;
    /// The point the breast is driven to.
    Engine::Vector3 targetPos;
    /// The hero's jump-kick module when it has one; owned by the same action list.
    JumpKickAction* kicking = nullptr;

private:
    void BoostUpdate(float dt);
    void PoseBodyUpdate();
    void OnKickingChanged(bool value);
    void OnHealthStateChanged(HealthState state);
    void StopFollowingKick();

    bool m_ignition = false;
    bool m_boost = false;
    bool followsHealth_ = false;
};

} // namespace Vorn::Character::Super
