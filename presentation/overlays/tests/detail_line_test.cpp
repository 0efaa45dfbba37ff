/*
 * Checks the line above a hero's head, which shows score stars, the goalkeeper label and icon, or
 * the place in a race. The star text is tested as a static function without a match. The other
 * tests start a match and read the overlay's topText and topImage, which the details component on
 * the same object drives. A score reaches it through the player record and a step, while
 * goalkeeper and race updates are called on the component directly.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/arena/PlayerProgress.h"
#include "presentation/overlays/PlayerStatusDetailsUI.h"
#include "presentation/overlays/tests/OverlayMatchWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

std::string Stars(int count) {
    std::string stars;
    for (int i = 0; i < count; ++i) {
        stars += "<sprite name=star>";
    }
    return stars;
}

// The incomplete row comes first and the full rows of five follow: 7 gives two stars, a break and
// five, and 11 gives one, five and five. Fractions add no star, so 7.9 reads like 7. A score of
// 0.95 already counts as shown but has no whole star, which leaves the size tag alone.
TEST(DetailLineScore, FullRowsOfFiveSitNextToTheHeadAndTheRestOnTop) {
    const struct {
        float score;
        bool shown;
        std::string text;
    } rows[] = {
        {0.0f, false, ""},
        {0.5f, false, ""},
        {0.89f, false, ""},
        {0.95f, true, "<size=30>"},
        {1.0f, true, "<size=30>" + Stars(1)},
        {5.0f, true, "<size=30>" + Stars(5)},
        {6.0f, true, "<size=30>" + Stars(1) + "<br>" + Stars(5)},
        {7.0f, true, "<size=30>" + Stars(2) + "<br>" + Stars(5)},
        {7.9f, true, "<size=30>" + Stars(2) + "<br>" + Stars(5)},
        {11.0f, true, "<size=30>" + Stars(1) + "<br>" + Stars(5) + "<br>" + Stars(5)},
    };
    // All rows share one string, so each call has to replace the text of the row before and not
    // append to it.
    std::string text;
    for (const auto& row : rows) {
        EXPECT_EQ(PlayerStatusDetailsUI::ScoreText(row.score, text), row.shown) << row.score;
        EXPECT_EQ(text, row.text) << row.score;
    }
}

class DetailLineTest : public OverlayMatchWorld {
protected:
    static PlayerStatusDetailsUI* LineOf(PlayerStatusUI* overlay) {
        return overlay->GetComponent<PlayerStatusDetailsUI>();
    }
};

TEST_F(DetailLineTest, ABrawlScoreShowsItsStarsOverItsOwnPlayerOnly) {
    StartMatch();
    other->SetScore(7.0f);
    Step();
    EXPECT_TRUE(otherOverlay->topText->gameObject()->activeSelf());
    EXPECT_EQ(otherOverlay->topText->text(), "<size=30>" + Stars(2) + "<br>" + Stars(5));
    EXPECT_EQ(localOverlay->topText->text(), "") << "another player's score";
    // A score of 0.5 is below what counts as shown, so the text object is switched off.
    other->SetScore(0.5f);
    Step();
    EXPECT_FALSE(otherOverlay->topText->gameObject()->activeSelf());
}

// The stored count decides about the label, and each showing raises it by one: at 29 the label
// appears and the count becomes 30, at 30 it stays away and the count is unchanged. The icon does
// not depend on the count.
TEST_F(DetailLineTest, TheGoalkeeperLabelShowsUntilItsThirtiethShowingAndTheIconAlways) {
    const struct {
        int shownBefore;
        bool label;
    } rows[] = {{0, true}, {29, true}, {30, false}, {31, false}};
    StartMatch();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shownBefore);
        PlayerStatusDetailsUI::ShowGoalkeeperLabelCount().SetValue(row.shownBefore);
        // A new overlay for each row starts without the icon or label of the row before; the two
        // steps let it bind.
        PlayerStatusUI* overlay = HangOverlay(local);
        Step();
        Step();
        PlayerStatusDetailsUI* line = LineOf(overlay);
        ASSERT_NE(line, nullptr);
        // The arguments are the team, the keeper until now and the new keeper. Null stands for
        // nobody, so this call appoints the local player and the last one in the loop dismisses
        // it.
        line->OnGoalkeeperChanged(local->TeamID(), nullptr, local);
        EXPECT_TRUE(overlay->topImage->gameObject()->activeSelf());
        EXPECT_EQ(overlay->topImage->sprite()->name(), "goalkeeper_icon");
        const std::string label = "<size=35>Goalkeeper<br><br><br>";
        // The text of a hidden object does not count as a label, so both the active state and the
        // text are checked.
        EXPECT_EQ(overlay->topText->gameObject()->activeSelf() && overlay->topText->text() == label,
                  row.label);
        EXPECT_EQ(PlayerStatusDetailsUI::ShowGoalkeeperLabelCount().Value(),
                  row.shownBefore + (row.label ? 1 : 0));
        if (row.label) {
            StepUntil([&] { return !overlay->topText->gameObject()->activeSelf(); }, 60);
            EXPECT_FALSE(overlay->topText->gameObject()->activeSelf()) << "gone after its time";
        }
        line->OnGoalkeeperChanged(other->TeamID(), nullptr, other);
        EXPECT_TRUE(overlay->topImage->gameObject()->activeSelf())
            << "the other team's keeper changes nothing";
        line->OnGoalkeeperChanged(local->TeamID(), local, nullptr);
        EXPECT_FALSE(overlay->topImage->gameObject()->activeSelf()) << "no longer the keeper";
    }
}

// The place shown is the index in the standings plus one: index 7 of eight entries reads #8. A
// player missing from the list gets no line at all.
TEST_F(DetailLineTest, TheRaceLineShowsThePlayersPlaceInTheStandings) {
    StartMatch();
    PlayerStatusDetailsUI* line = LineOf(otherOverlay);
    ASSERT_NE(line, nullptr);
    std::vector<PlayerData*> rivals;
    for (PlayerData* record : PlayerData::Created) {
        if (record != other) {
            rivals.push_back(record);
        }
    }
    ASSERT_GE(rivals.size(), 2u);
    const struct {
        const char* name;
        int place; // -1: not in the standings
        int entries;
        std::optional<std::string> text;
    } rows[] = {
        {"the leader", 0, 8, "<size=30>#1</size>"},
        {"the last of eight", 7, 8, "<size=30>#8</size>"},
        {"not racing", -1, 8, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerProgress::List.clear();
        for (int at = 0, rival = 0; at < row.entries; ++at) {
            // The rivals are reused in turn to fill eight entries, so one record may stand there
            // more than once. With place -1 no index matches and the player stays out.
            PlayerData* record =
                at == row.place ? other : rivals[static_cast<std::size_t>(rival++) % rivals.size()];
            // Progress falls by 0.1 per entry, from 1.0 to 0.3, so the list is ordered from the
            // leader down.
            PlayerProgress::List.push_back({record, 1.0f - 0.1f * static_cast<float>(at)});
        }
        line->UpdateRacePositionInfo();
        EXPECT_EQ(otherOverlay->topText->gameObject()->activeSelf(), row.text.has_value());
        if (row.text.has_value()) {
            EXPECT_EQ(otherOverlay->topText->text(), *row.text);
        }
    }
    // The list is static and would carry this match's records into later tests.
    PlayerProgress::List.clear();
}

} // namespace
} // namespace Vorn::Gameplay::Testing
