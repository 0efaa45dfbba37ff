/*
 * Copies chosen description fields into an entry and computes rank percentages, the response
 * overload handing its first search result to the arithmetic one.
 */
#include "lumio/schema/LeaderboardMessages.h"

namespace Lumio::Shared::Queries {

void LeaderboardEntry::Populate(const LeaderboardDescription& descr, const std::set<std::string>& fields) {
    for (const auto& field : fields) {
        if (const auto* value = descr.Find(field)) {
            // Created on the first match only, so a nil map stays nil when nothing matches.
            if (!desctiption) {
                desctiption.emplace();
            }
            desctiption->insert_or_assign(field, *value);
        }
    }
}

float TopPercentage(std::optional<std::int32_t> rank, std::uint32_t totalPlayerCount) {
    if (!rank || totalPlayerCount == 0) {
        return -1.0f;
    }
    // Rank 4 of 200 gives 2.0; rank 0 gives 0, not -1.
    return static_cast<float>(*rank) / static_cast<float>(totalPlayerCount) * 100.0f;
}

float TopPercentage(const GetLeaderboardResponse& response) {
    if (!response.searchResult || response.searchResult->empty()) {
        return -1.0f;
    }
    return TopPercentage(response.searchResult->front().rank, response.totalPlayerCount);
}

} // namespace Lumio::Shared::Queries
