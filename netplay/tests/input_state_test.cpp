/*
 * Drives the input record through real engine frames and checks when its buttons report edges, how
 * long a state has lasted, and when a timed press lets go. The fixture's step moves the engine
 * clock and then refreshes the record, while the tests write between steps. Whether two writes
 * share a frame decides most results: only the first write of a frame retakes the previous state.
 */
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "netplay/InputState.h"

#include <gtest/gtest.h>

namespace Vorn::Networking::Input {
namespace {

class InputStateTest : public ::testing::Test {
protected:
    /// One engine frame, then the hero's advance of the record.
    void Frame(float delta = 0.1f) {
        // The clock has to move first: Update compares release times with the time of the frame it
        // runs in.
        Engine::Application::Step(delta);
        input.Update();
    }

    // Declared before the record, so the engine is up before the record is built and goes down
    // after it.
    Engine::Testing::EngineScope engine;
    InputState input;
};

TEST_F(InputStateTest, ANewRecordIsAtRest) {
    EXPECT_EQ(input.Frame, 0);
    EXPECT_EQ(input.move, Engine::Vector2());
    EXPECT_EQ(input.aim, Engine::Vector3());
    for (const DigitalState* button :
         {&input.Jump, &input.Dive, &input.Lift, &input.Hit, &input.Super, &input.Aim}) {
        EXPECT_FALSE(button->State());
        EXPECT_FALSE(button->JustDown());
        EXPECT_FALSE(button->JustUp());
        EXPECT_EQ(button->releaseTimestamp(), DigitalState::NoRelease);
    }
}

TEST_F(InputStateTest, AnEdgeLastsThroughTheNextFrameAndEndsAtTheRefreshAfter) {
    while (input.Frame < 4) {
        Frame();
    }
    // This write fixes the state at up in frame 4, so the press in frame 5 has an up state to
    // differ from.
    input.Jump.Set(false);
    Frame();
    ASSERT_EQ(input.Frame, 5);
    input.Jump.Set(true);
    EXPECT_TRUE(input.Jump.JustDown());
    Frame();
    EXPECT_TRUE(input.Jump.JustDown()) << "frame 6";
    Frame();
    EXPECT_FALSE(input.Jump.JustDown()) << "frame 7";
    EXPECT_TRUE(input.Jump.State());
}

TEST_F(InputStateTest, AWriteInTheNextFrameRetakesThePreviousState) {
    Frame();
    input.Hit.Set(true);
    Frame();
    // Without this write the edge would still show here. The new frame's first write takes the
    // current state, down, as the previous one, and down after down is no edge.
    input.Hit.Set(true);
    EXPECT_FALSE(input.Hit.JustDown());
    EXPECT_TRUE(input.Hit.State());
}

TEST_F(InputStateTest, DownAndUpInOneFrameShowNoEdge) {
    Frame();
    input.Dive.Set(true);
    // The previous state was taken at the first write and stays up, so it equals the final state.
    input.Dive.Set(false);
    EXPECT_FALSE(input.Dive.JustDown());
    EXPECT_FALSE(input.Dive.JustUp());
}

TEST_F(InputStateTest, TwoSetsInAFrameChangeTheTimeOnce) {
    Frame();
    input.Lift.Set(true);
    Frame(0.25f);
    input.Lift.Set(false);
    const float changedAt = Engine::Time::time();
    // Must not shift the times. The press came 0.25 + 0.3 = 0.55 seconds before the check; if this
    // call counted as a change, the previous update would read 0.3.
    input.Lift.Set(false);
    Frame(0.3f);
    EXPECT_FLOAT_EQ(input.Lift.TimeSinceStateUpdate(), Engine::Time::time() - changedAt);
    EXPECT_NEAR(input.Lift.TimeSincePrevStateUpdate(), 0.55f, 1e-5f);
}

TEST_F(InputStateTest, ATimedPressReleasesAtTheFirstRefreshAfterItsTime) {
    Frame();
    const float start = Engine::Time::unscaledTime();
    input.Super.Press(0.5f);
    EXPECT_FLOAT_EQ(input.Super.releaseTimestamp(), start + 0.5f);
    // Steps only while the next frame would not pass the release time. Landing exactly on it still
    // counts as held, so the Frame after the loop is the first one beyond it.
    while (Engine::Time::unscaledTime() + 0.1f <= start + 0.5f) {
        Frame();
        ASSERT_TRUE(input.Super.State());
    }
    Frame();
    EXPECT_FALSE(input.Super.State());
    EXPECT_TRUE(input.Super.JustUp());
    EXPECT_EQ(input.Super.releaseTimestamp(), DigitalState::NoRelease);
}

TEST_F(InputStateTest, PressOnAHeldButtonOnlyMovesTheReleaseTime) {
    Frame();
    input.Aim.Set(true);
    const float since = input.Aim.TimeSinceStateUpdate();
    input.Aim.Press(2.0f);
    EXPECT_TRUE(input.Aim.State());
    EXPECT_FLOAT_EQ(input.Aim.TimeSinceStateUpdate(), since);
    EXPECT_FLOAT_EQ(input.Aim.releaseTimestamp(), Engine::Time::unscaledTime() + 2.0f);
}

TEST_F(InputStateTest, SlowMotionDoesNotLengthenATimedPress) {
    Frame();
    Engine::Time::SetTimeScale(0.1f);
    input.Jump.Press(0.5f);
    // Six frames are 0.6 unscaled seconds, past the 0.5 asked for, but only 0.06 scaled ones. A
    // release on scaled time would leave the button down.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_FALSE(input.Jump.State());
}

TEST_F(InputStateTest, ResetInputClearsEdgesButKeepsTheFrameOfTheLastWrite) {
    Frame();
    input.move = {0.5f, 0.5f};
    input.aim = {1, 0, 0};
    input.Jump.Set(true);
    input.Hit.Press(3.0f);
    input.ResetInput();
    EXPECT_FALSE(input.Jump.State());
    EXPECT_FALSE(input.Jump.JustDown());
    EXPECT_EQ(input.Hit.releaseTimestamp(), DigitalState::NoRelease);
    EXPECT_EQ(input.move, Engine::Vector2());
    EXPECT_EQ(input.aim, Engine::Vector3());
    // Same frame as the last write: the previous state is not retaken, so this reads as an edge.
    input.Jump.Set(true);
    EXPECT_TRUE(input.Jump.JustDown());
    EXPECT_EQ(input.Jump.currentFrame(), input.Frame);
}

} // namespace
} // namespace Vorn::Networking::Input
