/*
 * Defines the body areas as single bits, so that one value can hold several of them, together with
 * the operators that combine and compare such values.
 */
#pragma once
// The body areas a skin element covers, as flags.

#include <cstdint>

namespace Engine {
struct EnumTable;
}

namespace Vorn::Character {

enum class SkinArea : std::int32_t {
    None = 0,
    // Minus one has every bit set, so All meets any area except None.
    All = -1,
    Head = 2,
    Eyes = 4,
    Mouth = 8,
    Chest = 16,
    Back = 32,
    Pelvis = 64,
    LeftHand = 128,
    RightHand = 256,
};

constexpr SkinArea operator|(SkinArea a, SkinArea b) {
    return static_cast<SkinArea>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SkinArea operator&(SkinArea a, SkinArea b) {
    return static_cast<SkinArea>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr SkinArea operator~(SkinArea a) {
    return static_cast<SkinArea>(~static_cast<std::int32_t>(a));
}
// Head | Eyes is 6, and 6 & 4 leaves 4, so it intersects Eyes. None intersects nothing, not even
// All.
constexpr bool Intersects(SkinArea a, SkinArea b) {
    return (a & b) != SkinArea::None;
}

const Engine::EnumTable& DescribeEnum(SkinArea);

} // namespace Vorn::Character
