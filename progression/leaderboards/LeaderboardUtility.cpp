/*
 * Computes a rank's top percentage, rounded on request, and prints such a figure without needless
 * digits.
 */
#include "progression/leaderboards/LeaderboardUtility.h"

#include "lumio/schema/LeaderboardMessages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Vorn::Game::Menu {

float LeaderboardUtility::GetRankPercentage(std::optional<std::int32_t> rank, std::uint32_t totalPlayerCount,
                                            bool round) {
    if (!rank || totalPlayerCount == 0) {
        return -1.0f;
    }
    const float p = Lumio::Shared::Queries::TopPercentage(rank, totalPlayerCount);
    if (!round) {
        return p;
    }
    // The decimals follow the unrounded figure: 9.996 gets two, scales to 999.6, rounds to 1000
    // and comes back as 10.
    const int decimals = p < 10.0f ? 2 : (p < 30.0f ? 1 : 0);
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds halves to even in the default rounding mode, which nothing here changes.
    return static_cast<float>(std::nearbyint(static_cast<double>(p) * scale) / scale);
}

std::string LeaderboardUtility::PlainNumber(float value) {
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        // For 2.33 the prints 2 and 2.3 read back as other floats, and 2.33 ends the loop. If none
        // matches, the print with nine decimals stays.
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    return text;
}

} // namespace Vorn::Game::Menu
