/*
 * Turns a match result into text in two passes, first all teams and then all players, so every
 * team line precedes the first player line. A team's total is summed here from its players'
 * scores, and both kinds of line format numbers through the same helper.
 */
#include "apps/common/MatchResultText.h"

#include <cstdio>

namespace Vorn::Apps {

namespace {

// Values outside the enum also end up at the final "None".
const char* StatusName(Lumio::Shared::Models::MatchStatus status) {
    using Lumio::Shared::Models::MatchStatus;
    switch (status) {
    case MatchStatus::Started:
        return "Started";
    case MatchStatus::Won:
        return "Won";
    case MatchStatus::Lost:
        return "Lost";
    case MatchStatus::Draw:
        return "Draw";
    case MatchStatus::None:
        break;
    }
    return "None";
}

// %g drops trailing zeros and keeps six significant digits: 3.0 prints "3", 2.5 prints "2.5" and
// 1234567 prints "1.23457e+06".
std::string Score(float score) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(score));
    return text;
}

} // namespace

std::vector<std::string> MatchResultLines(const Lumio::Shared::Queries::MatchResult& result) {
    std::vector<std::string> lines;
    for (const auto& team : result.teams) {
        float total = 0.0f;
        for (const auto& player : team.players) {
            total += player.score;
        }
        lines.push_back("team " + std::to_string(team.id) + " " + StatusName(team.status) + " score " +
                        Score(total));
    }
    for (const auto& team : result.teams) {
        for (const auto& player : team.players) {
            const bool mvp = (static_cast<unsigned>(player.flags) &
                              static_cast<unsigned>(Lumio::Shared::Queries::MatchResult::Player::Flags::Mvp)) != 0;
            // A player without an id prints as "?".
            lines.push_back("player " + player.id.value_or("?") + " team " + std::to_string(team.id) +
                            " score " + Score(player.score) + (mvp ? " mvp" : ""));
        }
    }
    return lines;
}

} // namespace Vorn::Apps
