// The walk-point registry: the nearest point and its ties, and the scene's list that fills the registry
// once and empties it when it goes.

#include "bots/WalkPoint.h"
#include "bots/markup/AI_WalkPoints.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Shared ownership lets a test compare an answer with a list entry by identity, not just by
// position.
std::shared_ptr<WalkPoint> Point(WalkTargetType type, const Vector3& position) {
    auto point = std::make_shared<WalkPoint>();
    point->type = type;
    point->position = position;
    return point;
}

// One row of the table below. The points are listed in registration order, so `ignore` and
// `nearest` are indexes into `points`.
struct NearestCase {
    const char* name;
    std::vector<Vector3> points;
    Vector3 from;
    /// Index of the point skipped, if any.
    std::optional<std::size_t> ignore;
    /// Index of the answer; none for no answer.
    std::optional<std::size_t> nearest;
};

class FindNearest : public ::testing::TestWithParam<NearestCase> {};

// Runs once for each row, building a fresh list so that no case depends on the shared registry.
TEST_P(FindNearest, TakesTheFirstOfTheNearest) {
    const NearestCase& c = GetParam();
    WalkPoint::List points;
    for (const Vector3& position : c.points) {
        // All points get the same type, so only distance and order can decide the answer.
        points.push_back(Point(WalkTargetType::SafeSpot, position));
    }
    // The raw pointer stays valid because `points` holds the object until the test ends; null
    // skips nothing.
    const WalkPoint* ignore = c.ignore ? points[*c.ignore].get() : nullptr;
    const std::shared_ptr<WalkPoint> found = WalkPoint::FindNearest(points, c.from, ignore);
    if (!c.nearest) {
        EXPECT_EQ(found, nullptr) << c.name;
    } else {
        EXPECT_EQ(found, points[*c.nearest]) << c.name;
    }
}

// Every row measures from the origin. In the tie row all three squared distances are 9 and index 0
// stays. In the next, 9 loses to 8.41, and the third point, also 8.41, does not displace the
// second. The row name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    WalkPoints, FindNearest,
    ::testing::Values(NearestCase{"Empty", {}, {}, std::nullopt, std::nullopt},
                      NearestCase{"TieGoesToTheEarlier", {{3, 0, 0}, {0, 0, 3}, {-3, 0, 0}}, {}, std::nullopt, 0},
                      NearestCase{"StrictlyNearerWins", {{3, 0, 0}, {0, 2.9f, 0}, {0, 0, 2.9f}}, {}, std::nullopt, 1},
                      // Height counts: the squared distance is taken in 3D.
                      NearestCase{"HeightCounts", {{1, 5, 0}, {2, 0, 0}}, {}, std::nullopt, 1},
                      NearestCase{"IgnoringTheOnlyOne", {{1, 0, 0}}, {}, 0, std::nullopt},
                      NearestCase{"IgnoringTheNearest", {{1, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {}, 0, 1}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(WalkPointRegistry, AMissingListReadsEmptyAndResetLeavesOneForEachKind) {
    // Clearing the map itself removes the keys, so the next check reads a kind that has no entry
    // at all, not one with an empty list.
    WalkPoint::All.clear();
    WalkPoint::Filtered.clear();
    EXPECT_TRUE(WalkPoint::OfType(WalkTargetType::KillSpot).empty());
    WalkPoint::Reset();
    EXPECT_TRUE(WalkPoint::All.empty());
    ASSERT_EQ(WalkPoint::Filtered.size(), 2u);
    // `at` throws on a missing key, so these two lines also prove which kinds the two entries
    // belong to.
    EXPECT_TRUE(WalkPoint::Filtered.at(WalkTargetType::KillSpot).empty());
    EXPECT_TRUE(WalkPoint::Filtered.at(WalkTargetType::SafeSpot).empty());
}

// The registry is static and outlives each test, so it is reset on both sides. The engine scope is
// a member: it exists before SetUp and goes after TearDown, so both resets run inside it.
class WalkPointsScene : public ::testing::Test {
protected:
    void SetUp() override { WalkPoint::Reset(); }
    void TearDown() override { WalkPoint::Reset(); }

    /// A scene copy of a list holding the points.
    static AI_WalkPoints* Place(const std::vector<WalkPoint>& points) {
        Engine::GameObject* original = Engine::GameObject::CreateTemplate("walk points");
        // The points go onto the template before it is copied, because the copy registers them
        // during Instantiate: the tests read the registry straight after Place, without a Step.
        original->AddComponent<AI_WalkPoints>()->points = points;
        return Engine::Instantiate(original)->GetComponent<AI_WalkPoints>();
    }

    Engine::Testing::EngineScope engine;
};

TEST_F(WalkPointsScene, TheFirstListRegistersItsPointsInOrderAndASecondRegistersNothing) {
    const std::vector<WalkPoint> points{{WalkTargetType::SafeSpot, {1, 0, 0}},
                                        {WalkTargetType::KillSpot, {2, 0, 0}},
                                        {WalkTargetType::SafeSpot, {3, 0, 0}}};
    AI_WalkPoints* first = Place(points);
    // A fatal check, since the loop below indexes `All` by the positions of the source points.
    ASSERT_EQ(WalkPoint::All.size(), 3u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(WalkPoint::All[i]->position, points[i].position);
    }
    const WalkPoint::List& safe = WalkPoint::OfType(WalkTargetType::SafeSpot);
    ASSERT_EQ(safe.size(), 2u);
    // The lists by kind share their objects with `All`: the safe spots are entries 0 and 2, in the
    // same order, and the kill spot is entry 1.
    EXPECT_EQ(safe[0], WalkPoint::All[0]);
    EXPECT_EQ(safe[1], WalkPoint::All[2]);
    EXPECT_EQ(WalkPoint::OfType(WalkTargetType::KillSpot), WalkPoint::List{WalkPoint::All[1]});
    EXPECT_TRUE(first->inited);
    // Registering hands the points over, so the component's own list is left empty.
    EXPECT_TRUE(first->points.empty());

    AI_WalkPoints* second = Place({{WalkTargetType::KillSpot, {9, 0, 0}}});
    Engine::GameObject* secondObject = second->gameObject();
    // The ref turns false once the object is destroyed, which lets the test see the removal
    // without touching the dead object.
    Engine::Ref<Engine::GameObject> secondRef(secondObject);
    EXPECT_FALSE(second->inited);
    // The second list is still there after Place and is gone after one step, while the three
    // points and the instance stay those of the first.
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(WalkPoint::All.size(), 3u);
    EXPECT_EQ(AI_WalkPoints::Inst(), first);

    // Destroying the registered list empties the registry for the next scene.
    Engine::Object::Destroy(first->gameObject());
    // Destroy takes effect during the step, so the registry is checked only after it.
    Engine::Application::Step(0.02f);
    EXPECT_TRUE(WalkPoint::All.empty());
    // The two kinds keep their entries, now empty, as after a Reset.
    EXPECT_EQ(WalkPoint::Filtered.size(), 2u);
    EXPECT_TRUE(WalkPoint::OfType(WalkTargetType::SafeSpot).empty());
}

TEST_F(WalkPointsScene, InitAgainRegistersNothingMore) {
    Place({{WalkTargetType::SafeSpot, {1, 0, 0}}});
    // Place has already registered the one point; calling Init by hand must leave the count at 1.
    AI_WalkPoints::Init();
    EXPECT_EQ(WalkPoint::All.size(), 1u);
}

} // namespace
} // namespace Vorn::Gameplay
