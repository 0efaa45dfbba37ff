// A player card's score in the mode's symbols: rows of three up to six, a count beyond, the paint score
// as a grouped whole number, nothing for the practice.

#include "match/MatchTypes.h"
#include "presentation/hud/PlayerVisualizerUI.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Vorn::Gameplay::Hud {
namespace {

TEST(PlayerCardScore, TheScoreIsWrittenInTheModesSymbols) {
    const std::string star = "<sprite name=star>";
    struct Case {
        GameplayMode mode;
        int score;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {GameplayMode::Brawl, 0, ""},
        {GameplayMode::Brawl, 1, star},
        {GameplayMode::Brawl, -2, star},
        {GameplayMode::Brawl, 3, star + star + star},
        {GameplayMode::Brawl, 4, star + star + star + "<br>" + star},
        {GameplayMode::Brawl, 6, star + star + star + "<br>" + star + star + star},
        {GameplayMode::Brawl, 7, "7x" + star},
        {GameplayMode::Crown, 2, "<sprite name=crown><sprite name=crown>"},
        {GameplayMode::Chicken, 1, "<sprite name=chicken>"},
        {GameplayMode::Football, 8, "8x<sprite name=football>"},
        {GameplayMode::Paint, 12345, "12,345"},
        {GameplayMode::Paint, 999, "999"},
        {GameplayMode::Practice, 5, std::nullopt},
        {GameplayMode::Race, 1, std::nullopt},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(PlayerVisualizerUI::ModeScoreText(row.mode, row.score), row.shown)
            << static_cast<int>(row.mode) << " " << row.score;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Hud
