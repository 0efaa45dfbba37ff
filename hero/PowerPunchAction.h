#pragma once
// Holding Hit on steady ground charges a power punch, released with the button as a bigger punch of the
// last punching hand; the hands' controllers mark its hits as power punches.

#include "hero/ActionState.h"
#include "hero/MovementModule.h"

namespace Vorn::Character {

class PowerPunchAction : public RagdollAction {
public:
    using RagdollAction::RagdollAction;

    int ExecutionOrder() const override { return 43; }
    void Update() override {}
    void FixedUpdate() override;
    void Reset() override;

    ActionState IsPowerPunch;
    /// The charged punch was released.
    bool isPunching = false;

private:
    void Charge();
    bool MayCharge() const;
};

} // namespace Vorn::Character
