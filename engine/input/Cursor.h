#pragma once
// The mouse cursor's lock and visibility (kept without a window, for the code that switches them).

#include <cstdint>

namespace Engine {

enum class CursorLockMode : std::int32_t { None = 0, Locked = 1, Confined = 2 };

class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
    /// Unlocked and visible (tests).
    static void Reset();
};

} // namespace Engine
