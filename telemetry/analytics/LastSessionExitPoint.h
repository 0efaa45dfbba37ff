#pragma once
// Where the previous run of the app ended, as the analytics tracker stored it under "last_game_state":
// the parameters of "last_session_exit_point", or none when nothing (readable) is stored.

#include "telemetry/analytics/BodyValue.h"

#include <optional>

namespace Vorn::Analytics {

class LastSessionExitPoint {
public:
    LastSessionExitPoint() = delete;

    /// "Gameplay State", "Mode" (when one was running), "Scene", "Time Elapsed" and "Startup Time
    /// Elapsed", the two times rounded to one decimal, halves to even.
    static std::optional<BodyKeyValues> Read();
};

} // namespace Vorn::Analytics
