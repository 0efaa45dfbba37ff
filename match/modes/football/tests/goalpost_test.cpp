// The goals on the authority: the ball counts inside its scoring box, borders included, tested in the
// physics steps of even frames; the goalkeeper is the first of the side in its area and keeps the role
// until it leaves; shots aim across the mouth, missing by the accuracy; goals are found by side.

#include "BallActionWorld.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Testing::BallActionWorld;
using Testing::FootballWorld;

// The ball in the box.

struct InsideCase {
    const char* name;
    /// Where the ball is, from the red goal's scoring box.
    Engine::Vector3 (*where)(const BoxVolume& box);
    bool inside;
};

std::ostream& operator<<(std::ostream& out, const InsideCase& row) {
    return out << row.name;
}

Engine::Vector3 Middle(const BoxVolume& box) {
    return (box.min + box.max) * 0.5f;
}

const std::vector<InsideCase> InsideCases{
    {"in the middle", [](const BoxVolume& box) { return Middle(box); }, true},
    {"on the lowest corner", [](const BoxVolume& box) { return box.min; }, true},
    {"on the highest corner", [](const BoxVolume& box) { return box.max; }, true},
    {"on the face toward the field",
     [](const BoxVolume& box) { return Engine::Vector3(0.0f, Middle(box).y, box.min.z); }, true},
    {"a millimetre short of the box",
     [](const BoxVolume& box) { return Engine::Vector3(0.0f, Middle(box).y, box.min.z - 0.001f); }, false},
    {"a millimetre over the top",
     [](const BoxVolume& box) { return Engine::Vector3(0.0f, box.max.y + 0.001f, Middle(box).z); }, false},
};

class GoalInsideTest : public FootballWorld, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(GoalInsideTest, TheBallCountsInsideTheScoringBoxBordersIncluded) {
    const InsideCase& row = GetParam();
    std::vector<std::int32_t> raisedAt;
    Goalpost::OnIsInsideChanged.Add([&raisedAt](Goalpost* goal) {
        EXPECT_TRUE(goal->IsInside());
        raisedAt.push_back(Engine::Time::frameCount());
    });
    ballRigid->transform()->SetPosition(row.where(redGoal->scoreTriggerVolume));
    for (int frame = 0; frame < 6; ++frame) {
        Step();
    }
    EXPECT_EQ(redGoal->IsInside(), row.inside);
    EXPECT_FALSE(blueGoal->IsInside());
    ASSERT_EQ(raisedAt.size(), row.inside ? 1u : 0u);
    for (std::int32_t frame : raisedAt) {
        EXPECT_EQ(frame % 2, 0) << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalInsideTest, ::testing::ValuesIn(InsideCases));

using GoalRulesTest = FootballWorld;

TEST_F(GoalRulesTest, TheBallLeavingTheBoxOrGoneTurnsTheFlagOff) {
    ballRigid->transform()->SetPosition(Middle(redGoal->scoreTriggerVolume));
    StepFor(0.2f);
    ASSERT_TRUE(redGoal->IsInside());
    ballRigid->transform()->SetPosition(BallSpawn);
    StepFor(0.2f);
    EXPECT_FALSE(redGoal->IsInside());

    ballRigid->transform()->SetPosition(Middle(redGoal->scoreTriggerVolume));
    StepFor(0.2f);
    ASSERT_TRUE(redGoal->IsInside());
    // Without a template the field cannot bring the ball back.
    Engine::Object::Destroy(ball->gameObject());
    StepFor(0.2f);
    EXPECT_EQ(BallController::Inst(), nullptr);
    EXPECT_FALSE(redGoal->IsInside());
}

TEST_F(GoalRulesTest, GoalsAreFoundBySide) {
    EXPECT_EQ(Goalpost::Find(1), blueGoal);
    EXPECT_EQ(Goalpost::Find(2), redGoal);
    EXPECT_EQ(Goalpost::Find(3), nullptr);
    EXPECT_EQ(Goalpost::FindOpposer(1), redGoal);
    EXPECT_EQ(Goalpost::FindOpposer(2), blueGoal);
    // Any other side: the first goal created.
    EXPECT_EQ(Goalpost::FindOpposer(0), blueGoal);
    Engine::Object::Destroy(redGoal->gameObject());
    Step();
    EXPECT_EQ(Goalpost::FindOpposer(1), nullptr);
    EXPECT_EQ(Goalpost::Find(2), nullptr);
}

// Shots.

struct ShotCase {
    const char* name;
    Engine::Vector3 start;
    Engine::Vector3 direction;
    float height01;
    float accuracy01;
    /// Where the shot lands with full accuracy; a NaN x means anywhere across the mouth.
    Engine::Vector3 aimed;
    float miss;
};

std::ostream& operator<<(std::ostream& out, const ShotCase& row) {
    return out << row.name;
}

constexpr float Anywhere = std::numeric_limits<float>::quiet_NaN();

// The red goal's mouth is 4 m wide and 2.2 m high around (0, 1, 20), in the plane z = 20.
const std::vector<ShotCase> ShotCases{
    {"accuracy 1 lands on the aimed point",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     0.5f,
     1.0f,
     {0.5f, 1.0f, 20.0f},
     0.0f},
    {"the height spans the mouth",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 5.0f},
     1.0f,
     1.0f,
     {0.5f, 2.1f, 20.0f},
     0.0f},
    {"a height below 0 is the bottom",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     -1.0f,
     1.0f,
     {0.5f, -0.1f, 20.0f},
     0.0f},
    {"an aim beside the goal is kept inside the posts",
     {9.0f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     0.5f,
     1.0f,
     {2.0f, 1.0f, 20.0f},
     0.0f},
    {"a slanted aim", {-4.0f, 1.0f, 16.0f}, {1.0f, 0.0f, 1.0f}, 0.5f, 1.0f, {0.0f, 1.0f, 20.0f}, 0.0f},
    {"accuracy 0 misses by 1.5 m",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     0.5f,
     0.0f,
     {0.5f, 1.0f, 20.0f},
     1.5f},
    {"accuracy 0.5 misses by 0.75 m",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     0.5f,
     0.5f,
     {0.5f, 1.0f, 20.0f},
     0.75f},
    {"a negative accuracy counts as 0",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     0.5f,
     -2.0f,
     {0.5f, 1.0f, 20.0f},
     1.5f},
    {"an accuracy above 1 counts as 1",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 1.0f},
     0.5f,
     3.0f,
     {0.5f, 1.0f, 20.0f},
     0.0f},
    {"an aim away from the goal goes anywhere across it",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, -1.0f},
     0.25f,
     1.0f,
     {Anywhere, 0.45f, 20.0f},
     0.0f},
    {"an aim along the goal line goes anywhere across it",
     {0.5f, 1.0f, 10.0f},
     {1.0f, 0.0f, 0.0f},
     0.5f,
     1.0f,
     {Anywhere, 1.0f, 20.0f},
     0.0f},
    {"no aim at all goes anywhere across it",
     {0.5f, 1.0f, 10.0f},
     {0.0f, 0.0f, 0.0f},
     0.5f,
     1.0f,
     {Anywhere, 1.0f, 20.0f},
     0.0f},
};

class GoalShotTest : public FootballWorld, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(GoalShotTest, AShotAimsAcrossTheMouthAndMissesByTheAccuracy) {
    const ShotCase& row = GetParam();
    std::vector<Engine::Vector3> misses;
    for (int seed = 1; seed <= 12; ++seed) {
        Engine::Random::InitState(seed);
        const Engine::Vector3 point =
            redGoal->GetShootPoint(row.start, row.direction, row.height01, row.accuracy01);
        if (std::isnan(row.aimed.x)) {
            EXPECT_LE(std::abs(point.x), 2.0f + 1e-5f) << seed;
            EXPECT_NEAR(point.y, row.aimed.y, 1e-5f) << seed;
            EXPECT_NEAR(point.z, row.aimed.z, 1e-5f) << seed;
            misses.push_back(point);
            continue;
        }
        const Engine::Vector3 off = point - row.aimed;
        // The miss stays in the goal plane.
        EXPECT_NEAR(off.z, 0.0f, 1e-4f) << seed;
        EXPECT_NEAR(off.Magnitude(), row.miss, 1e-4f) << seed;
        misses.push_back(off);
    }
    if (row.miss > 0.0f || std::isnan(row.aimed.x)) {
        // The random part differs between draws.
        bool varied = false;
        for (const Engine::Vector3& other : misses) {
            varied = varied || (other - misses.front()).Magnitude() > 0.01f;
        }
        EXPECT_TRUE(varied);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalShotTest, ::testing::ValuesIn(ShotCases));

// Goalkeepers.

class GoalkeeperTest : public BallActionWorld {
protected:
    /// Frames until the goals' next goalkeeper check has run.
    void UntilChecked() {
        Step();
        while (Engine::Time::frameCount() % Goalpost::GoalkeeperCheckFrames != 0) {
            Step();
        }
    }
    static void ExpectTuning(const InterceptBallAction& action, bool goalkeeper) {
        EXPECT_FLOAT_EQ(action.maxJumpHeight, goalkeeper ? 3.0f : 0.8f);
        EXPECT_FLOAT_EQ(action.maxDistance, goalkeeper ? 4.0f : 2.5f);
        EXPECT_EQ(static_cast<int>(action.types), goalkeeper ? 14 : 6);
    }
};

TEST_F(GoalkeeperTest, TheFirstOfTheSideInTheAreaKeepsTheRoleUntilItLeaves) {
    // The blue keeper's area is 1.5 m deep in front of the goal line at z -20.
    Kicker early = Body(1, 1, {1.0f, 0.9f, -19.0f});
    Kicker later = Body(2, 1, {-1.0f, 0.9f, -19.0f});
    Kicker away = Body(3, 1, {0.0f, 0.9f, -10.0f});
    Kicker red = Body(4, 2, {0.0f, 0.9f, -19.5f});
    for (Kicker* hero : {&early, &later, &away, &red}) {
        field->OnHeroSpawned(hero->player.hero);
        ExpectTuning(*hero->intercept, false);
    }

    UntilChecked();
    EXPECT_EQ(manager->BlueGoalkeeperControllerId(), 1);
    EXPECT_EQ(manager->RedGoalkeeperControllerId(), 0);
    ExpectTuning(*early.intercept, true);
    ExpectTuning(*later.intercept, false);

    // The keeper stays while it stays in its area, whoever else is there.
    early.player.pelvis->SetPosition({0.0f, 0.9f, -18.6f});
    UntilChecked();
    EXPECT_EQ(manager->BlueGoalkeeperControllerId(), 1);

    // Out of the area: the next one in the side's list takes over.
    early.player.pelvis->SetPosition({0.0f, 0.9f, -17.0f});
    UntilChecked();
    EXPECT_EQ(manager->BlueGoalkeeperControllerId(), 2);
    ExpectTuning(*early.intercept, false);
    ExpectTuning(*later.intercept, true);

    // Back in the area it does not take the role back.
    early.player.pelvis->SetPosition({1.0f, 0.9f, -19.0f});
    UntilChecked();
    EXPECT_EQ(manager->BlueGoalkeeperControllerId(), 2);

    // An ignored keeper no longer suits; nobody suiting leaves no keeper.
    later.player.record->SetIsIgnored(true);
    early.player.pelvis->SetPosition({0.0f, 0.9f, -5.0f});
    UntilChecked();
    EXPECT_EQ(manager->BlueGoalkeeperControllerId(), 0);
    ExpectTuning(*later.intercept, false);
}

TEST_F(GoalkeeperTest, AKeeperWhosePlayerIsGoneIsReplaced) {
    Kicker keeper = Body(1, 1, {1.0f, 0.9f, -19.0f});
    UntilChecked();
    ASSERT_EQ(manager->BlueGoalkeeperControllerId(), 1);
    Kicker next = Body(2, 1, {-1.0f, 0.9f, -19.0f});
    Engine::Object::Destroy(keeper.player.record->gameObject());
    UntilChecked();
    EXPECT_EQ(manager->BlueGoalkeeperControllerId(), 2);
    ExpectTuning(*next.intercept, true);
}

TEST_F(GoalkeeperTest, AHeroArrivingAsGoalkeeperGetsTheKeepersTuningAndAnIgnoredOneNothing) {
    Kicker keeper = Body(1, 1, {1.0f, 0.9f, -10.0f});
    Kicker fielder = Body(2, 1, {-1.0f, 0.9f, -10.0f});
    Kicker ignored = Body(3, 1, {0.0f, 0.9f, -10.0f});
    ignored.player.record->SetIsIgnored(true);
    ignored.intercept->maxDistance = 7.0f;
    manager->SetBlueGoalkeeperControllerId(1);
    for (Kicker* hero : {&keeper, &fielder, &ignored}) {
        field->OnHeroSpawned(hero->player.hero);
    }
    ExpectTuning(*keeper.intercept, true);
    ExpectTuning(*fielder.intercept, false);
    EXPECT_FLOAT_EQ(ignored.intercept->maxDistance, 7.0f);
}

} // namespace
} // namespace Vorn::Gameplay
