#pragma once
// The authority's match result as the teams and player records stand: teams in registry order with the
// draw rule of the backend record, and the MVP flag on the one record the mode manager names.

#include "lumio/schema/MatchResult.h"

namespace Vorn::Gameplay {

class PlayerData;

/// Every registered team and its records; `mvp` (may be null) alone carries the MVP flag.
Lumio::Shared::Queries::MatchResult BuildMatchResult(const PlayerData* mvp);

} // namespace Vorn::Gameplay
