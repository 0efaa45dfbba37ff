#pragma once
// The top-percentage figure the leaderboard screens show and the period claims send.

#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class LeaderboardUtility {
public:
    LeaderboardUtility() = delete;

    /// rank / totalPlayerCount x 100 in single precision; -1 without a rank and for an empty board (whose
    /// figure would be infinite or not a number). With `round`: 2 decimals below 10, 1 below 30, else
    /// none, halves to even, in double precision on the single-precision figure.
    static float GetRankPercentage(std::optional<std::int32_t> rank, std::uint32_t totalPlayerCount,
                                   bool round);

    /// The shortest plain print that reads back as the same float: 2.33, 14.3, 43, 0.12.
    static std::string PlainNumber(float value);
};

} // namespace Vorn::Game::Menu
