#pragma once
// The mode the arena plays: the running mode manager's, or before it exists (a client's arena wakes
// before the manager arrives) the arena's start mode; none when neither is known. Main thread.

#include "match/MatchTypes.h"

#include <optional>

namespace Vorn::Gameplay {

std::optional<GameplayMode> RunningMode();

} // namespace Vorn::Gameplay
