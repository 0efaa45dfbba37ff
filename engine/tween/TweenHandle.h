#pragma once
// The identity of a tween in the library's pool: a slot and the generation of its occupant. A killed
// tween's slot gets a new generation, so every handle to it reads as invalid from then on.

#include <cstdint>

namespace Engine {

struct TweenHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is never a live generation: a default handle is invalid

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

} // namespace Engine
