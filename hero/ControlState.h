#pragma once
// Turns the hero's input into the move direction, the aim direction and the eased look direction that
// the actions, weapons and Supers read. World space, y up.

#include "engine/math/Vector3.h"
#include "hero/MovementModule.h"

namespace Vorn::Character {

class ControlState : public MovementModule {
public:
    /// Resets at once when the hero is simulated here.
    explicit ControlState(Hero& hero);

    void Update() override {}
    void FixedUpdate() override;
    /// Faces the breast part's forward.
    void Reset() override;

    /// Extends the period in which the move input reads as zero.
    void DisableUntil(float time);

    Engine::Vector3 rawDirection;
    Engine::Vector3 rawDirectionDelta;
    Engine::Vector3 direction;
    Engine::Vector3 direction10;
    Engine::Vector3 aimDirection;
    Engine::Vector3 lookDirection;
    float disableUntil = 0.0f;
    float delayLookDirectionUntil = 0.0f;

private:
    void UpdateLookDirection();
};

} // namespace Vorn::Character
