// The baker over small scenes written for the test: which faces become points, with what normals and
// tags, what the bake description refuses, and that a baked grid loads as a paint grid.

#include "apps/paint-grid-baker/GridBaker.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/Testing.h"
#include "engine/physics/LayerMask.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vorn::Tools::GridBaking {
namespace {

using Gameplay::Painting::PaintGridData;
using Gameplay::Painting::PaintTag;
using nlohmann::json;

// `position` is the box's centre and `size` its full extent: a y of -0.5 with height 1 spans -1 to
// 0, which puts the top face at 0.
json Box(const std::string& name, std::vector<float> position, std::vector<float> size,
         const std::string& layer = "Environment", std::vector<float> rotation = {0, 0, 0},
         bool trigger = false) {
    json fields = {{"size", size}};
    // The field is written only for triggers, so the other boxes rely on the collider's default.
    if (trigger) {
        fields["isTrigger"] = true;
    }
    return {{"name", name},
            {"layer", layer},
            {"position", position},
            {"rotation", rotation},
            {"components", json::array({{{"type", "Engine.BoxCollider"}, {"fields", fields}}})}};
}

// A 6 m floor with its top at 0 and a 2 m platform standing on it, its top at 1, over x and z 0..2.
json FloorAndPlatform() {
    // The platform's underside lies exactly on the floor's top, so the floor beneath it is covered
    // without a gap. That is the case the overlap probe in SampleGrid has to catch.
    return json::array({Box("Floor", {0, -0.5f, 0}, {6, 1, 6}), Box("Platform", {1, 0.5f, 1}, {2, 1, 2})});
}

// Gives each test a scratch folder and helpers that take the same route as the program: JSON
// through ReadBakeDescription, and a scene file through LoadSceneColliders.
class GridBakerTest : public ::testing::Test {
protected:
    // LoadSceneColliders does not register types itself, so this has to happen before a test loads
    // a scene.
    void SetUp() override { Engine::RegisterEngineTypes(); }
    // Uses the error code overload so that a failed removal does not throw out of the teardown.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void Load(const json& objects) {
        std::filesystem::create_directories(root_);
        const auto file = root_ / "Tiny.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the next line loads it.
        std::ofstream(file) << json{{"objects", objects}}.dump();
        ASSERT_TRUE(LoadSceneColliders("Tiny", file.string()).IsOk());
    }

    // Reading the entry through the real parser fills in the default slope and headroom. If the
    // entry is refused, the expectation fails and an empty GridBake comes back, so Value() is not
    // called on an error.
    static GridBake Bake(const json& entry) {
        auto description = ReadBakeDescription(json{{"grids", {{"Grid", entry}}}});
        EXPECT_TRUE(description.IsOk());
        return description.IsOk() ? description.Value().grids.at(0) : GridBake{};
    }

    static std::int32_t Environment() { return Engine::LayerMask::GetMask({"Environment"}); }

    Engine::Testing::EngineScope engine;
    // One folder per process and test: ctest runs the tests of this program at once, each in a process.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                  ("grid_baker_test_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The physics' contact normals on a tilted box are good to about a degree.
bool Near(const Engine::Vector3& a, const Engine::Vector3& b, float tolerance = 1e-3f) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.z - b.z) < tolerance;
}

TEST_F(GridBakerTest, AFloorAndARaisedPlatformBakeToATwoLevelGridWithItsTags) {
    Load(FloorAndPlatform());
    // Four units at spacing 1 give 4 x 4 columns, at -1.5, -0.5, 0.5 and 1.5 on x and z. Rays run
    // from y 2 down to -0.5, so they meet the floor's top at 0 but stop short of its underside at
    // -1. The NoJump box starts at y 0.5 and so takes only the platform's top at 1.
    const GridBake bake = Bake({{"min", {-2, -0.5, -2}},
                                {"max", {2, 2, 2}},
                                {"spacing", 1},
                                {"tags",
                                 {{{"tag", "NoJump"}, {"min", {0, 0.5, 0}}, {"max", {2, 1.5, 2}}},
                                  {{"tag", "NoSwim"}, {"min", {-2, -0.5, -2}}, {"max", {-1, 0.5, 2}}}}}});
    const PaintGridData data = SampleGrid(bake, Environment());

    // Sixteen columns: the four over the platform meet its top; the floor under it is buried, not a point.
    ASSERT_EQ(data.points.size(), 16u);
    ASSERT_EQ(data.normals.size(), 16u);
    EXPECT_EQ(data.spacing, 1.0f);
    int platform = 0;
    for (std::size_t i = 0; i < data.points.size(); ++i) {
        const Engine::Vector3& point = data.points[i];
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.z));
        const bool onPlatform = point.x > 0 && point.z > 0;
        platform += onPlatform ? 1 : 0;
        EXPECT_NEAR(point.y, onPlatform ? 1.0f : 0.0f, 1e-3f);
        // The absolute value comes first because fmod keeps the sign: -1.5 would otherwise give
        // -0.5. Both 0.5 and 1.5 leave 0.5.
        EXPECT_NEAR(std::fmod(std::abs(point.x), 1.0f), 0.5f, 1e-3f) << "columns at the cells' centres";
        EXPECT_TRUE(Near(data.normals[i], Engine::Vector3(0, 1, 0)));
        const auto index = static_cast<std::int32_t>(i);
        EXPECT_EQ(data.tags.at(PaintTag::NoJump).contains(index), onPlatform);
        // The NoSwim box ends at x -1, so only the columns at -1.5 fall in it: one row of four
        // along z, which is the count expected below.
        EXPECT_EQ(data.tags.at(PaintTag::NoSwim).contains(index), point.x < -1);
    }
    EXPECT_EQ(platform, 4);
    EXPECT_EQ(data.tags.at(PaintTag::NoSwim).size(), 4u);
    // The bounds follow the points, not the box, so they end half a cell inside it, at -1.5 and
    // 1.5. In y they run from the floor at 0 to the platform at 1.
    EXPECT_TRUE(Near(data.minPos, Engine::Vector3(-1.5f, 0, -1.5f)));
    EXPECT_TRUE(Near(data.maxPos, Engine::Vector3(1.5f, 1, 1.5f)));

    // What the baker writes is what a grid object loads.
    auto loaded = Gameplay::Painting::PaintGrid::Load(Gameplay::Painting::PaintGridDataCodec::Encode(data));
    ASSERT_TRUE(loaded.IsOk());
    // Compares the whole of the data, so a value lost or altered between encoding and loading
    // fails here.
    EXPECT_EQ(loaded.Value().data, data);
}

TEST_F(GridBakerTest, OnlyWalkableFacesWithRoomAboveThemOnTheSampledLayersBecomePoints) {
    struct Case {
        const char* name;
        json extra; // one collider beside the floor, over x and z 0..2
        json bake;  // what the bake description sets beyond the box and spacing
        std::size_t points;
        float topY; // the highest point over x and z 0..2, whose normal is `normal`
        Engine::Vector3 normal;
    };
    // Radians for the slab's expected normal. Turning up by 30 degrees about z gives (-0.5, 0.866,
    // 0).
    const float tilt = 30.0f * 3.14159265f / 180.0f;
    // The floor alone gives 16 points, and 4 columns also pass through the extra collider. The
    // ceiling spans 0.3 to 0.5: its top adds 4, while a headroom of 0.5 removes the 4 floor points
    // below, leaving 16, and a headroom of 0 keeps them for 20. The slab's top at x 1.5 is 0.5 +
    // 0.1 / cos 30 + 0.5 * tan 30, about 0.904. Under a 20 degree limit its normal's y of 0.866 is
    // below the required 0.940, so only the floor remains. The trigger and the other layer's box
    // must not bury the floor either.
    const std::vector<Case> cases{
        {"a ceiling 0.3 m up hides the floor under it",
         Box("Ceiling", {1, 0.4f, 1}, {2, 0.2f, 2}),
         {{"headroom", 0.5}},
         16,
         0.5f,
         {0, 1, 0}},
        {"no headroom asked for keeps it",
         Box("Ceiling", {1, 0.4f, 1}, {2, 0.2f, 2}),
         {{"headroom", 0}},
         20,
         0.5f,
         {0, 1, 0}},
        {"a 30 degree slab under a 45 degree limit",
         Box("Slab", {1, 0.5f, 1}, {2, 0.2f, 2}, "Environment", {0, 0, 30}),
         {{"maxSlope", 45}, {"headroom", 0}},
         20,
         0.904f,
         {-std::sin(tilt), std::cos(tilt), 0}},
        {"a 30 degree slab over a 20 degree limit",
         Box("Slab", {1, 0.5f, 1}, {2, 0.2f, 2}, "Environment", {0, 0, 30}),
         {{"maxSlope", 20}, {"headroom", 0}},
         16,
         0.0f,
         {0, 1, 0}},
        {"a trigger is not a surface",
         Box("Zone", {1, 0.5f, 1}, {2, 1, 2}, "Environment", {0, 0, 0}, true),
         json::object(),
         16,
         0.0f,
         {0, 1, 0}},
        {"a collider on another layer is left out",
         Box("Prop", {1, 0.5f, 1}, {2, 1, 2}, "Default"),
         json::object(),
         16,
         0.0f,
         {0, 1, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // SetUp runs once per test, not per row, so each row shuts the engine down and registers
        // the types again. Without this, colliders of the previous row could still be there.
        Engine::Application::Shutdown();
        Engine::RegisterEngineTypes();
        Load(json::array({Box("Floor", {0, -0.5f, 0}, {6, 1, 6}), row.extra}));
        json entry = {{"min", {-2, -0.5, -2}}, {"max", {2, 2, 2}}, {"spacing", 1}};
        // Adds the row's settings to the common box and spacing; a key present in both would take
        // the row's value.
        entry.update(row.bake);
        const PaintGridData data = SampleGrid(Bake(entry), Environment());
        EXPECT_EQ(data.points.size(), row.points);
        // Lies below the box's floor at -0.5, so the first point found over the extra collider
        // replaces it.
        float highest = -1.0f;
        for (std::size_t i = 0; i < data.points.size(); ++i) {
            // The normal is compared each time a higher point turns up, not only for the final
            // one. In the 45 degree slab row this relies on the slab's point coming before the
            // floor's within a column, since the floor's normal would not match.
            if (data.points[i].x > 0 && data.points[i].z > 0 && data.points[i].y > highest) {
                highest = data.points[i].y;
                EXPECT_TRUE(Near(data.normals[i], row.normal, 0.02f))
                    << data.normals[i].x << ", " << data.normals[i].y << ", " << data.normals[i].z;
            }
        }
        EXPECT_NEAR(highest, row.topY, 0.01f);
    }
}

TEST_F(GridBakerTest, ADescriptionThatCannotBeBakedIsRefusedNamingTheGrid) {
    // Each document breaks one rule and is otherwise acceptable, so the refusal can come only from
    // that rule. The empty box has equal y values, and a slope of 90 is the first value outside
    // the allowed range.
    const std::vector<std::pair<const char*, json>> cases{
        {"no grids", json::object()},
        {"no box", {{"grids", {{"Floor", {{"spacing", 1}}}}}}},
        {"an empty box", {{"grids", {{"Floor", {{"min", {0, 0, 0}}, {"max", {1, 0, 1}}}}}}}},
        {"no spacing", {{"grids", {{"Floor", {{"min", {0, 0, 0}}, {"max", {1, 1, 1}}, {"spacing", 0}}}}}}},
        {"a wall for a floor",
         {{"grids", {{"Floor", {{"min", {0, 0, 0}}, {"max", {1, 1, 1}}, {"maxSlope", 90}}}}}}},
        {"an unknown tag",
         {{"grids",
           {{"Floor",
             {{"min", {0, 0, 0}},
              {"max", {1, 1, 1}},
              {"tags", {{{"tag", "NoWalk"}, {"min", {0, 0, 0}}, {"max", {1, 1, 1}}}}}}}}}}},
    };
    for (const auto& [name, document] : cases) {
        SCOPED_TRACE(name);
        const auto read = ReadBakeDescription(document);
        ASSERT_FALSE(read.IsOk());
        // Without a "grids" object there is no grid to name, so the message is checked only for
        // the other rows.
        if (document.contains("grids")) {
            EXPECT_NE(read.GetError().message.find("Floor"), std::string::npos) << read.GetError().message;
        }
    }
    // The same box with nothing else set must pass, which shows that the optional keys are truly
    // optional and that the layer list falls back to its default.
    const auto defaults =
        ReadBakeDescription(json{{"grids", {{"Floor", {{"min", {0, 0, 0}}, {"max", {1, 1, 1}}}}}}});
    ASSERT_TRUE(defaults.IsOk());
    EXPECT_EQ(defaults.Value().layers, std::vector<std::string>{"Environment"});
}

} // namespace
} // namespace Vorn::Tools::GridBaking
