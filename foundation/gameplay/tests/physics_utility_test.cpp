/*
 * Checks the physics helpers against a simulated body, and the drag, angle and averaging maths
 * against values worked out by hand. The body tests share one path: call a helper, step a single
 * frame, then read the velocity, because forces take effect only when the simulation steps. The
 * averager tests move the clock between updates instead, since a velocity needs elapsed time as
 * well as two positions.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/gameplay/ExponentialMovingVelocity.h"
#include "foundation/gameplay/PhysX.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Vorn::PhysicsUtility {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// 1/64 s is exact in binary: each frame below runs exactly one fixed step.
constexpr float kStep = 1.0f / 64.0f;

// Owns one sphere body with gravity and angular drag turned off, so that a velocity read after a
// step comes from the helper under test and a spin does not fade between steps.
class PhysXTest : public ::testing::Test {
protected:
    PhysXTest() {
        Engine::Time::SetFixedDeltaTime(kStep);
        auto* object = Engine::GameObject::Create("Roller");
        object->AddComponent<Engine::SphereCollider>();
        body = object->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetAngularDrag(0.0f);
    }

    static void Step() { Engine::Application::Step(kStep); }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    // Members are built before the constructor body runs, so the physics world already exists when
    // the constructor creates the object.
    Engine::Testing::PhysicsScope scope;
    Engine::Rigidbody* body = nullptr;
};

TEST_F(PhysXTest, RotateTowardsTakesTheShorterTurn) {
    const float speed = 2.0f;
    PhysX::RotateTowards(*body, Quaternion::AngleAxis(270.0f, Vector3::up), speed);
    Step();
    // A turn of 270 degrees about up equals one of -90, so the shorter way is -PI/2 radians. Times
    // the speed of 2, that is about -3.14 radians per second.
    ExpectNear(body->angularVelocity(), {0.0f, -Engine::Mathf::PI / 2.0f * speed, 0.0f});

    // The body still spins from the first call. With no angle left to turn, the result must be
    // zero, which shows that the call replaces the old spin and does not add to it.
    PhysX::RotateTowards(*body, body->rotation(), speed);
    Step();
    ExpectNear(body->angularVelocity(), Vector3::zero);
}

TEST_F(PhysXTest, VelocityChangesIgnoreTheMassAndImpulsesDoNot) {
    body->SetMass(4.0f);
    PhysX::AddVelocityForce(*body, {2, 0, 0});
    PhysX::AddImpulseForce(*body, {0, 4, 0});
    Step();
    // The velocity change of 2 ignores the mass of 4 and stays 2, while the impulse of 4 is
    // divided by it and gives 1.
    ExpectNear(body->velocity(), {2, 1, 0});
}

TEST_F(PhysXTest, TheAlignmentTorqueSwingsTheAxisTowardTheTarget) {
    // Already aligned and still: nothing.
    PhysX::ATV1(*body, Vector3::up, Vector3::up, 5.0f);
    Step();
    ExpectNear(body->angularVelocity(), Vector3::zero);

    // Up swinging toward +X turns about -Z (left-handed).
    PhysX::ATV10(*body, Vector3::up, {10, 0, 0}, 5.0f);
    Step();
    EXPECT_LT(body->angularVelocity().z, 0.0f);
    EXPECT_NEAR(body->angularVelocity().x, 0.0f, 1e-5f);

    // A spinning body with speed 0 gives a NaN torque, which is skipped.
    const Vector3 spin = body->angularVelocity();
    PhysX::ATV10(*body, Vector3::up, {10, 0, 0}, 0.0f);
    Step();
    ExpectNear(body->angularVelocity(), spin);
}

TEST(PhysXMathTest, TravelTimeUnderDrag) {
    // The results fit -ln(1 - distance * drag / speed) / drag: here -ln(1 - 5 / 10) = ln 2, about
    // 0.6931.
    EXPECT_NEAR(PhysX::Predict::TimeWithDrag(10, 5, 1), 0.6931f, 1e-4f);
    // With drag 1 a speed of 10 covers 10 units in the limit, so that distance takes forever:
    // -ln(0) is infinite.
    EXPECT_EQ(PhysX::Predict::TimeWithDrag(10, 10, 1), std::numeric_limits<float>::infinity());
    // A distance of 20 is out of reach, and the logarithm of a negative number is NaN. Callers
    // must be ready for this.
    EXPECT_TRUE(std::isnan(PhysX::Predict::TimeWithDrag(10, 20, 1)));
    // Zero drag makes the formula 0 / 0, so it gives NaN and not the plain time of distance over
    // speed.
    EXPECT_TRUE(std::isnan(PhysX::Predict::TimeWithDrag(10, 5, 0)));
}

TEST(PhysXMathTest, AngleDifferencesOverAHalfTurnBecomeNegative) {
    // Exactly 180 is kept. Above it 360 is taken off: 181 becomes -179 and 350 becomes -10.
    EXPECT_EQ(PhysX::RectifyAngleDifference({180, 181, 350}), Vector3(180, -179, -10));
    EXPECT_EQ(PhysX::GetRotateTowardsVector(Vector3::forward, Vector3::forward, 1.0f), Vector3::zero);
}

class AveragerTest : public ::testing::Test {
protected:
    // Raises the cap on frame time so that the one-second steps below count in full.
    AveragerTest() { Engine::Time::SetMaximumDeltaTime(1.0f); }
    Engine::Testing::EngineScope engine;
};

TEST_F(AveragerTest, SmoothsTheVelocityAndTracksItsVariance) {
    ExponentialMovingVelocity averager(5);
    // The smoothing factor is 2 / (n + 1), so 5 gives 2 / 6.
    EXPECT_FLOAT_EQ(averager.alpha, 1.0f / 3.0f);
    // The first update has no earlier position to compare with, so it starts the averager with
    // zero velocity.
    averager.Update({0, 0, 0});
    EXPECT_TRUE(averager.Initialized());
    EXPECT_EQ(averager.Velocity(), Vector3::zero);
    Engine::Application::Step(1.0f);
    ASSERT_FLOAT_EQ(Engine::Time::time(), 1.0f);
    averager.Update({1, 0, 0});
    // One unit in one second is a sample of 1, and a third of the difference from 0 is taken over.
    EXPECT_NEAR(averager.Velocity().x, 1.0f / 3.0f, 1e-6f);
    // The variance is (1 - alpha) * (old + alpha * difference squared) = 2/3 * (0 + 1/3) = 2/9.
    EXPECT_NEAR(averager.Var().x, 2.0f / 9.0f, 1e-6f);
    EXPECT_EQ(averager.Var().y, 0.0f);
    EXPECT_EQ(averager.PrevUpdateTime(), 1.0f);

    // Reset clears the initialized state and the variance but leaves the last position in place.
    averager.Reset();
    EXPECT_FALSE(averager.Initialized());
    EXPECT_EQ(averager.Var(), Vector3::zero);
    EXPECT_EQ(averager.Position(), Vector3(1, 0, 0));
    Engine::Application::Step(1.0f);
    // After a reset this counts as a first sample again, so the jump from 1 to 50 is not taken for
    // a speed of 49.
    averager.Update({50, 0, 0});
    EXPECT_EQ(averager.Velocity(), Vector3::zero);
    EXPECT_EQ(averager.Position(), Vector3(50, 0, 0));
}

} // namespace
} // namespace Vorn::PhysicsUtility
