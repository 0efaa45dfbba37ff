/*
 * Expresses every mode of a board query through two values, a rank range and a set of search ids,
 * and then fills the request from them. Friends-only is tested first, so it overrides pagination;
 * with neither, the paging's whole rank range is asked for.
 */
#include "progression/leaderboards/BoardRequest.h"

#include "models/GDLeaderboards.h"

namespace Vorn::Game::Menu {

Lumio::Shared::Queries::GetLeaderboardRequest
BoardRequest::Build(const LeaderboardPaging& paging, const std::string& playerId, bool friendsOnly,
                    const std::set<std::string>& friendIds) const {
    // Being a set, it holds the player once even if friendIds contains them too.
    std::set<std::string> searchIds{playerId};
    Lumio::Shared::Models::MinMaxInt range = paging.rankRange;
    if (friendsOnly) {
        // From 1 to 0: no ranked rows, only the ones searched for.
        range = {1, 0};
        searchIds.insert(friendIds.begin(), friendIds.end());
    } else if (enablePagination) {
        range = paging.PageRange();
    }
    const auto& keys = Lumio::Shared::Models::GD::Leaderboards::DESCRIPTION_KEYS;
    return Lumio::Shared::Queries::GetLeaderboardRequest(type, name)
        .SetFromRank(range.min)
        .SetToRank(range.max)
        .SetDescriptionFields(std::set<std::string>(keys.begin(), keys.end()))
        .SetOrder(order)
        .SetVersion(version)
        .SetSearchIDs(std::move(searchIds));
}

} // namespace Vorn::Game::Menu
