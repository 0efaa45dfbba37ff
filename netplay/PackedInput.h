#pragma once
// The button and aim flags of an input message (bits 8 to 15 unused).

#include <cstdint>

namespace Vorn::Networking {

enum class PackedInput : std::uint16_t {
    None = 0,
    Jump = 1,
    Dive = 2,
    Lift = 4,
    Hit = 8,
    Super = 16,
    /// aimByte is present: the paint weapon's auto-aim target.
    AimByte = 32,
    /// The aim button is held; aim is a horizontal direction sent as two bytes.
    AimByteXZ = 64,
    /// aim is the paint weapon's world aim point, sent as three 16-bit values.
    AimShortXYZ = 128,
};

constexpr PackedInput operator|(PackedInput a, PackedInput b) {
    return static_cast<PackedInput>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

} // namespace Vorn::Networking
