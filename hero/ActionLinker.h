#pragma once
// Couples optional actions with delays: a kick holds the punch back, a throw holds back kick, punch and
// grab, a dash holds the kick back until it ends. The linked actions are looked up again after every
// change of the action list; until those kinds of action exist the references stay empty.

#include "hero/MovementModule.h"

namespace Vorn::Character {

class JumpKickAction;
class ThrowAction;
class DashAction;

class ActionLinker : public MovementModule {
public:
    using MovementModule::MovementModule;

    int ExecutionOrder() const override { return 150; }
    void Update() override {}
    void FixedUpdate() override {}
    void OnModulesChanged() override;
    void Destroy() override;

    JumpKickAction* kicking = nullptr;
    ThrowAction* throwing = nullptr;
    DashAction* dashing = nullptr;

private:
    void Subscribe();
    void Unsubscribe();
    void OnKickChanged(bool value);
    void OnThrowChanged(bool value);
    void OnDashChanged(bool value);
};

} // namespace Vorn::Character
