#pragma once
// The limb a kick or a punch uses.

#include <cstdint>

namespace Vorn::Character {

enum class Side : std::int32_t { Left = 0, Right = 1 };

} // namespace Vorn::Character
