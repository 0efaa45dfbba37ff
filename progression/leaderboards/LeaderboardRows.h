#pragma once
// Which entries of a received board get a row, in which order, and what the pinned row of the local
// player and the ribbon above it show. The screen lays its pooled rows out from this.

#include "lumio/schema/LeaderboardMessages.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

struct LeaderboardRows {
    /// Rows in display order.
    std::vector<Lumio::Shared::Queries::LeaderboardEntry> rows;
    /// The local player's entry: the board's when it lists the player with a description, else the
    /// default one the caller passed.
    Lumio::Shared::Queries::LeaderboardEntry player;
    /// "%" and the rounded top percentage when the player's entry has a rank, else "---".
    std::string ribbon;

    /// Walks `entries`, then `searchResult`: one row per entity, none for an empty description, the
    /// player's entry pinned (and listed only with a rank). With a search result (even an empty one) the
    /// rows are sorted by rank, unranked last.
    static LeaderboardRows Build(const Lumio::Shared::Queries::GetLeaderboardResponse& board,
                                 const std::string& playerId,
                                 const Lumio::Shared::Queries::LeaderboardEntry& defaultPlayerEntry);
};

} // namespace Vorn::Game::Menu
