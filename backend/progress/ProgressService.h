#pragma once

// The player's progression: reward claims (bonus, battle pass, trophy road, leaderboard periods, missions,
// referrals), the match start and finish reports with their trophies, streaks and rewards, the paid
// restore of a broken win streak, and the game servers' end of the backend (their sign-in, state reports,
// player and title data). Every amount comes from the backend's content and the player's stored progress;
// everything that grants or charges answers a resend with its first answer.

#include "backend/core/BackendHost.h"
#include "backend/economy/AdViews.h"
#include "backend/progress/LeaderboardRanks.h"
#include "backend/progress/ProgressContent.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/MatchReportMessages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace Lumio::Backend::Progress {

namespace Q = Shared::Queries;

class ProgressService {
public:
    // `ranks` gives the leaderboard standings that period rewards are paid by (none: those claims are
    // refused); `seed` fixes the reward rolls (tests), unpredictable by default.
    explicit ProgressService(BackendHost& host, LeaderboardRanks ranks = {},
                             std::uint32_t seed = std::random_device{}());
    ProgressService(const ProgressService&) = delete;
    ProgressService& operator=(const ProgressService&) = delete;

    // Where finished matches are counted for the daily and MVP boards; none: they are not counted.
    void SetFinishedMatchCounter(FinishedMatchCounter counter) { finishedMatches_ = std::move(counter); }

    // The allocation state a signed-in game server last reported; none before its first report.
    std::optional<Q::AllocationState> ReportedState(const std::string& serverId) const;

private:
    void RegisterClaims();
    void RegisterMatchReports();
    void RegisterGameServers();

    Reply<Q::ClaimBonusResponse> ClaimBonus(RequestContext& ctx, const Q::ClaimBonusRequest& request);
    Reply<Q::ClaimBattlePassItemResponse> ClaimBattlePassItem(RequestContext& ctx,
                                                              const Q::ClaimBattlePassItemRequest& request);
    Reply<Q::ClaimTrophyRoadItemResponse> ClaimTrophyRoadItem(RequestContext& ctx);
    template <class TResponse>
    Reply<TResponse> ClaimPeriodReward(RequestContext& ctx, RewardBoard board, std::int32_t version);
    Reply<Q::ClaimMissionRewardResponse> ClaimMissionReward(RequestContext& ctx,
                                                            const Q::ClaimMissionRewardRequest& request);
    Reply<Q::ClaimReferredUserRewardResponse>
    ClaimReferredUserReward(RequestContext& ctx, const Q::ClaimReferredUserRewardRequest& request);

    Reply<Q::SetMatchStartedResponse> SetMatchStarted(RequestContext& ctx,
                                                      const Q::SetMatchStartedRequest& request);
    Reply<Q::SetMatchFinishedResponse> SetMatchFinished(RequestContext& ctx,
                                                        const Q::SetMatchFinishedRequest& request);
    Reply<Q::MatchFinishedRestoreWinStreakResponse>
    RestoreWinStreak(RequestContext& ctx, const Q::MatchFinishedRestoreWinStreakRequest& request);

    Reply<Q::GameServerLogInResponse> GameServerLogIn(RequestContext& ctx,
                                                      const Q::GameServerLogInRequest& request);

    // Pays a price in coins, gems or adverts (adverts against the advert limit).
    std::optional<Failure> Pay(RequestContext& ctx, PlayerRecord& player,
                               Shared::Models::StoreCurrency currency, std::int32_t price);
    // The signed-in sender's record; none when the account is gone.
    std::optional<PlayerRecord> LoadSender(RequestContext& ctx) const;

    BackendHost& host_;
    ProgressContent content_;
    LeaderboardRanks ranks_;
    FinishedMatchCounter finishedMatches_;
    Economy::AdViews adViews_;
    std::mt19937 random_;
    std::map<std::string, Q::AllocationState> serverStates_;
};

} // namespace Lumio::Backend::Progress
