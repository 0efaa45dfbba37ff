/*
 * Assigns fixed numbers to the values that pose messages and settings carry, and answers which
 * axes a mode or flag set covers. Position and scale modes share one numbering from XYZ to Z, so
 * both go through a single lookup table, while rotation is numbered differently and is compared
 * directly. Flags are joined with the operators and tested through IsFlagSet; nothing here holds
 * changing state.
 */
#pragma once
// The enumerations of pose synchronisation (wire and configuration values) and the axis sets of each
// synchronisation mode.

#include <cstdint>

namespace Vorn::Networking {

enum class MessageEvent : std::uint8_t {
    ReceiveMessage = 0,
    SendInitial = 1,
    ReceiveInitial = 2,
    Null = 255
};

enum class CallbackMethod : std::int32_t { Manual = 0, OnUpdate = 1, OnFixedUpdate = 2, OnLateUpdate = 3 };

// Group values are the sum of their bits: Pos is 0x2 + 0x4 + 0x8 = 0xE. Scale also takes in
// ScaleUnified (0x80 + 0x100 + 0x200 + 0x400 = 0x780), so a test against Scale is true for a
// uniform scale too.
enum class TransformFlags : std::uint16_t {
    Idle = 0,
    Teleport = 0x1,
    PosX = 0x2,
    PosY = 0x4,
    PosZ = 0x8,
    Pos = 0xE,
    RotX = 0x10,
    RotY = 0x20,
    RotZ = 0x40,
    Rot = 0x70,
    ScaleX = 0x80,
    ScaleY = 0x100,
    ScaleZ = 0x200,
    ScaleUnified = 0x400,
    Scale = 0x780,
};

constexpr TransformFlags operator|(TransformFlags a, TransformFlags b) {
    return static_cast<TransformFlags>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr TransformFlags& operator|=(TransformFlags& a, TransformFlags b) {
    return a = a | b;
}

enum class PositionSyncMode : std::int32_t { XYZ = 0, XY = 1, XZ = 2, YZ = 3, X = 4, Y = 5, Z = 6, NONE = 7 };
enum class RotationSyncMode : std::int32_t { XYZ = 0, X = 1, Y = 2, Z = 3, NONE = 4 };
enum class ScaleSyncMode : std::int32_t {
    XYZ = 0,
    XY = 1,
    XZ = 2,
    YZ = 3,
    X = 4,
    Y = 5,
    Z = 6,
    NONE = 7,
    UNIFORM = 10
};
enum class TransformSpace : std::int32_t { Global = 0, Local = 1 };
enum class SyncState : std::int32_t { None = 0, Interpolation = 1, Extrapolation = 2, Teleport = 3 };

class Helpers {
public:
    static bool HasX(PositionSyncMode m) { return Axes(static_cast<int>(m)) & 1; }
    static bool HasY(PositionSyncMode m) { return Axes(static_cast<int>(m)) & 2; }
    static bool HasZ(PositionSyncMode m) { return Axes(static_cast<int>(m)) & 4; }
    static bool HasX(ScaleSyncMode m) { return Axes(static_cast<int>(m)) & 1; }
    static bool HasY(ScaleSyncMode m) { return Axes(static_cast<int>(m)) & 2; }
    static bool HasZ(ScaleSyncMode m) { return Axes(static_cast<int>(m)) & 4; }
    // Rotation cannot use the table: its X is 1, which Axes would take for XY and answer with 3.
    static bool HasX(RotationSyncMode m) { return m == RotationSyncMode::XYZ || m == RotationSyncMode::X; }
    static bool HasY(RotationSyncMode m) { return m == RotationSyncMode::XYZ || m == RotationSyncMode::Y; }
    static bool HasZ(RotationSyncMode m) { return m == RotationSyncMode::XYZ || m == RotationSyncMode::Z; }
    /// True when the two share any bit.
    static bool IsFlagSet(TransformFlags t, TransformFlags flag) {
        // PosY against Pos gives 0x4 & 0xE = 0x4, so true. Idle has no bits, so asking for it
        // gives false whatever t holds.
        return (static_cast<std::uint16_t>(t) & static_cast<std::uint16_t>(flag)) != 0;
    }

private:
    // Bits x 1, y 2, z 4 of the position and scale modes XYZ..Z (UNIFORM and NONE have none).
    static int Axes(int mode) {
        // Indexed by the mode's number, so the order must follow the enums: XZ is 2 and reads 5,
        // which is x 1 + z 4.
        static constexpr int table[] = {7, 3, 5, 6, 1, 2, 4};
        // The range test keeps NONE (7) and UNIFORM (10) from reading past the seven entries. For
        // UNIFORM the three axis tests are false, so a caller has to check for that mode itself.
        return mode >= 0 && mode < 7 ? table[mode] : 0;
    }
};

} // namespace Vorn::Networking
