#pragma once
// Where the bot volumes and segments look for a bot: its hero's physics pelvis, or the render skeleton's
// where no ragdoll is built; none without a hero.

#include "engine/math/Vector3.h"

#include <optional>

namespace Vorn::Gameplay {

class AI_Controller;

std::optional<Engine::Vector3> BotPelvis(const AI_Controller& ai);

} // namespace Vorn::Gameplay
