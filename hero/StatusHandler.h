#pragma once
// The hero's status as far as the match needs it so far: its Super energy (0..100), mirrored into the
// networked character's replicated energy.

#include "engine/core/Behaviour.h"

namespace Vorn::Character {

class StatusHandler : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.StatusHandler")
public:
    float Energy() const { return energy_; }
    /// Adds delta, clamped to 0..100.
    void ModifyEnergy(float delta);

private:
    float energy_ = 0.0f;
};

} // namespace Vorn::Character
