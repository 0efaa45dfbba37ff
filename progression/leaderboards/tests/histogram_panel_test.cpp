// The histogram panel: bars cloned once across the bar area, the request it sends, and after the eased
// animation the bar heights, the marker's place and the axis labels, with the small and empty histograms.
#include "LeaderboardFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/leaderboards/LeaderboardHistogram.h"
#include "ui/UIAutonomeElement.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Queries::LeaderboardEntry;
using Lumio::Shared::Queries::LeaderboardOrder;

// A complete panel with four bars, three axis labels and a loading object. The 1000-wide area with
// gaps of 2 gives bars of (1000 - 6) / 4 = 248.5, so neighbouring bars start 250.5 apart, the step
// the marker checks below use.
class HistogramPanelTest : public LeaderboardFixture {
protected:
    HistogramPanelTest() {
        auto* root = Engine::UI::RectTransform::Create("Histogram");
        // Kept inactive while the fields are filled and switched on at the end, so the panel first
        // becomes active with its template, marker and labels in place.
        root->gameObject()->SetActive(false);
        histogram = root->gameObject()->AddComponent<LeaderboardHistogram>();
        auto* panel = root->gameObject()->AddComponent<UI::UIAutonomeElement>();
        histogram->uiElement = panel;
        auto* area = Engine::UI::RectTransform::Create("Bars", root);
        area->SetSizeDelta({1000, 100});
        auto* bar = Engine::UI::RectTransform::Create("Bar", area);
        bar->SetSizeDelta({8, 100});
        histogram->barTemplate = bar->gameObject()->AddComponent<Engine::UI::Image>();
        marker = Engine::UI::RectTransform::Create("Marker", root);
        histogram->playerPosition = marker;
        histogram->playerPositionText = Label("MarkerText", root);
        for (int i = 0; i < 3; ++i) {
            labels.push_back(Label("Score" + std::to_string(i), root));
            histogram->scoreValues.emplace_back(labels.back());
        }
        loading = Engine::GameObject::Create("Loading", root->transform());
        histogram->enableOnLoading.emplace_back(loading);
        histogram->xSpacing = 2;
        histogram->granularity = 4;
        root->gameObject()->SetActive(true);
        Engine::Application::Step(0.02f);
    }

    // The localized text writes into a Label on the same object, so both are added here.
    static UI::LocalizedUIText* Label(const std::string& name, Engine::UI::RectTransform* parent) {
        auto* text = Engine::UI::RectTransform::Create(name, parent)
                         ->gameObject()
                         ->AddComponent<UI::LocalizedUIText>();
        text->text = text->gameObject()->AddComponent<Engine::UI::Label>();
        return text;
    }

    // Opens the panel, answers its request and runs the animation out.
    void Show(const std::optional<LeaderboardEntry>& player, GetLeaderboardHistogramResponse answer,
              LeaderboardOrder order = LeaderboardOrder::Descending) {
        LeaderboardHistogram::Source source;
        source.type = "global";
        source.name = "main";
        source.order = order;
        source.maxCacheAge = 0; // each case asks anew
        histogram->Visualize(source, player);
        // A failed ASSERT leaves just this helper, not the calling test; it is here to keep back()
        // below from reading an empty vector.
        ASSERT_FALSE(transport->histograms.empty());
        EXPECT_TRUE(loading->activeSelf());
        transport->histogramAnswers.back()(answer);
        EXPECT_FALSE(loading->activeSelf());
        // 40 frames of 0.02 are 0.8 seconds of game time, enough for the bars to reach their final
        // heights before a test reads them.
        for (int i = 0; i < 40; ++i) {
            Engine::Application::Step(0.02f);
        }
    }

    // Heights in the order of the bars, left to right on screen, which is not the order of the
    // buckets on a reversed board.
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const auto& bar : histogram->bars) {
            heights.push_back(bar.Get()->rectTransform()->sizeDelta().y);
        }
        return heights;
    }

    static GetLeaderboardHistogramResponse Answer(std::vector<std::int32_t> granules,
                                                  std::vector<float> scores) {
        GetLeaderboardHistogramResponse answer;
        answer.granules = std::move(granules);
        answer.scores = std::move(scores);
        // Reads the member because the parameter has been moved from. The last score is taken as
        // the minimum and the first as the maximum, which suits a descending list; an empty one
        // gives 0 for both.
        answer.minScore = answer.scores->empty() ? 0.0f : answer.scores->back();
        answer.maxScore = answer.scores->empty() ? 0.0f : answer.scores->front();
        return answer;
    }

    static LeaderboardEntry Player(std::int32_t rank, float score) {
        LeaderboardEntry entry;
        entry.entityId = "P1";
        entry.rank = rank;
        entry.score = score;
        return entry;
    }

    LeaderboardHistogram* histogram = nullptr;
    Engine::UI::RectTransform* marker = nullptr;
    std::vector<UI::LocalizedUIText*> labels;
    Engine::GameObject* loading = nullptr;
};

// With 100 bars each is 8.02 wide and the step is 10.02, which puts bar 3 at 30.06. The template
// is hidden once cloned, and a second Init must not add another hundred.
TEST_F(HistogramPanelTest, BarsAreClonedOnceAcrossTheArea) {
    histogram->granularity = 100;
    histogram->Init();
    ASSERT_EQ(histogram->bars.size(), 100u);
    EXPECT_FLOAT_EQ(histogram->maxBarSize.x, 8.02f);
    EXPECT_FLOAT_EQ(histogram->maxBarSize.y, 100.0f);
    EXPECT_EQ(histogram->bars[3].Get()->gameObject()->name(), "bar_3");
    EXPECT_FLOAT_EQ(histogram->bars[3].Get()->rectTransform()->anchoredPosition().x, 3 * 10.02f);
    EXPECT_FALSE(histogram->barTemplate.Get()->gameObject()->activeSelf());
    histogram->Init();
    EXPECT_EQ(histogram->bars.size(), 100u);
}

TEST_F(HistogramPanelTest, BarsMarkerAndLabelsAfterTheAnimation) {
    Show(Player(3, 60), Answer({0, 5, 10, 0}, {100, 80, 60, 40, 20}));
    const auto& request = transport->histograms.back();
    EXPECT_EQ(request.granularity, 4);
    EXPECT_EQ(*request.type, "global");
    EXPECT_TRUE(histogram->reversed) << "a descending board is drawn from the right";
    // Bar j shows bucket 3 - j; empty end buckets count one player.
    const std::vector<float> expected{12.25f, 100.0f, 51.25f, 12.25f};
    // Heights run from a minimum of 2.5 to 100. Bucket 1 holds 5 of at most 10, so its bar is 2.5
    // + 0.5 x 97.5 = 51.25; the empty end buckets count as 1 of 10 and get 2.5 + 9.75 = 12.25.
    const auto heights = Heights();
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(heights[i], expected[i]) << i;
    }
    // 60 is the middle of the five boundaries, fraction 0.5, and mirroring leaves it at 0.5. Four
    // steps of 250.5 span 1002, so the marker stands at 501.
    EXPECT_FLOAT_EQ(marker->anchoredPosition().x, 0.5f * 250.5f * 4) << "halfway, mirrored";
    // Because the board is drawn from the right, the lowest score labels the left end and the
    // highest the right.
    EXPECT_EQ(labels[0]->GetTextValue(), "20");
    EXPECT_EQ(labels[1]->GetTextValue(), "60");
    EXPECT_EQ(labels[2]->GetTextValue(), "100");
    const std::string label = histogram->playerPositionText.Get()->GetTextValue();
    // Looks for the score part of the text alone, so the wording in front of the line break is
    // left open.
    EXPECT_NE(label.find("<br><sprite name=trophy>60"), std::string::npos) << label;
}

// With all buckets empty the two end bars still stand at full height, and a score equal to the
// first boundary has fraction 0, mirrored to 1002. Without a player the fraction is 1, mirrored to
// 0. A single bucket fills bar 0, as the mirroring goes by the number of buckets received and not
// by the four bars; the middle label stays blank for want of a boundary between the ends.
TEST_F(HistogramPanelTest, SmallAndEmptyHistograms) {
    struct Case {
        const char* name;
        std::optional<LeaderboardEntry> player;
        GetLeaderboardHistogramResponse answer;
        std::vector<float> heights;
        float markerX;
        std::vector<std::string> labels;
    };
    // The best score sits at the best end: the right one on a descending board.
    const std::vector<Case> cases{
        {"all buckets empty",
         Player(0, 5),
         Answer({0, 0, 0, 0}, {5, 5, 5, 5, 5}),
         {100, 0, 0, 100},
         1002.0f,
         {"5", "5", "5"}},
        {"no rank: the marker at the end",
         std::nullopt,
         Answer({1, 0, 0, 1}, {9, 7, 5, 3, 1}),
         {100, 0, 0, 100},
         0.0f,
         {"1", "5", "9"}},
        {"one score", Player(0, 5), Answer({1}, {5}), {100, 0, 0, 0}, 0.0f, {"5", "", "5"}},
        {"no scores", Player(0, 5), Answer({}, {}), {0, 0, 0, 0}, 0.0f, {"0", "", "0"}},
    };
    // The cases share one panel, so each must also clear what the last one drew: the last bar
    // falls from 100 to 0 and the middle label from "5" to blank when the single-score answer
    // arrives.
    for (const Case& c : cases) {
        Show(c.player, c.answer);
        EXPECT_EQ(Heights(), c.heights) << c.name;
        EXPECT_FLOAT_EQ(marker->anchoredPosition().x, c.markerX) << c.name;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->GetTextValue(), c.labels[i]) << c.name << " label " << i;
        }
    }
    // Read after the loop, so it belongs to the last case.
    const std::string label = histogram->playerPositionText.Get()->GetTextValue();
    EXPECT_NE(label.find("---"), std::string::npos)
        << "the last case has a rank but no scores to place it by";
}

TEST_F(HistogramPanelTest, AnAscendingBoardRunsLeftToRightAndAHiddenPanelOnlyStopsLoading) {
    Show(std::nullopt, Answer({2, 1, 1, 2}, {1, 2, 3, 4, 5}), LeaderboardOrder::Ascending);
    EXPECT_FALSE(histogram->reversed);
    // The missing score gives fraction 1 as on a descending board, but without mirroring that is
    // the right end, 1002.
    EXPECT_FLOAT_EQ(marker->anchoredPosition().x, 250.5f * 4) << "no rank: the right end";

    LeaderboardHistogram::Source source;
    source.type = "global";
    source.name = "main";
    histogram->Visualize(source, std::nullopt);
    // Hidden before the answer is delivered. The loading object must still be switched off, or it
    // would be showing when the panel opens again.
    histogram->uiElement.Get()->Hide();
    transport->histogramAnswers.back()(Answer({1, 1, 1, 1}, {4, 3, 2, 1, 0}));
    EXPECT_FALSE(loading->activeSelf());
    // The ascending answer had drawn bars of 100 and 51.25, so zeros show that those are gone as
    // well as that the late answer drew nothing.
    EXPECT_EQ(Heights(), (std::vector<float>{0, 0, 0, 0})) << "not drawn";
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
