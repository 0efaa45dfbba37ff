#pragma once
// The running mode's target ranges by the human players' average trophies: the difficulty
// coefficient's and the win rate's. A table is read by its first row whose trophies are above the
// average. Main thread.

#include "models/MinMaxFloat.h"

#include <optional>

namespace Vorn::Gameplay {

enum class TargetTable { DifficultyCoefficients, WinRates };

/// The range of the table's first row, or of the row for `averageTrophies` when given; none without a
/// running mode or a row that applies.
std::optional<Lumio::Shared::Models::MinMaxFloat>
TargetRange(TargetTable table, std::optional<int> averageTrophies = std::nullopt);

/// The average "hero_trophy" of the match's players that are not bots, truncated; none without such a
/// player.
std::optional<int> AverageHumanTrophies();

} // namespace Vorn::Gameplay
