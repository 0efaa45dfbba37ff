/*
 * Turns raw scores into a finished match result and finds single players in it. Build first totals
 * each team and picks the winner, then settles the draw and the MVP, and only then writes the
 * output, because a team's status depends on the totals of the others. Teams and players keep the
 * order of the input.
 */
#include "lumio/schema/MatchResult.h"

#include <cmath>

namespace Lumio::Shared::Queries {

namespace {

float TotalOf(const MatchResult::TeamScores& team) {
    float total = 0;
    for (const auto& player : team.players) {
        total += player.score;
    }
    return total;
}

} // namespace

MatchResult MatchResult::Build(std::span<const TeamScores> scores) {
    std::vector<float> totals;
    totals.reserve(scores.size());
    std::size_t winner = 0;
    for (const auto& team : scores) {
        totals.push_back(TotalOf(team));
        // The total is pushed before the comparison, so the first team already has an entry and is
        // compared with itself.
        if (totals.back() > totals[winner]) {
            winner = totals.size() - 1;
        }
    }
    // Distance is measured from the winner alone: totals of 5.000, 4.992 and 4.985 make the first
    // two draw, while the third is 0.015 away and loses.
    const auto closeToWinner = [&](std::size_t index) {
        return std::abs(totals[index] - totals[winner]) <= kDrawMargin;
    };
    bool draw = false;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        draw = draw || (i != winner && closeToWinner(i));
    }

    const PlayerScore* mvp = nullptr;
    for (const auto& team : scores) {
        for (const auto& player : team.players) {
            if (mvp == nullptr || player.score > mvp->score ||
                (player.score == mvp->score && player.creationOrder < mvp->creationOrder)) {
                mvp = &player;
            }
        }
    }

    MatchResult result;
    result.teams.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        Team& team = result.teams.emplace_back();
        team.id = scores[i].id;
        if (draw) {
            team.status = closeToWinner(i) ? Models::MatchStatus::Draw : Models::MatchStatus::Lost;
        } else {
            team.status = i == winner ? Models::MatchStatus::Won : Models::MatchStatus::Lost;
        }
        team.players.reserve(scores[i].players.size());
        for (const auto& score : scores[i].players) {
            Player& player = team.players.emplace_back();
            player.id = score.id;
            player.score = score.score;
            player.trophies = score.trophies;
            // Comparing addresses, not ids, flags one entry even when two players share an id.
            player.flags = &score == mvp ? Player::Flags::Mvp : Player::Flags::None;
        }
    }
    return result;
}

// Players without an id never match, not even an empty search text. The pointers go stale once the
// teams or players are changed.
bool MatchResult::TryFindPlayer(std::string_view playerId, const Team*& team, const Player*& player) const {
    for (const auto& candidateTeam : teams) {
        for (const auto& candidate : candidateTeam.players) {
            if (candidate.id && *candidate.id == playerId) {
                team = &candidateTeam;
                player = &candidate;
                return true;
            }
        }
    }
    team = nullptr;
    player = nullptr;
    return false;
}

} // namespace Lumio::Shared::Queries
