// The ball's curved flight: its spin from the curve and the kick's speed, and what ends a flight; the
// state holder's setter.

#include "FootballWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

constexpr float FullSpin = 1800.0f * std::numbers::pi_v<float> / 180.0f;

Engine::Vector3 Heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

/// A path from `from` toward +z, its first handle turned by `curve` degrees around the up axis.
void Aim(BallMotion& motion, const Engine::Vector3& from, float curve) {
    motion.path.Create(from, from + Heading(curve) * 5.0f, from + Engine::Vector3(0.0f, 0.0f, 15.0f),
                       from + Engine::Vector3(0.0f, 0.0f, 20.0f));
}

struct SpinCase {
    const char* name;
    float startVelocity;
    float curve;
    float spinShare;
};

std::ostream& operator<<(std::ostream& out, const SpinCase& row) {
    return out << row.name;
}

const std::vector<SpinCase> SpinCases{
    {"a 20 degree curve at 30 spins fully", 30.0f, 20.0f, 1.0f},
    {"a 10 degree curve spins at half rate", 30.0f, 10.0f, 0.5f},
    {"a curve the other way spins as much", 30.0f, -10.0f, 0.5f},
    {"a wider curve spins no faster", 30.0f, 45.0f, 1.0f},
    {"a straight kick does not spin", 30.0f, 0.0f, 0.0f},
    {"a kick at the range's lower end does not spin", 10.0f, 20.0f, 0.0f},
    {"a kick halfway through the range spins at half rate", 17.5f, 20.0f, 0.5f},
};

class BallSpinTest : public Testing::FootballWorld, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(BallSpinTest, TheSpinFollowsTheCurveAndTheSpeed) {
    const SpinCase& row = GetParam();
    BallMotion motion(*ball);
    motion.startVelocity = row.startVelocity;
    Aim(motion, ballRigid->position(), row.curve);
    motion.Enter();
    EXPECT_NEAR(ballRigid->angularVelocity().Magnitude(), FullSpin * row.spinShare, 1e-3f);
    EXPECT_NEAR((ballRigid->velocity() - Heading(row.curve) * row.startVelocity).Magnitude(), 0.0f, 1e-3f);
    EXPECT_GE(ballRigid->maxAngularVelocity(), FullSpin - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallSpinTest, ::testing::ValuesIn(SpinCases));

struct FlightCase {
    const char* name;
    /// The ball's velocity after the kick, as a heading in degrees off the kick and a speed.
    float turn;
    float speed;
    /// Where the ball stands, relative to the path's start.
    Engine::Vector3 offset;
    bool flying;
};

std::ostream& operator<<(std::ostream& out, const FlightCase& row) {
    return out << row.name;
}

// The shooting state's range is 14..28: below 7 the flight ends.
const std::vector<FlightCase> FlightCases{
    {"a kick along its path flies on", 0.0f, 20.0f, {}, true},
    {"a ball just above half the minimum flies on", 0.0f, 7.5f, {}, true},
    {"a ball below half the minimum ends its flight", 0.0f, 6.5f, {}, false},
    {"a turn of 70 degrees in one step is no deflection", 70.0f, 20.0f, {}, true},
    {"a turn of 75 degrees in one step is a deflection", 75.0f, 20.0f, {}, false},
    {"a ball at the end of its path lands", 0.0f, 20.0f, {0.0f, 0.0f, 19.8f}, false},
};

class BallFlightTest : public Testing::FootballWorld, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(BallFlightTest, AFlightEndsWhenSlowDeflectedOrThroughItsPath) {
    const FlightCase& row = GetParam();
    const Engine::Vector3 start = ballRigid->position();
    Aim(*ball->shooting, start, 0.0f);
    ball->SetState(ball->shooting.get());
    ballRigid->transform()->SetPosition(start + row.offset);
    ballRigid->SetVelocity(Heading(row.turn) * row.speed);
    Engine::Application::Step(Engine::Time::fixedDeltaTime());
    EXPECT_EQ(ball->State() == ball->shooting.get(), row.flying);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallFlightTest, ::testing::ValuesIn(FlightCases));

using BallSteeringTest = Testing::FootballWorld;

TEST_F(BallSteeringTest, TheVelocityTurnsTowardThePathByAtMostNineDegreesPerMetre) {
    const Engine::Vector3 start = ballRigid->position();
    // The path bends away right after the start, so the steering is limited every step.
    ball->shooting->path.Create(start, start + Engine::Vector3(0.0f, 0.0f, 1.0f),
                                start + Engine::Vector3(20.0f, 0.0f, 1.0f),
                                start + Engine::Vector3(25.0f, 0.0f, 2.0f));
    ball->SetState(ball->shooting.get());
    const Engine::Vector3 before = ballRigid->velocity();
    const float speed = before.Magnitude();
    const float step = Engine::Time::fixedDeltaTime();
    Engine::Application::Step(step);
    ASSERT_EQ(ball->State(), ball->shooting.get());
    const Engine::Vector3 after = ballRigid->velocity();
    EXPECT_NEAR(after.Magnitude(), speed, 1e-2f);
    const float turned = Engine::Vector3::Angle(before, after);
    EXPECT_GT(turned, 0.0f);
    EXPECT_LE(turned, 9.0f * speed * step + 1e-2f);
}

using BallStateTest = Testing::FootballWorld;

TEST_F(BallStateTest, SettingTheCurrentStateDoesNothingAndNoneAlwaysEndsInIdle) {
    // The event is static and the ball raises it once more when the world tears it down, after this
    // body's locals are gone: the count lives on the heap.
    const auto count = std::make_shared<int>(0);
    BallController::OnBallStateChanged.Add([count](BallController*) { ++*count; });
    const int& changes = *count;
    ASSERT_EQ(ball->State(), ball->idle.get());
    ball->SetState(ball->idle.get());
    EXPECT_EQ(changes, 0);
    ball->SetState(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ball->State(), ball->idle.get());
    ball->SetState(ball->passing.get());
    ball->SetState(ball->passing.get());
    EXPECT_EQ(changes, 2);
    ball->SetState(nullptr);
    EXPECT_EQ(ball->State(), ball->idle.get());
}

TEST_F(BallStateTest, EachKickHasItsSpeedRange) {
    EXPECT_EQ(ball->shooting->velocityRange, (Lumio::Shared::Models::MinMaxFloat{14.0f, 28.0f}));
    EXPECT_EQ(ball->passing->velocityRange, (Lumio::Shared::Models::MinMaxFloat{14.0f, 22.0f}));
    EXPECT_EQ(ball->striking->velocityRange, (Lumio::Shared::Models::MinMaxFloat{10.0f, 30.0f}));
}

} // namespace
} // namespace Vorn::Gameplay
