/*
 * Turns a reported match result into what it means for one player. ReadOutcome refuses results
 * that are malformed or contradict their own scores, then yields the player's status, MVP flag and
 * two trophy averages. TrophyChange feeds those averages into the Elo calculation, while
 * AdvanceWinStreak needs only the status. The functions share no state and store nothing; the
 * caller applies the change and saves the record.
 */
#include "backend/progress/MatchRules.h"

#include "models/utility/Rating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Lumio::Backend::Progress {

namespace {

using Shared::Models::MatchStatus;
using Shared::Queries::MatchResult;

// Refuses NaN as well as the infinities. NaN fails every ordering comparison, so a test such as
// "below 0" alone would let it through.
bool Finite(float value) {
    return std::isfinite(value);
}

// The statuses the scores give, by the authority's own rule.
bool StatusesAddUp(const MatchResult& result) {
    std::vector<MatchResult::TeamScores> scores;
    std::int64_t order = 0;
    for (const auto& team : result.teams) {
        auto& teamScores = scores.emplace_back();
        teamScores.id = team.id;
        for (const auto& player : team.players) {
            // The last field numbers the players across all teams in the order reported: teams of
            // two and three get 0, 1 and then 2, 3, 4.
            teamScores.players.push_back(
                {player.id.value_or(std::string()), player.score, player.trophies, order++});
        }
    }
    const MatchResult expected = MatchResult::Build(scores);
    // Teams are compared by position, which relies on Build returning them in the order they were
    // given.
    for (std::size_t i = 0; i < result.teams.size(); ++i) {
        if (result.teams[i].status != expected.teams[i].status) {
            return false;
        }
    }
    return true;
}

// Exactly one MVP, and nobody scored more.
bool MvpAddsUp(const MatchResult& result) {
    // Starting at minus infinity lets a negative score be the best one when all are negative.
    float best = -std::numeric_limits<float>::infinity();
    std::size_t flagged = 0;
    float flaggedScore = 0;
    for (const auto& team : result.teams) {
        for (const auto& player : team.players) {
            best = std::max(best, player.score);
            if (player.flags == MatchResult::Player::Flags::Mvp) {
                ++flagged;
                flaggedScore = player.score;
            }
        }
    }
    // Exact float comparison works here because both values are copies of reported scores. With
    // two players tied at 12, either may carry the flag; no flag or two flags fail.
    return flagged == 1 && flaggedScore == best;
}

} // namespace

std::variant<PlayerOutcome, Failure> ReadOutcome(const MatchResult& result, const std::string& userId,
                                                 float ownTrophies) {
    if (result.teams.empty() || result.teams.size() > MaxResultTeams) {
        return Failure::BadRequest("A match result needs between 1 and 8 teams");
    }
    std::size_t players = 0;
    for (const auto& team : result.teams) {
        players += team.players.size();
        for (const auto& player : team.players) {
            if (!Finite(player.score) || !Finite(player.trophies) || player.trophies < 0) {
                return Failure::BadRequest(
                    "A match result holds a score or trophy count that is not a number");
            }
            if (player.flags != MatchResult::Player::Flags::None &&
                player.flags != MatchResult::Player::Flags::Mvp) {
                return Failure::BadRequest("A match result holds unknown player flags");
            }
        }
        if (team.status != MatchStatus::Won && team.status != MatchStatus::Lost &&
            team.status != MatchStatus::Draw) {
            return Failure::BadRequest("A result team must have won, lost or drawn");
        }
    }
    if (players > MaxResultPlayers) {
        return Failure::BadRequest("A match result holds too many players");
    }
    // Both pointers lead into the result itself, which lets the loop below recognise the player
    // and the team by address.
    const MatchResult::Team* ownTeam = nullptr;
    const MatchResult::Player* own = nullptr;
    if (!result.TryFindPlayer(userId, ownTeam, own)) {
        return Failure::BadRequest("The match result does not name the player");
    }
    if (!StatusesAddUp(result) || !MvpAddsUp(result)) {
        return Failure::BadRequest("The match result does not add up");
    }

    PlayerOutcome outcome;
    outcome.status = ownTeam->status;
    outcome.mvp = own->flags == MatchResult::Player::Flags::Mvp;
    double mates = 0;
    std::size_t mateCount = 0;
    double opponents = 0;
    std::size_t opponentCount = 0;
    for (const auto& team : result.teams) {
        for (const auto& player : team.players) {
            if (&player == own) {
                continue;
            }
            if (&team == ownTeam) {
                mates += player.trophies;
                ++mateCount;
            } else {
                opponents += player.trophies;
                ++opponentCount;
            }
        }
    }
    // Team mates with 300 and 500 trophies average 400. With nobody to average, the player's own
    // trophies stand in, which also avoids a division by zero.
    outcome.teamTrophies =
        mateCount > 0 ? static_cast<float>(mates / static_cast<double>(mateCount)) : ownTrophies;
    outcome.opponentTrophies =
        opponentCount > 0 ? static_cast<float>(opponents / static_cast<double>(opponentCount)) : ownTrophies;
    return outcome;
}

std::int32_t TrophyChange(const Shared::Models::TrophySettings& settings, const PlayerOutcome& outcome,
                          std::int32_t trophies) {
    // The factor blends the player's own trophies with the team's average: at 0.25, with 400
    // trophies and a team average of 800, the rating is 100 + 600 = 700. Clamping it to 0 to 1
    // keeps the result between the two.
    const float factor = std::clamp(settings.eloIndividualToTeamFactor, 0.0f, 1.0f);
    const float rating = factor * static_cast<float>(trophies) + (1.0f - factor) * outcome.teamTrophies;
    float score = 0;
    // Score 0 and the loss bounds are the starting values, so any status other than Won or Draw is
    // rated as a loss.
    const Shared::Models::MinMaxInt* clamp = &settings.eloLoseClamp;
    if (outcome.status == Shared::Models::MatchStatus::Won) {
        score = 1;
        clamp = &settings.eloWinClamp;
    } else if (outcome.status == Shared::Models::MatchStatus::Draw) {
        score = 0.5f;
        clamp = &settings.eloDrawClamp;
    }
    const auto [change, unused] = Utility::Rating::CalculateEloRatingsChange(
        rating, outcome.opponentTrophies, score, static_cast<float>(settings.eloKFactor));
    (void)unused;
    const auto rounded = static_cast<std::int32_t>(std::lround(change));
    // The outcome's bounds apply first and the floor last, so the floor wins: a change of -8 for a
    // hero with 5 trophies becomes -5 and leaves 0.
    return std::max(clamp->Clamp(rounded), -trophies);
}

void AdvanceWinStreak(Shared::Models::StreakInfo& streak, Shared::Models::MatchStatus outcome) {
    using Status = Shared::Models::StreakInfo::Status;
    // Clearing comes first, so a win after an unrestored break counts from a fresh streak and not
    // from the old value.
    if (streak.status == Status::Broken) {
        streak = {};
    }
    if (outcome == Shared::Models::MatchStatus::Won) {
        if (streak.value < std::numeric_limits<std::int32_t>::max()) {
            ++streak.value;
        }
    } else if (outcome == Shared::Models::MatchStatus::Lost && streak.value > 0) {
        // The value is kept, because RestoreWinStreak needs it to find the price. A loss with
        // nothing built up leaves the streak unbroken.
        streak.status = Status::Broken;
    }
}

} // namespace Lumio::Backend::Progress
