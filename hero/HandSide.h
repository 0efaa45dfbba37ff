#pragma once
// Which hand (flags: a held object may be held by both).

#include <cstdint>

namespace Vorn::Character {

enum class HandSide : std::int32_t { None = 0, Left = 2, Right = 4 };

constexpr HandSide operator|(HandSide a, HandSide b) {
    return static_cast<HandSide>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr HandSide operator&(HandSide a, HandSide b) {
    return static_cast<HandSide>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr HandSide operator~(HandSide a) { return static_cast<HandSide>(~static_cast<std::int32_t>(a)); }

} // namespace Vorn::Character
