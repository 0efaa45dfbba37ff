#pragma once
// The Lift button: while it is held both hands reach for a target (the aim target, or what a hand
// already holds), the hands catch what they touch, and a held prop or hero is lifted. Hanging on to the
// world costs grab stamina; once it runs out the hands let go and the grab is locked for 2 s.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/ActionState.h"
#include "hero/InteractableObject.h"
#include "hero/MovementModule.h"

namespace Vorn::Character {

class BodyPart;

class GrabAction : public RagdollBreakableAction {
public:
    using Interactable = PhysicsUtility::InteractableObject;

    static constexpr float MaxStamina = 100.0f;
    /// Stamina per second while a hand hangs on to the world, and the refill otherwise.
    static constexpr float HangDrain = 10.0f;
    static constexpr float Refill = 50.0f;
    static constexpr float ExhaustedLockOut = 2.0f;
    /// Squared reach from the breast (2.25 m), after the target's radius squared is taken off.
    static constexpr float ReachSqr = 5.0625f;
    /// A target this far or further from the breast's facing (horizontally) is behind the hero.
    static constexpr float MaxAngle = 105.0f;

    explicit GrabAction(Hero& hero);

    int ExecutionOrder() const override { return 50; }
    void Update() override;
    void FixedUpdate() override;
    /// Grab flag off, target cleared, every holding hand released.
    void Reset() override;

    /// Whether an object this far (squared) from the breast, with this radius, is within reach.
    static bool InReach(float sqrDistance, float radius);
    /// The angle in degrees between two directions seen from above (0 when either is vertical or zero).
    static float HorizontalAngle(const Engine::Vector3& a, const Engine::Vector3& b);

    ActionState IsGrabbing;
    float grabStamina = MaxStamina;
    Engine::Ref<Interactable> grabTarget;

private:
    void ReleaseLostJoints();
    /// False when the stamina ran out this frame (the grab has then reset itself).
    bool UpdateStamina(float dt);
    void ChooseTarget();
    void LiftArms();
    void HandStep(Interactable* held, BodyPart& shoulder, BodyPart& arm, BodyPart& hand);
    void ReleaseHands();
};

} // namespace Vorn::Character
