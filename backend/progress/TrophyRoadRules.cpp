/*
 * Adds up a player's trophies and picks the trophy-road item that is due.
 */
#include "backend/progress/TrophyRoadRules.h"

#include <algorithm>
#include <limits>

namespace Lumio::Backend::Progress {

std::int32_t TotalTrophies(const Shared::Models::UserInventoryModel& inventory) {
    // Summed in 64 bits and capped at 2147483647, so a large total cannot wrap to a negative one.
    std::int64_t total = 0;
    for (const auto& hero : inventory.heroes) {
        total += hero.trophy;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

std::variant<const Shared::Models::TrophyRoadRewardItem*, Failure>
DueTrophyRoadItem(const Shared::Models::TrophyRoad& road, std::int32_t maxClaimedTrophies,
                  std::int32_t trophies) {
    // The first unclaimed item decides, which relies on thresholds rising along the road. With
    // thresholds 10, 20 and 30 and 10 claimed, 15 trophies are refused and 35 give the item at 20,
    // not the one at 30.
    for (const auto& item : road.items) {
        if (item.requiredTrophies <= maxClaimedTrophies) {
            continue;
        }
        if (trophies < item.requiredTrophies) {
            return Failure::Conflict("The next trophy-road reward is not reached yet");
        }
        return &item;
    }
    return Failure::Conflict("Every trophy-road reward is claimed");
}

} // namespace Lumio::Backend::Progress
