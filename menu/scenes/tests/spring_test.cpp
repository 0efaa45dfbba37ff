// The menu's springs: the damped follow of one float and of an orientation, stepped per physics step.
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "menu/scenes/Spring.h"
#include "menu/scenes/SpringQuaternion.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

class SpringTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetFixedDeltaTime(0.02f); }
    void TearDown() override { Engine::Time::SetFixedDeltaTime(0.02f); }
};

// The wheel's tuning: the first swing overshoots by a third, at the 8th step, and the spring then comes
// to rest exactly on the target.
TEST_F(SpringTest, TheWheelsTuningPeaksNearAThirdOverAndRestsExactlyOnTheTarget) {
    Spring spring;
    spring.targetValue = 1.0f;
    float peak = 0.0f;
    int peakStep = 0;
    int restStep = 0;
    for (int step = 1; step <= 500 && restStep == 0; ++step) {
        spring.Update(360.0f, 12.0f);
        if (spring.value > peak) {
            peak = spring.value;
            peakStep = step;
        }
        if (spring.value == 1.0f && spring.velocity == 0.0f) {
            restStep = step;
        }
    }
    EXPECT_NEAR(peak, 1.33f, 0.01f);
    EXPECT_EQ(peakStep, 8);
    ASSERT_GT(restStep, 8);
    for (int step = 0; step < 10; ++step) {
        spring.Update(360.0f, 12.0f);
        EXPECT_EQ(spring.value, 1.0f);
        EXPECT_EQ(spring.velocity, 0.0f);
    }
}

TEST_F(SpringTest, ReadsTheFixedStepAtTheCall) {
    Spring a;
    Spring b;
    a.targetValue = b.targetValue = 1.0f;
    a.Update(100.0f, 0.0f);
    Engine::Time::SetFixedDeltaTime(0.01f);
    b.Update(100.0f, 0.0f);
    EXPECT_FLOAT_EQ(a.velocity, 2.0f);
    EXPECT_FLOAT_EQ(a.value, 0.04f);
    EXPECT_FLOAT_EQ(b.velocity, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 0.01f);
}

TEST_F(SpringTest, SnapsOnlyWhenValueAndVelocityAreBothNearRest) {
    struct Case {
        const char* name;
        float value;
        float velocity;
        bool snaps;
    };
    // Stiffness and damping 0 leave the velocity as it is, so only the snap rule acts.
    const Case cases[] = {
        {"both within", 1.00005f, 0.00005f, true},
        {"value off", 1.001f, 0.0f, false},
        {"velocity off", 1.0f, 0.001f, false},
        {"at rest", 1.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spring spring;
        spring.targetValue = 1.0f;
        spring.value = c.value;
        spring.velocity = c.velocity;
        spring.Update(0.0f, 0.0f);
        if (c.snaps) {
            EXPECT_EQ(spring.value, 1.0f);
            EXPECT_EQ(spring.velocity, 0.0f);
        } else {
            EXPECT_NE(spring.value == 1.0f && spring.velocity == 0.0f, true);
        }
    }
}

TEST_F(SpringTest, DampingOfOneOverTheStepRemovesThePreviousVelocity) {
    for (const float damping : {50.0f, 80.0f}) {
        Spring spring;
        spring.velocity = 3.0f;
        spring.Update(0.0f, damping);
        EXPECT_EQ(spring.velocity, 0.0f) << damping;
    }
}

TEST_F(SpringTest, AQuaternionTargetInTheOtherHemisphereFlipsTheValueFirst) {
    SpringQuaternion spring(360.0f, 12.0f);
    spring.SetValue({0.0f, 0.6f, 0.0f, 0.8f});
    spring.SetTargetValue({0.0f, -0.6f, 0.0f, -0.8f});
    spring.SetVelocity({0.0f, 0.0f, 0.0f, 0.0f});
    spring.Update();
    // Flipped onto the target itself, nothing is left to pull: the value rests on the target.
    const Engine::Quaternion value = spring.Value();
    EXPECT_FLOAT_EQ(value.y, -0.6f);
    EXPECT_FLOAT_EQ(value.w, -0.8f);

    // Slightly off the flipped target, it moves toward it and never swings through the long way.
    spring.SetValue({0.0f, 0.5f, 0.0f, 0.866f});
    for (int step = 0; step < 200; ++step) {
        spring.Update();
        ASSERT_GE(Engine::Quaternion::Dot(spring.Value(), spring.TargetValue()), 0.0f) << step;
    }
    EXPECT_FLOAT_EQ(spring.Value().y, -0.6f);
    EXPECT_FLOAT_EQ(spring.Value().w, -0.8f);
}

TEST_F(SpringTest, FlippingLeavesTheVelocitiesAsTheyAre) {
    SpringQuaternion spring(0.0f, 0.0f);
    spring.SetValue({0.0f, 0.0f, 0.0f, 1.0f});
    spring.SetTargetValue({0.0f, 0.0f, 0.0f, -1.0f});
    spring.SetVelocity({1.0f, 0.0f, 0.0f, 0.0f});
    spring.Update();
    EXPECT_FLOAT_EQ(spring.Velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(spring.Value().x, 0.02f);
    EXPECT_FLOAT_EQ(spring.Value().w, -1.0f);
}

TEST_F(SpringTest, AfterResetTheNextUpdateMovesNothing) {
    SpringQuaternion spring(360.0f, 12.0f);
    spring.SetTargetValue({0.0f, 1.0f, 0.0f, 0.0f});
    for (int step = 0; step < 5; ++step) {
        spring.Update();
    }
    const Engine::Quaternion rest(0.1f, 0.2f, 0.3f, 0.927f);
    spring.Reset(rest);
    spring.Update();
    EXPECT_EQ(spring.Value().x, rest.x);
    EXPECT_EQ(spring.Value().y, rest.y);
    EXPECT_EQ(spring.Value().z, rest.z);
    EXPECT_EQ(spring.Value().w, rest.w);
    const Engine::Vector4 v = spring.Velocity();
    EXPECT_EQ(v.x + v.y + v.z + v.w, 0.0f);
}

} // namespace
} // namespace Vorn::Game::Menu
