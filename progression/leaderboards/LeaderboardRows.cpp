/*
 * Turns a received board into display rows, a pinned player entry and a ribbon text: one walk over
 * both lists, a sort when a search result came, then the percentage of whichever entry ended up
 * pinned.
 */
#include "progression/leaderboards/LeaderboardRows.h"

#include "progression/leaderboards/LeaderboardUtility.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Queries::LeaderboardEntry;

LeaderboardRows LeaderboardRows::Build(const Lumio::Shared::Queries::GetLeaderboardResponse& board,
                                       const std::string& playerId,
                                       const LeaderboardEntry& defaultPlayerEntry) {
    LeaderboardRows out;
    out.player = defaultPlayerEntry;
    const auto listed = [&out](const std::string& entity) {
        return std::any_of(out.rows.begin(), out.rows.end(),
                           [&entity](const LeaderboardEntry& row) { return row.entityId == entity; });
    };
    for (const auto* list : {&board.entries, &board.searchResult}) {
        if (!*list) {
            continue;
        }
        for (const LeaderboardEntry& entry : **list) {
            const std::string entity = entry.entityId.value_or(std::string());
            // The first listed entry of an entity wins, so a search hit already taken from
            // `entries` adds nothing. Rows that carry no id are not matched as duplicates, since
            // an empty optional equals no string.
            if (listed(entity) || !entry.desctiption || entry.desctiption->empty()) {
                continue;
            }
            if (entity == playerId) {
                out.player = entry;
                // An unranked player entry is pinned but not listed, so a later one in the walk
                // can still replace it.
                if (!entry.rank) {
                    continue;
                }
            }
            out.rows.push_back(entry);
        }
    }
    if (board.searchResult) {
        // Stable, so entries sharing a rank keep the order of the walk.
        std::stable_sort(
            out.rows.begin(), out.rows.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
                const auto order = [](const LeaderboardEntry& e) { return e.rank ? *e.rank + 1 : 999999; };
                return order(a) < order(b);
            });
    }
    // An empty board has no percentage (-1) even for a ranked entry.
    const float percentage =
        LeaderboardUtility::GetRankPercentage(out.player.rank, board.totalPlayerCount, true);
    out.ribbon = percentage >= 0.0f ? "%" + LeaderboardUtility::PlainNumber(percentage) : "---";
    return out;
}

} // namespace Vorn::Game::Menu
