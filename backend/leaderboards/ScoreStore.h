#pragma once

// The boards' scores and the entities' descriptions in SQLite. Ranks are zero-based positions: better
// score first, and among equal scores the one that reached it first.

#include "backend/core/Database.h"
#include "backend/leaderboards/BoardAddress.h"
#include "lumio/schema/LeaderboardMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Leaderboards {

struct BoardPeriod {
    const Board& board;
    std::int32_t period = 0;
    bool descending = true;
};

struct RankedScore {
    std::string entity;
    double score = 0;
    std::int32_t rank = 0;
};

class ScoreStore {
public:
    // Creates the tables when missing.
    explicit ScoreStore(Database& db);

    void Post(const BoardPeriod& at, const std::string& entity, double score, std::int64_t nowMs);
    // False when the entity had no score there.
    bool Remove(const BoardPeriod& at, const std::string& entity);

    std::uint32_t Count(const BoardPeriod& at);
    // The entity's score and rank; none when it has no score there.
    std::optional<RankedScore> Find(const BoardPeriod& at, const std::string& entity);
    // Ranks `fromRank` on, at most `limit` of them.
    std::vector<RankedScore> Range(const BoardPeriod& at, std::int64_t fromRank, std::int64_t limit);

    void SetDescription(const std::string& entity,
                        const Shared::Queries::LeaderboardDescription& description);
    Shared::Queries::LeaderboardDescription Description(const std::string& entity);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Leaderboards
