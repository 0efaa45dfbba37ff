#pragma once
// What a distance or fraction past either end of a path reads.

#include <cstdint>

namespace Engine {

enum class EndOfPath : std::int32_t {
    Loop = 0,    ///< wrap round: past the end starts again at the start
    Reverse = 1, ///< bounce: past the end runs back towards the start
    Stop = 2,    ///< clamp to the nearer end
};

} // namespace Engine
