#pragma once
// A second, forward jump in a tucked somersault, on a fresh Jump press while still in the Jump state; it
// locks walking and jumping for a moment.

#include "hero/ActionState.h"
#include "hero/MovementModule.h"

namespace Vorn::Character {

class DoubleJumpAction : public RagdollBreakableAction {
public:
    using RagdollBreakableAction::RagdollBreakableAction;

    int ExecutionOrder() const override { return 73; }
    void Update() override;
    void FixedUpdate() override;
    /// The physics step while the flag is on.
    virtual void DoubleJump();

    ActionState doubleJump;
};

} // namespace Vorn::Character
