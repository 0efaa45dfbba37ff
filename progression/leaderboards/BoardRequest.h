#pragma once
// The board request a tab sends: its board, the current page (or no ranked rows at all and the friends
// found by id when the screen shows friends only), every description key, and the local player among
// the search ids so that the pinned row always has the player's own entry.

#include "lumio/schema/LeaderboardMessages.h"
#include "progression/leaderboards/LeaderboardPaging.h"

#include <cstdint>
#include <set>
#include <string>

namespace Vorn::Game::Menu {

struct BoardRequest {
    std::string type;
    std::string name;
    /// 0 the running period, -1 the previous one.
    std::int32_t version = 0;
    Lumio::Shared::Queries::LeaderboardOrder order = Lumio::Shared::Queries::LeaderboardOrder::Descending;
    bool enablePagination = false;
    /// Seconds a cached answer may be old; a refetch the player asked for takes none.
    float maxCacheAge = 15.0f;

    Lumio::Shared::Queries::GetLeaderboardRequest Build(const LeaderboardPaging& paging,
                                                        const std::string& playerId, bool friendsOnly,
                                                        const std::set<std::string>& friendIds) const;
    float MaxAge(bool discardCache) const { return discardCache ? 0.0f : maxCacheAge; }
};

} // namespace Vorn::Game::Menu
