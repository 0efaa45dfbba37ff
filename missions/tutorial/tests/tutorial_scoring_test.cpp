// The tutorial's brawl scoring: where a dead player's stars fall, which deaths lose them, the "+stars"
// notice's count, the spawn ring around the player, and the points knock-outs and kills give.

#include "TutorialWorld.h"
#include "engine/math/Bounds.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "missions/tutorial/TutorialBrawlModeSimulator.h"
#include "missions/tutorial/TutorialGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace Vorn::Gameplay::Tutorial {
namespace {

using Engine::Vector3;

// Handed to ScatterCandidates as its distance source. A constant 2 makes each expected position
// computable by hand: direction times 2, before any clamping.
float FixedDistance() {
    return 2.0f;
}

// Measures the angle in the ground plane, from +x towards +z, and ignores height. atan2 returns
// -180 to 180, so negatives are turned by a full circle: -120 becomes 240. The -0.01 margin leaves
// a rounding error just under zero alone; otherwise a point expected at 0 degrees would read as
// nearly 360 and fail.
float DegreesAround(const Vector3& center, const Vector3& point) {
    float degrees = std::atan2(point.z - center.z, point.x - center.x) * 180.0f / std::numbers::pi_v<float>;
    return degrees < -0.01f ? degrees + 360.0f : degrees;
}

TEST(TutorialScatter, StarsFallEvenlyAroundTheDeathOrAreLostFarFromTheWalkableBoxes) {
    // Each box is a centre and a full size: the first spans x and z from -10 to 10 and y from -2
    // to 2, the second x from 35 to 45.
    const std::vector<Engine::Bounds> walkable = {Engine::Bounds({0, 0, 0}, {20, 4, 20}),
                                                  Engine::Bounds({40, 0, 0}, {10, 4, 10})};
    struct Case {
        const char* name;
        Vector3 death;
        float score;
        std::vector<float> degrees;
        // The point the angles are measured from: the death itself, or the place it was clamped
        // to. It goes unused when no stars are expected.
        Vector3 center;
    };
    // The score is cut to whole stars, spaced 360 / count apart: 3.7 gives three at 120 degrees,
    // 0.9 gives none. A death at x = 13 is 3 m outside and moves to the edge at x = 10. One at z =
    // 19 is 9 m out, and one at y = -12 is 10 m under the box's bottom, so both lose their stars.
    const Case cases[] = {
        {"3.7 stars", {1, 0, 1}, 3.7f, {0, 120, 240}, {1, 0, 1}},
        {"one star", {1, 0, 1}, 1.0f, {0}, {1, 0, 1}},
        {"below one", {1, 0, 1}, 0.9f, {}, {}},
        {"just outside, clamped in", {13, 0, 0}, 2.0f, {0, 180}, {10, 0, 0}},
        {"over 8 m from the nearest box", {0, 0, 19}, 3.0f, {}, {}},
        {"far below the nearest box", {40, -12, 0}, 3.0f, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> points = ScatterCandidates(walkable, c.death, c.score, &FixedDistance);
        // Must be an ASSERT: the loop below indexes the expected degrees by the returned points'
        // index.
        ASSERT_EQ(points.size(), c.degrees.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(DegreesAround(c.center, points[i]), c.degrees[i], 0.01f) << c.name << " #" << i;
            const float d = std::hypot(points[i].x - c.center.x, points[i].z - c.center.z);
            // An upper bound, not an equality, because clamping can shorten the distance. From the
            // centre (10, 0, 0) the star at 0 degrees would land at x = 12 and is pulled back onto
            // the centre itself, where atan2(0, 0) still gives the expected 0.
            EXPECT_LE(d, 2.0f + 1e-4f) << c.name;
        }
    }
}

// The box reaches from -2 to 2. From x = 1.5 the star at 0 degrees would land at 3.5 and is
// clamped to 2, while the one at 180 degrees lands at -0.5 and stays.
TEST(TutorialScatter, ACandidateOutsideEveryBoxIsClampedIntoTheDeathsBox) {
    const std::vector<Engine::Bounds> walkable = {Engine::Bounds({0, 0, 0}, {4, 4, 4})};
    const std::vector<Vector3> points = ScatterCandidates(walkable, {1.5f, 0, 0}, 2.0f, &FixedDistance);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].x, 2.0f) << "past the box edge";
    EXPECT_FLOAT_EQ(points[1].x, -0.5f);
}

TEST(TutorialNotice, AGainShowsOneStarPerPointRoundedHalfToEven) {
    const std::string star = "<sprite name=star>";
    struct Case {
        float gain;
        int stars; // -1: nothing shown
    };
    // The ties show the rounding: 2.5 goes down to 2 and 3.5 up to 4. A gain of 0.4 is still a
    // gain, so it gives a bare "+", whereas zero and losses give an empty text.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {1.0f, 1}, {0.4f, 0}, {0.0f, -1}, {-2.0f, -1}};
    for (const Case& c : cases) {
        std::string expected;
        if (c.stars >= 0) {
            expected = "+";
            for (int i = 0; i < c.stars; ++i) {
                expected += star;
            }
        }
        EXPECT_EQ(ScoreGainText(c.gain), expected) << c.gain;
    }
}

TEST(TutorialSpawnRing, PointsGoAroundThePlayerAtTheirOwnHeight) {
    const Vector3 pelvis(2, 1, -3);
    struct Case {
        int count;
        float rangeMin;
        float rangeMax;
        std::vector<float> degrees;
    };
    // The angle is 360 * (rangeMin + (rangeMax - rangeMin) * i / count). With two points from 0.25
    // to 0.75 that is 90 and 180, not 270: the range's end is left out, so on a full circle the
    // last point doesn't fall on the first.
    const Case cases[] = {
        {3, 0.0f, 1.0f, {0, 120, 240}},
        {4, 0.0f, 1.0f, {0, 90, 180, 270}},
        {2, 0.25f, 0.75f, {90, 180}},
        {1, 0.0f, 1.0f, {0}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const Vector3 point = SpawnAroundPlayer(pelvis, 0.5f, i, c.count, c.rangeMin, c.rangeMax);
            // The ring's radius is 4.5 m, measured horizontally. The height comes from the second
            // argument, 0.5, not from the pelvis at 1.
            EXPECT_NEAR(std::hypot(point.x - pelvis.x, point.z - pelvis.z), 4.5f, 1e-4f);
            EXPECT_FLOAT_EQ(point.y, 0.5f);
            EXPECT_NEAR(DegreesAround(pelvis, point), c.degrees[static_cast<std::size_t>(i)], 0.01f)
                << c.count << " #" << i;
        }
    }
}

class SimulatorTest : public Testing::TutorialWorld {};

TEST_F(SimulatorTest, KnockOutsAndKillsPayTheirAggressorOnly) {
    auto* simulator = Engine::GameObject::Create("simulator")->AddComponent<TutorialBrawlModeSimulator>();
    PlayerData* aggressor = Record("a");
    PlayerData* victim = Record("v");
    struct Case {
        const char* name;
        bool withAggressor;
        bool kill;
        float gain;
    };
    const Case cases[] = {
        {"knock-out", true, false, 1.0f},
        {"kill", true, true, 2.0f},
        {"knock-out without aggressor", false, false, 0.0f},
    };
    for (const Case& c : cases) {
        // Both scores are reset each round because gains add up: without it the kill would start
        // from 2 and end at 4 instead of 3.
        aggressor->SetScore(1.0f);
        victim->SetScore(0.0f);
        PlayerData* who = c.withAggressor ? aggressor : nullptr;
        if (c.kill) {
            SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKilled, who, victim, std::uint8_t{0},
                                             std::uint8_t{0});
        } else {
            SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, who, victim, std::uint8_t{0},
                                             std::uint8_t{0});
        }
        EXPECT_FLOAT_EQ(aggressor->Score(), 1.0f + c.gain) << c.name;
    }
    // The last case pays nobody, so the aggressor still stands at 1 here. A handler left
    // subscribed after the destruction would raise that to 2.
    Engine::Object::DestroyImmediate(simulator->gameObject());
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, aggressor, victim, std::uint8_t{0},
                                     std::uint8_t{0});
    EXPECT_FLOAT_EQ(aggressor->Score(), 1.0f) << "a destroyed simulator still scored";
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial

namespace Vorn::Gameplay::Tutorial {
namespace {

int FramesToReach(float from, float to) {
    int frames = 0;
    // The comparison is exact on purpose: a step that only came close to the target would run into
    // the cap and return 1000.
    for (float scale = from; scale != to && frames < 1000; ++frames) {
        scale = StepTimeScale(scale, to);
    }
    return frames;
}

TEST(TutorialSlowMotion, GradualChangesTakeAboutTwentyFramesAndLandExactly) {
    // Half the range takes 10 frames, so a step is about 0.05. The last step down is cut short:
    // from 0.06 a full step would pass SlowTimeScale, yet the result is SlowTimeScale itself.
    EXPECT_EQ(FramesToReach(1.0f, SlowTimeScale), 20);
    EXPECT_EQ(FramesToReach(SlowTimeScale, 1.0f), 20);
    EXPECT_EQ(FramesToReach(0.5f, 1.0f), 10);
    EXPECT_FLOAT_EQ(StepTimeScale(0.06f, SlowTimeScale), SlowTimeScale);
    EXPECT_FLOAT_EQ(StepTimeScale(1.0f, 1.0f), 1.0f);
}

TEST(TutorialCarry, TheNearestUnconsciousBotClearOfTheCoverIsCarriedElseTheFirst) {
    const Vector3 hero(0, 0, 0);
    const Vector3 cover(10, 0, 0);
    struct Case {
        const char* name;
        std::vector<CarryCandidate> bots;
        int chosen;
    };
    // A candidate is an unconscious flag and a position. In the first case the bot 1 m away is
    // conscious, so the one at 2 m wins over the one at about 7 m. Bots 1 m and 2.5 m from the
    // cover count as lying by it. The fallback is the first in the list, not the nearest: index 0
    // is chosen at 3 m although index 1 is at 1 m. An empty list gives -1.
    const Case cases[] = {
        {"nearest unconscious", {{true, {5, 0, 5}}, {true, {2, 0, 0}}, {false, {1, 0, 0}}}, 1},
        {"one lies by the cover", {{true, {9, 0, 0}}, {true, {0, 0, 6}}}, 1},
        {"none unconscious: the first", {{false, {3, 0, 0}}, {false, {1, 0, 0}}}, 0},
        {"all by the cover: the first", {{true, {11, 0, 0}}, {true, {10, 0, 2.5f}}}, 0},
        {"no bot left", {}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseCarried(c.bots, hero, cover), c.chosen) << c.name;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
