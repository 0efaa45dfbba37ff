// A paint grid's life: loading its resource inline on a headless server and on a worker elsewhere, what
// a missing or broken resource leaves, the per-point values with the totals that follow them, and the
// conversions between world and grid space.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/storage/WorkerTasks.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;

// Three points on the floor, each with an upward normal, so points and normals have equal length.
// maxPos is the largest value on each axis, (1, 0, 1).
PaintGridData ThreePoints() {
    PaintGridData data;
    data.points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    data.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    data.maxPos = {1, 0, 1};
    return data;
}

class PaintGridTest : public ::testing::Test {
protected:
    // The folder name holds the test's own name, so the tests of one run do not share files. The
    // root is set before any grid exists, because a grid looks for its resource under it.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("paint_grid_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root);
        Engine::Resources::SetRoot(root.string());
    }
    void TearDown() override {
        // Some tests turn the device off and leave it so. Restoring it here also covers a test
        // that an ASSERT ended early.
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Engine::Resources::ClearCache();
        std::filesystem::remove_all(root);
    }
    /// Writes the grid's resource where a grid object named `name` in the active scene looks for it.
    void WriteResource(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // A grid named Floor gets its bytes at Levels/<active scene>/Floor.bytes under the root.
        const auto folder = root / "Levels" / Engine::SceneManager::GetActiveScene().name();
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so it is closed at the end of this statement and the bytes
        // are written out before a grid is created.
        std::ofstream(folder / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // On a headless server the load runs inside this call, so the resource and the device flag
    // must be in place first.
    static PaintGrid* Create(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<PaintGrid>();
    }

    // As a member of the fixture it is built before SetUp and destroyed after TearDown, so both
    // can use the engine.
    Engine::Testing::EngineScope engine;
    std::filesystem::path root;
};

TEST_F(PaintGridTest, AHeadlessServerLoadsBeforeCreationReturnsOthersOnAWorker) {
    WriteResource("Floor", PaintGridDataCodec::Encode(ThreePoints()));
    // With no graphics device Create returns a loaded grid, so the checks need no wait.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    PaintGrid* inline_ = Create("Floor");
    ASSERT_TRUE(inline_->IsLoaded());
    EXPECT_EQ(inline_->Data, ThreePoints());
    // Both value lists get one entry per point, starting at 0. A total counts the points that hold
    // its index as value, so index 0 starts at 3.
    EXPECT_EQ(inline_->teamValues, (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(inline_->controllerValues, (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(inline_->TeamTotalScores[0], 3);
    EXPECT_EQ(inline_->ControllerTotalScores[0], 3);
    // This compares addresses, not contents: a tree over an equal copy of the points would fail.
    EXPECT_EQ(inline_->KdTree.points().data(), inline_->Data.points.data())
        << "the tree reads the grid's own points";
    EXPECT_EQ(PaintGrid::Spawned.back(), inline_);

    Engine::Application::SetGraphicsDeviceAvailable(true);
    PaintGrid* worker = Create("Floor");
    // The result is applied by a continuation that runs further down, so the grid is still empty
    // here even if the worker has already finished.
    EXPECT_FALSE(worker->IsLoaded()) << "no points until the worker is done";
    EXPECT_TRUE(worker->teamValues.empty());
    // The order matters: the worker must finish before its continuation can be run. Running
    // continuations first could find nothing queued.
    Engine::WorkerTasks::WaitIdle();
    Engine::WorkerTasks::RunContinuations();
    ASSERT_TRUE(worker->IsLoaded());
    EXPECT_EQ(worker->Data, ThreePoints());
    EXPECT_EQ(worker->KdTree.points().data(), worker->Data.points.data());

    // A grid gone before its worker finishes is left alone.
    PaintGrid* gone = Create("Floor");
    // The object dies while its load may still be pending. The continuations then run without it,
    // and the test passes if they do not touch the destroyed grid; the pointer is not used again.
    Engine::Object::DestroyImmediate(gone->gameObject());
    Engine::WorkerTasks::WaitIdle();
    Engine::WorkerTasks::RunContinuations();
}

TEST_F(PaintGridTest, AMissingOrBrokenResourceLeavesAnEmptyGridAndSaysWhere) {
    Engine::Application::SetGraphicsDeviceAvailable(false);
    // This file exists but does not decode to a grid, while Missing has no file at all.
    WriteResource("Broken", {0x96, 0xCA});
    // Capture starts before the grids are created, because the inline load logs its error inside
    // Create.
    const Engine::Testing::LogCapture log;
    PaintGrid* missing = Create("Missing");
    PaintGrid* broken = Create("Broken");
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_FALSE(broken->IsLoaded());
    EXPECT_TRUE(broken->Data.points.empty());
    const auto errors = log.Messages(Engine::LogType::Error);
    // An ASSERT, so that the indexing below is not reached with fewer than two errors. The errors
    // come in the order the grids were created.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(missing->ResourcePath()), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(broken->ResourcePath()), std::string::npos) << errors[1];

    // A valid resource without points counts as loaded. IsLoaded is what tells it from a failed
    // load, since both have no points.
    WriteResource("Empty", PaintGridDataCodec::Encode(PaintGridData{}));
    PaintGrid* empty = Create("Empty");
    ASSERT_TRUE(empty->IsLoaded());
    EXPECT_TRUE(empty->teamValues.empty());
    EXPECT_EQ(empty->TeamTotalScores[0], 0);
}

TEST_F(PaintGridTest, ValuesChangeOnlyWhenDifferentAndTheTotalsFollow) {
    Engine::Application::SetGraphicsDeviceAvailable(false);
    WriteResource("Floor", PaintGridDataCodec::Encode(ThreePoints()));
    PaintGrid* grid = Create("Floor");
    EXPECT_FALSE(grid->SetTeamValue(0, 0)) << "already unpainted";
    // The totals for values 0, 1 and 2 start at 3, 0, 0. Point 0 to 1 gives 2, 1, 0; point 1 to 1
    // gives 1, 2, 0; point 1 to 2 gives 1, 1, 1. Each change takes one from the old value's total
    // and adds one to the new value's.
    EXPECT_TRUE(grid->SetTeamValue(0, 1));
    EXPECT_TRUE(grid->SetTeamValue(1, 1));
    EXPECT_TRUE(grid->SetTeamValue(1, 2));
    EXPECT_EQ(grid->TeamTotalScores[0], 1);
    EXPECT_EQ(grid->TeamTotalScores[1], 1);
    EXPECT_EQ(grid->TeamTotalScores[2], 1);
    EXPECT_FALSE(grid->SetTeamValue(1, 2));
    EXPECT_EQ(grid->TeamTotalScores[2], 1);

    // Controller values have their own totals, which reach at least index 200. One of three points
    // leaves 0, so that total drops to 2.
    EXPECT_TRUE(grid->SetControllerValue(2, 200));
    EXPECT_EQ(grid->ControllerTotalScores[0], 2);
    EXPECT_EQ(grid->ControllerTotalScores[200], 1);

    const Engine::Testing::LogCapture log;
    // Team values run from 0 to 15, so 16 is the first one refused. This call and the next are
    // both refused but log one error between them, and point 0 keeps its value 1.
    EXPECT_FALSE(grid->SetTeamValue(0, 16)) << "the totals hold sixteen teams";
    EXPECT_FALSE(grid->SetTeamValue(2, 200));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u) << "said once";
    EXPECT_EQ(grid->teamValues[0], 1);
    // With three points the valid indices are 0 to 2; one past the end and a negative index are
    // both refused.
    EXPECT_FALSE(grid->SetTeamValue(3, 1)) << "no such point";
    EXPECT_FALSE(grid->SetTeamValue(-1, 1));
}

TEST_F(PaintGridTest, GridSpaceIsWorldSpaceUnlessTheGridIsCarried) {
    // No resource is written for this grid: the conversions do not need its points.
    PaintGrid* grid = Create("Loose");
    const Vector3 p(1, 2, 3);
    const Vector3 n(0, 0, 1);
    EXPECT_EQ(grid->WorldToGridPosition(p), p);
    EXPECT_EQ(grid->WorldToGridNormal(n), n);
    EXPECT_EQ(grid->GridToWorldPosition(p), p);
    EXPECT_EQ(grid->GridToWorldNormal(n), n);

    Engine::Transform* carrier = Engine::GameObject::Create("carrier")->transform();
    carrier->SetPosition({10, 0, 0});
    carrier->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    grid->localSpaceTransform = carrier;
    // Both the transform and the localSpace flag are needed before the conversion leaves world
    // space.
    EXPECT_EQ(grid->GridToWorldPosition(p), p) << "a transform alone does not make a local space";
    grid->localSpace = true;
    const Vector3 world = grid->GridToWorldPosition(p);
    // A quarter turn about y takes (1, 2, 3) to (3, 2, -1), and the carrier's offset of (10, 0, 0)
    // makes it (13, 2, -1). The tolerance allows for rounding in the rotation.
    EXPECT_NEAR((world - Vector3(13, 2, -1)).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((grid->WorldToGridPosition(world) - p).Magnitude(), 0.0f, 1e-4f);
    // The same turn takes +z to +x. The carrier's offset of 10 must not appear in a normal.
    EXPECT_NEAR((grid->GridToWorldNormal(n) - Vector3(1, 0, 0)).Magnitude(), 0.0f, 1e-5f)
        << "directions only turn";
    EXPECT_NEAR((grid->WorldToGridNormal(Vector3(1, 0, 0)) - n).Magnitude(), 0.0f, 1e-5f);
}

} // namespace
} // namespace Vorn::Gameplay::Painting
