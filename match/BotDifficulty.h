#pragma once
// What the bot filling reads of the adaptive difficulty, which the bots folder installs when its
// difficulty manager exists: the running mode's level ranges by trophy threshold. Unset: no adaptive
// difficulty, bots take the humans' average level. Main thread.

#include "models/MinMaxInt.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vorn::Gameplay {

/// Bots of players below `trophies` play at a level drawn from `level`.
struct AILevelRange {
    std::int32_t trophies = 0;
    Lumio::Shared::Models::MinMaxInt level;
};

struct BotDifficulty {
    /// The level ranges of the difficulty's mode settings, in their order.
    static inline std::function<std::vector<AILevelRange>()> levelSettings;

    static void Reset() { levelSettings = nullptr; }
};

} // namespace Vorn::Gameplay
