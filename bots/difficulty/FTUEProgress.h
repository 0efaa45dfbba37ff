#pragma once
// What the match scenarios read of the first-time steps, which live in the missions above this folder:
// the step reached, 99 once every step is done. The missions install their reader when they start;
// until then the stored step is read. Main thread.

#include <cstdint>
#include <functional>

namespace Vorn::Gameplay {

struct FTUEProgress {
    static constexpr std::int32_t FTUE_FINISHED_INDEX = 99;

    /// Unset: the key-value store's "ftue_index" (0 when never written).
    static inline std::function<std::int32_t()> Index;

    static std::int32_t Current();
    static bool IsFinished() { return Current() == FTUE_FINISHED_INDEX; }
    static void Reset() { Index = nullptr; }
};

} // namespace Vorn::Gameplay
