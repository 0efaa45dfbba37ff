#pragma once
// A prop whose rigid body follows a position while enabled. Declared here with its switch only (the
// enable flag), which the obstacle segments drive; the following itself belongs to the arena's prop work.

#include "engine/core/Behaviour.h"

namespace Vorn::Gameplay {

class RigidbodyFollowPosition : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.RigidbodyFollowPosition")
};

} // namespace Vorn::Gameplay
