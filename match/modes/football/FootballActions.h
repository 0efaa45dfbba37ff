#pragma once
// The football modules of a hero: intercepting the ball and darting after it. The mode adds both to
// every hero it spawns; what they do with the ball builds on the ball's states.

#include "hero/MovementModule.h"

namespace Vorn::Gameplay {

class InterceptBallAction : public Character::RagdollAction {
public:
    using RagdollAction::RagdollAction;
    int ExecutionOrder() const override { return 125; }
    void Update() override {}
    void FixedUpdate() override {}
};

class DartBallAction : public Character::RagdollAction {
public:
    using RagdollAction::RagdollAction;
    int ExecutionOrder() const override { return 126; }
    void Update() override {}
    void FixedUpdate() override {}
};

} // namespace Vorn::Gameplay
