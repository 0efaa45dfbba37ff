#pragma once
// The kind of paint under a swimming hero, relative to its team.

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

enum class InkTerritory : std::int32_t { Unpainted = 0, Ally = 1, Opponent = 2 };

} // namespace Vorn::Gameplay::Weapons
