#pragma once

#include <cstdint>

namespace Vorn::Gameplay::Painting {

/// A named set of grid points: swimming never follows a NoSwim point, and a swimmer on a NoJump point
/// cannot jump out.
enum class PaintTag : std::uint8_t { None = 0, NoSwim = 1, NoJump = 2 };

} // namespace Vorn::Gameplay::Painting
