#pragma once
// Marks a directional light that the shadow settings leave alone.

#include "engine/core/Behaviour.h"

namespace Vorn::Game {

class GameSettingsIgnoreObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.GameSettingsIgnoreObject")
};

} // namespace Vorn::Game
