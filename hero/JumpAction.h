#pragma once
// Every hero's jump: the Jump button launches the body from the ground (a press shortly before landing is
// remembered, a held button jumps again once the hero is back down), then a jumping pose is held while the
// movement state is Jump.

#include "hero/ActionState.h"
#include "hero/MovementModule.h"

namespace Vorn::Character {

class JumpAction : public RagdollBreakableAction {
public:
    using RagdollBreakableAction::RagdollBreakableAction;

    int ExecutionOrder() const override { return 70; }
    void Update() override;
    void FixedUpdate() override;
    /// The physics step: the launch and the pose.
    virtual void Jump();

    /// On for at least the jump period after a jump starts.
    ActionState jump;
    /// The launch is due in the next physics step.
    bool applyJumpForce = false;

private:
    bool WantsToJump() const;
    void BeginJump(float now);
    void Pose();
    /// The headbutt's dive flag has been on for at least / off for more than the seconds.
    bool DivingFor(float seconds) const;
    bool DiveOffFor(float seconds) const;
};

} // namespace Vorn::Character
