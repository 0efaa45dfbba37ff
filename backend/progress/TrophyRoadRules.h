#pragma once

// The trophy road pays its rewards in road order: an item counts as claimed once the highest claimed
// threshold reaches its required trophies, and as reached once the player's trophies over all heroes do.
// The claim names no item; the first unclaimed one is due, and only when it is reached.

#include "backend/core/Failure.h"
#include "models/TrophyRoad.h"
#include "models/UserInventoryModel.h"

#include <cstdint>
#include <variant>

namespace Lumio::Backend::Progress {

// The player's trophies over all heroes, as the game counts them.
std::int32_t TotalTrophies(const Shared::Models::UserInventoryModel& inventory);

// The due item, or 409 when it is not reached or every item is claimed.
std::variant<const Shared::Models::TrophyRoadRewardItem*, Failure>
DueTrophyRoadItem(const Shared::Models::TrophyRoad& road, std::int32_t maxClaimedTrophies,
                  std::int32_t trophies);

} // namespace Lumio::Backend::Progress
