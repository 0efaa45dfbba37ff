// The paint match's chart in the paint park: each team's painted nodes with the unpainted share of the
// paintable area between the first team and the other, and the totals' texts with thousands separators.

#include "engine/core/GameObject.h"
#include "match/PlayerData.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "paint/grid/PaintGridManager.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/PaintScoreVisualizerUI.h"
#include "ui/UIPieChart.h"
#include "ui/localization/LocalizedText.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Hud {
namespace {

// Plays two players' scores through the chart of a loaded paint arena and reads back the pie
// segments and the first team's text. The chart is created once, and every later change reaches it
// through UpdateScoreValues.
class PaintChart : public Testing::ModeMatchWorld {};

TEST_F(PaintChart, TeamsAndTheUnpaintedShareMakeTheSegments) {
    LoadArena("PaintPark");
    Step();
    ASSERT_TRUE(GameUI::HasInstanceCheck());
    PaintScoreVisualizerUI* chart = GameUI::Inst()->gameplayUI->paintScoreVisualizerUI.Get();
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->PieChart(), nullptr);
    const float nodes = static_cast<float>(Painting::PaintGridManager::GetTotalNodeCount());
    const struct {
        float blue;
        float red;
        const char* blueText;
    } cases[] = {{120.0f, 80.0f, "120"}, {12345.0f, 80.0f, "12,345"}, {0.0f, 0.0f, "0"}};
    PlayerData* blue = Player("blue", 1, 1);
    PlayerData* red = Player("red", 2, 2);
    chart->teamIdReferences = Character::TeamGraphics::ReferenceType::Exact;
    chart->CreateChart();
    ASSERT_EQ(chart->Teams(), (std::vector<std::uint8_t>{1, 2}));
    // The same chart takes all the cases in turn, so an update must replace its segments: a count
    // other than three means that old ones were kept or a team was lost.
    for (const auto& c : cases) {
        blue->SetScore(c.blue);
        red->SetScore(c.red);
        chart->UpdateScoreValues();
        const auto& segments = chart->PieChart()->Segments();
        ASSERT_EQ(segments.size(), 3u);
        EXPECT_FLOAT_EQ(segments[0].value, c.blue);
        // The team segments hold the raw scores; only the gap is scaled. With 120 and 80 it is
        // (nodes - 200) * totalPaintableArea, and with no paint at all it is the whole node count
        // times that share.
        EXPECT_FLOAT_EQ(segments[1].value, (nodes - c.blue - c.red) * chart->totalPaintableArea);
        EXPECT_FLOAT_EQ(segments[2].value, c.red);
        // Alpha 0 keeps the unpainted share as an invisible gap between the teams.
        EXPECT_FLOAT_EQ(segments[1].color.a, 0.0f);
        EXPECT_EQ(chart->teamScoreTexts[0]->GetTextValue(), c.blueText);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Hud
