#pragma once
// A prop that turns its rigid body while enabled. Declared here with its switch only (the enable flag),
// which the obstacle segments drive; the turning itself belongs to the arena's prop work.

#include "engine/core/Behaviour.h"

namespace Vorn::Gameplay {

class RotateRigidbody : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.RotateRigidbody")
};

} // namespace Vorn::Gameplay
