// The late joiner's repaint: lattice cells by half-to-even rounding, the fill a cell needs, the stamp and
// time budgets per frame, the wait after a burst of messages and their order, a seed repainted on the
// way, the decal's stamp, and the textures wiped when a match becomes active.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/paintkit/NullPaintLog.h"
#include "engine/paintkit/PaintTool.h"
#include "engine/paintkit/PaintableTexture.h"
#include "foundation/core/Stopwatch.h"
#include "hero/TeamGraphics.h"
#include "match/ModeEventsBase.h"
#include "paint/grid/GridRegistration.h"
#include "paint/grid/GridToPaintDecal.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/grid/PaintManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;

/// Records each stamped cell with the frame it was stamped in.
class RecordingPaint : public GridToPaint {
    // Stands in for a real painter: the inherited code chooses cells and paces frames, while the
    // overridden Paint draws nothing and only logs.
    ENGINE_TYPE("Tests.RecordingGridToPaint")
public:
    struct Stamp {
        Vector3 min;
        std::size_t points;
        int frame;
        Engine::Color color;
    };
    std::vector<Stamp> stamps;
    // Advanced by the fixture's Frame, not by the engine. Stamps made inside PaintTeam itself,
    // before any Frame, carry 0.
    int frame = 0;

protected:
    void Paint(const PaintCell& cell, const Engine::Color& color) override {
        stamps.push_back({cell.bboxMin, cell.indexes.size(), frame, color});
    }
};

class GridToPaintTest : public ::testing::Test {
protected:
    // The stopwatch reads clockMs, which stands still unless a test moves it. With no time
    // passing, only the stamp budget can end a frame's work, so the counts do not depend on the
    // machine's speed.
    void SetUp() override {
        SharedUtility::Stopwatch::SetClock(Engine::Func<double>([this] { return clockMs; }));
        Engine::NullPaintLog::Clear();
    }
    // The clock function captures this fixture, so it must be dropped before the fixture is
    // destroyed. The team colours, match events and paint log are global and would otherwise reach
    // the next test.
    void TearDown() override {
        SharedUtility::Stopwatch::SetClock({});
        Character::TeamGraphics::Reset();
        ModeEventsBase::ClearAll();
        Engine::NullPaintLog::Clear();
    }
    // Builds a live grid without a resource file: the data is encoded, decoded by Load and handed
    // to OnLoaded, so the codec is exercised too. The log capture covers only the component's
    // creation.
    static PaintGrid* GridOf(std::vector<Vector3> points, float spacing = 0.5f) {
        PaintGrid* grid = nullptr;
        {
            const Engine::Testing::LogCapture quiet;
            grid = Engine::GameObject::Create("grid")->AddComponent<PaintGrid>();
        }
        PaintGridData data;
        data.spacing = spacing;
        // Sized from points before they are moved away on the next line; every normal points up.
        data.normals.assign(points.size(), Vector3(0, 1, 0));
        data.points = std::move(points);
        auto loaded = PaintGrid::Load(PaintGridDataCodec::EncodeRecord(data));
        EXPECT_TRUE(loaded.IsOk());
        grid->OnLoaded(std::move(loaded).Value());
        return grid;
    }
    RecordingPaint* Painter() {
        return Engine::GameObject::Create("painter")->AddComponent<RecordingPaint>();
    }
    void Frame(RecordingPaint* painter, float seconds = 0.02f) {
        // Counted before the step, so stamps made during the step carry the new number.
        ++painter->frame;
        Engine::Application::Step(seconds);
    }
    Engine::Testing::EngineScope engine;
    double clockMs = 0.0;
};

TEST_F(GridToPaintTest, CellsCentreOnTheLatticeRoundingHalvesToEven) {
    struct Case {
        float seed;
        float centre;
    };
    // Cells are 0.5 wide, so 0.25 is 0.5 cells and goes to the even 0, while 0.75 is 1.5 cells and
    // goes to 2, centre 1.0. Rounding halves away from zero would put 0.25 at 0.5, -0.25 at -0.5
    // and 1.25 at 1.5. The seed 0.3 is no tie: 0.6 rounds to 1, centre 0.5.
    for (const Case c :
         {Case{0.25f, 0.0f}, Case{0.75f, 1.0f}, Case{-0.25f, 0.0f}, Case{1.25f, 1.0f}, Case{0.3f, 0.5f}}) {
        SCOPED_TRACE(c.seed);
        PaintGrid* grid = GridOf({{c.seed, 0, 0}});
        grid->SetTeamValue(0, 1);
        RecordingPaint* painter = Painter();
        painter->PaintTeam(*grid, 1, Engine::Color(1, 0, 0, 1));
        ASSERT_EQ(painter->stamps.size(), 1u);
        // A cell's box starts half a cell, 0.25, below its centre.
        EXPECT_FLOAT_EQ(painter->stamps[0].min.x, c.centre - 0.25f);
        Engine::Object::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(GridToPaintTest, ACellNeedsTwoThirdsOfAFullCellsPoints) {
    // Spacing 0.25 in cells of 0.5: c = 2, a full cell holds 2 x 2 of a surface, required 0.66 x 2 x 2.
    PaintGrid* grid = GridOf({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {5, 0, 0}, {5.1f, 0, 0}}, 0.25f);
    // The points share a team but fall in two cells: 0, 0.1 and 0.2 round to cell 0, while 5 and
    // 5.1 round to cell 10.
    for (int i = 0; i < 5; ++i) {
        grid->SetTeamValue(i, 2);
    }
    RecordingPaint* painter = Painter();
    painter->PaintTeam(*grid, 2, Engine::Color(0, 0, 1, 1));
    ASSERT_EQ(painter->stamps.size(), 1u) << "three points reach 2.64, two do not";
    EXPECT_EQ(painter->stamps[0].points, 3u);
}

TEST_F(GridToPaintTest, AtMostTwentyOneStampsAFrameAndTheTimeBudgetPausesToo) {
    std::vector<Vector3> points;
    for (int i = 0; i < 50; ++i) {
        points.emplace_back(static_cast<float>(i), 0.0f, 0.0f); // one cell each
    }
    PaintGrid* grid = GridOf(points);
    for (int i = 0; i < 50; ++i) {
        grid->SetTeamValue(i, 1);
    }
    RecordingPaint* painter = Painter();
    painter->PaintTeam(*grid, 1, Engine::Color(1, 0, 0, 1));
    // PaintTeam has already stamped its first batch as frame 0; each Frame continues the task.
    while (painter->IsPainting()) {
        Frame(painter);
    }
    // One slot for every frame up to the last one stepped. A further frame without stamps would
    // leave a trailing zero and fail the comparison, so the task must also end in the frame of its
    // last stamp.
    std::vector<int> perFrame(static_cast<std::size_t>(painter->frame + 1), 0);
    for (const auto& stamp : painter->stamps) {
        ++perFrame[static_cast<std::size_t>(stamp.frame)];
    }
    EXPECT_EQ(perFrame, (std::vector<int>{21, 21, 8}));

    // A clock that moves a millisecond at every reading: the 3 ms budget runs out after a few cells, and the
    // rest waits for the next frames though the stamp budget is far off.
    RecordingPaint* slow = Painter();
    // Far above the 12 cells, so only the clock can interrupt this painter.
    slow->maxPaintCommandsPerFrame = 1000;
    std::vector<Vector3> few(points.begin(), points.begin() + 12);
    PaintGrid* small = GridOf(few);
    for (int i = 0; i < 12; ++i) {
        small->SetTeamValue(i, 1);
    }
    // Installed after the first painter has finished, because every reading now costs a
    // millisecond, whoever takes it.
    SharedUtility::Stopwatch::SetClock(Engine::Func<double>([this] { return clockMs += 1.0; }));
    slow->PaintTeam(*small, 1, Engine::Color(1, 0, 0, 1));
    const std::size_t firstFrame = slow->stamps.size();
    while (slow->IsPainting()) {
        Frame(slow);
    }
    // Some progress is made even on a tight budget, yet not all 12 cells fit in the call itself.
    EXPECT_GT(firstFrame, 0u);
    EXPECT_LT(firstFrame, 12u);
    EXPECT_EQ(slow->stamps.size(), 12u);
    EXPECT_GE(slow->frame, 2);
}

TEST_F(GridToPaintTest, ABurstOfMessagesPaintsHalfASecondAfterItsLastInArrivalOrder) {
    PaintGrid* grid = GridOf({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    grid->gridId = 1;
    for (int i = 0; i < 3; ++i) {
        grid->SetTeamValue(i, static_cast<std::uint8_t>(i + 1));
    }
    // Encodes the team in the red channel, 0.1 for team 1 up to 0.3 for team 3, so a stamp's
    // colour tells which message it came from.
    Character::TeamGraphics::Inst().lookup = [](const Character::TeamGraphics::ColorReference& reference,
                                                int team) {
        return reference.color == "paint" ? Engine::Color(static_cast<float>(team) / 10.0f, 0, 0, 1)
                                          : Engine::Color(1, 1, 1, 1);
    };
    RecordingPaint* painter = Painter();
    auto* manager = Engine::GameObject::Create("paint manager")->AddComponent<PaintManager>();
    manager->gridToPaint = painter;
    Frame(painter); // the manager starts
    const Engine::Testing::LogCapture log;
    std::vector<float> sent;
    for (std::uint8_t team = 1; team <= 3; ++team) {
        // Taken in the same frame as the message, before time moves on.
        sent.push_back(Engine::Time::time());
        // The same grid plays both ends: it writes a team's record and reads it back as a late
        // joiner would.
        ASSERT_TRUE(grid->Deserialize(grid->Serialize(team)));
        // Ten frames of 0.02 s put 0.2 s between messages, less than the 0.5 s wait, so each
        // message has to restart it. With sends at 0, 0.2 and 0.4, nothing may be stamped before
        // 0.9.
        for (int i = 0; i < 10; ++i) {
            Frame(painter);
        }
    }
    // Stays negative if all three stamps were made before the loop below, and the time check then
    // fails.
    float firstStamp = -1.0f;
    while (painter->stamps.size() < 3) {
        Frame(painter);
        if (firstStamp < 0.0f && !painter->stamps.empty()) {
            firstStamp = Engine::Time::time();
        }
    }
    // The small allowance absorbs float error in the summed frame times.
    EXPECT_GE(firstStamp, sent.back() + 0.5f - 1e-4f);
    ASSERT_EQ(painter->stamps.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(painter->stamps[i].color.r, static_cast<float>(i + 1) / 10.0f) << "in order, by team";
    }
    int timed = 0;
    for (const std::string& line : log.Messages(Engine::LogType::Log)) {
        timed += line.starts_with("GridToPaint : ") && line.ends_with(" ms");
    }
    EXPECT_EQ(timed, 3) << "one timing line per task";
}

TEST_F(GridToPaintTest, ASeedRepaintedMeanwhileIsDroppedAndTheTaskStillEnds) {
    std::vector<Vector3> points;
    for (int i = 0; i < 60; ++i) {
        points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    }
    PaintGrid* grid = GridOf(points);
    for (int i = 0; i < 60; ++i) {
        grid->SetTeamValue(i, 1);
    }
    RecordingPaint* painter = Painter();
    painter->PaintTeam(*grid, 1, Engine::Color(1, 0, 0, 1));
    // The call has used one frame's stamp budget, leaving 39 seeds waiting.
    ASSERT_EQ(painter->stamps.size(), 21u);
    grid->SetTeamValue(30, 2); // still pending: its cell will hold nothing of team 1
    while (painter->IsPainting()) {
        Frame(painter);
    }
    // All 60 cells but the repainted one. The loop above would not end if the dropped seed kept
    // the task open.
    EXPECT_EQ(painter->stamps.size(), 59u);
}

TEST_F(GridToPaintTest, TheDecalStampsAtTheCellPointNearestItsAverageFacingIntoTheSurface) {
    const auto root =
        std::filesystem::temp_directory_path() /
        ("grid_to_paint_decal_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the template is fully written
    // before anything loads it.
    std::ofstream(root / "Decal.json")
        << R"({"template": {"name": "Decal", "components": [{"type": "Engine.PaintDecal"}]}})";
    Engine::Resources::SetRoot(root.string());
    RegisterPaintGridTypes();

    // All three points lie in cell 0. Their average is about (0.117, 0, 0.033), and the first
    // point is nearest to it, so the hit is (0.10, 0, 0) and not the average itself. The facing is
    // the upward normal negated.
    PaintGrid* grid = GridOf({{0.1f, 0, 0}, {0.2f, 0, 0}, {0.05f, 0, 0.1f}});
    for (int i = 0; i < 3; ++i) {
        grid->SetTeamValue(i, 1);
    }
    auto* painter = Engine::GameObject::Create("decal painter")->AddComponent<GridToPaintDecal>();
    painter->decalResource.resourcePath = "Decal";
    painter->PaintTeam(*grid, 1, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(
        Engine::NullPaintLog::Events(),
        std::vector<std::string>{
            "decal Decal hit (0.10, 0.00, 0.00) facing (0.00, -1.00, 0.00) colour (0.00, 1.00, 0.00, 1.00)"});
    // Neither the cache nor the directory is cleared by TearDown, so the test does it.
    Engine::Resources::ClearCache();
    std::filesystem::remove_all(root);
}

TEST_F(GridToPaintTest, TexturesAreWipedWhenAMatchBecomesActive) {
    // Nothing hands this texture to the manager, which has to find it on its own.
    auto* floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::PaintableTexture>();
    (void)floor;
    auto* manager = Engine::GameObject::Create("paint manager")->AddComponent<PaintManager>();
    (void)manager;
    // Lets the manager start before the status change is raised.
    Engine::Application::Step(0.02f);
    EXPECT_TRUE(Engine::NullPaintLog::Events().empty()) << "no match running";
    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::Preparation, MatchStatus::Active);
    EXPECT_EQ(Engine::NullPaintLog::Events(),
              (std::vector<std::string>{"clear Floor", "clear states Floor"}));
}

} // namespace
} // namespace Vorn::Gameplay::Painting
