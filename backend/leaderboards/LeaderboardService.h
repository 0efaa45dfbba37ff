#pragma once

// The leaderboards: reading a rank range with chosen entities, the neighbourhood of one entity and the
// histogram of a board; posting one's own score and description, removing one's own score. The total,
// country and hero boards hold the backend's own count of the player's trophies whatever number the phone
// posts. The daily trophy changes and MVP counts add up over their day from the backend's own finished-match
// records (CountFinishedMatch); a phone's post to those boards is checked and answered but adds nothing, so
// neither a made-up change nor a post sent twice moves them.

#include "backend/core/BackendHost.h"
#include "backend/leaderboards/BoardAddress.h"
#include "backend/leaderboards/ScoreStore.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Backend::Leaderboards {

// An entity's place on one period of a board, as the leaderboard rewards judge it.
struct Standing {
    std::int32_t version = 0;
    std::optional<std::int32_t> rank;
    std::uint32_t totalPlayerCount = 0;
    // -1 without a rank.
    float topPercentage = -1;
};

class LeaderboardService {
public:
    explicit LeaderboardService(BackendHost& host);
    LeaderboardService(const LeaderboardService&) = delete;
    LeaderboardService& operator=(const LeaderboardService&) = delete;

    // Adds a finished match to the running day: its trophy change to the daily board (nothing for a change
    // of 0) and one to the MVP board when the player was its MVP. The caller counts each match once.
    void CountFinishedMatch(const std::string& userId, std::int32_t trophyChange, bool mvp,
                            std::int64_t nowMs);

    // None for a board or version that does not exist. For the reward claims of the periodic boards.
    std::optional<Standing> StandingOf(const std::string& type, const std::string& name, std::int32_t version,
                                       const std::string& entity, Shared::Queries::LeaderboardOrder order,
                                       std::int64_t nowMs);

private:
    Reply<Shared::Queries::GetLeaderboardResponse> Get(RequestContext& ctx,
                                                       const Shared::Queries::GetLeaderboardRequest& request);
    Reply<Shared::Queries::GetLeaderboardAroundEntityResponse>
    Around(RequestContext& ctx, const Shared::Queries::GetLeaderboardAroundEntityRequest& request);
    Reply<Shared::Queries::GetLeaderboardHistogramResponse>
    HistogramOf(RequestContext& ctx, const Shared::Queries::GetLeaderboardHistogramRequest& request);
    Reply<Shared::Queries::OkResponse> PostScore(RequestContext& ctx,
                                                 const Shared::Queries::PostLeaderboardScoreRequest& request);
    Reply<Shared::Queries::OkResponse>
    PostDescription(RequestContext& ctx,
                    const Shared::Queries::PostLeaderboardEntityDescriptionRequest& request);
    Reply<Shared::Queries::OkResponse>
    RemoveScore(RequestContext& ctx, const Shared::Queries::RemoveLeaderboardScoreRequest& request);

    ScoreStore store_;
};

} // namespace Lumio::Backend::Leaderboards
