#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/tests/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class FrameTest : public ::testing::Test {
protected:
    FrameTest() { Journal().clear(); }
    EngineScope engine;
};

TEST_F(FrameTest, FixedStepsRunInsideTheFrameWithItsFrameCount) {
    GameObject::Create("A")->AddComponent<Recorder>();
    Journal().clear();
    // 0.05 s frames with 0.02 s fixed steps: two steps, then three (0.1 s reached), then two.
    Application::Step(0.05f);
    Application::Step(0.05f);
    std::vector<std::string> fixed;
    for (const auto& line : Journal()) {
        if (line.find("FixedUpdate") != std::string::npos) {
            fixed.push_back(line);
        }
    }
    EXPECT_THAT(fixed, ElementsAre("A.FixedUpdate@1", "A.FixedUpdate@1", "A.FixedUpdate@2", "A.FixedUpdate@2",
                                   "A.FixedUpdate@2"));
}

class UnscaledClockReader : public Behaviour {
    ENGINE_TYPE("Tests.UnscaledClockReader")
public:
    std::vector<float> times;
    std::vector<float> deltas;
    std::vector<float> fixedTimes;

protected:
    void FixedUpdate() override {
        times.push_back(Time::unscaledTime());
        deltas.push_back(Time::unscaledDeltaTime());
        fixedTimes.push_back(Time::fixedUnscaledTime());
    }
};

TEST_F(FrameTest, UnscaledClocksInsideAFixedStepAreTheStepsOwn) {
    // 0.05 s frames, 0.02 s steps. At scale 1 the steps fall at 0.02, 0.04, 0.06...; at scale 0.5 each
    // frame adds 0.025 s of game time, one 0.02 s step lasts 0.04 s unscaled and falls at 0.04, 0.08.
    struct Case {
        float scale;
        std::vector<float> times;
        float delta;
    };
    const std::vector<Case> cases = {
        {1.0f, {0.02f, 0.04f, 0.06f, 0.08f, 0.10f}, 0.02f},
        {0.5f, {0.04f, 0.08f}, 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Application::Shutdown();
        Time::SetTimeScale(c.scale);
        auto* reader = GameObject::Create("Reader")->AddComponent<UnscaledClockReader>();
        Application::Step(0.05f);
        Application::Step(0.05f);
        ASSERT_EQ(reader->times.size(), c.times.size());
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_NEAR(reader->times[i], c.times[i], 1e-5f) << i;
            EXPECT_NEAR(reader->fixedTimes[i], c.times[i], 1e-5f) << i;
            EXPECT_NEAR(reader->deltas[i], c.delta, 1e-5f) << i;
        }
        EXPECT_NEAR(Time::unscaledTime(), 0.1f, 1e-6f) << "outside the step: the frame's clock";
        EXPECT_NEAR(Time::unscaledDeltaTime(), 0.05f, 1e-6f);
    }
    Time::SetTimeScale(1.0f);
}

class StepClockReader : public Behaviour {
    ENGINE_TYPE("Tests.StepClockReader")
public:
    struct Reading {
        std::int32_t frame;
        double gameTime;
        float unscaledTime;
    };
    std::vector<Reading> readings;

protected:
    void FixedUpdate() override {
        readings.push_back({Time::frameCount(), Time::timeAsDouble(), Time::unscaledTime()});
    }
};

TEST_F(FrameTest, UnscaledTimeInAFixedStepIsWhenGameTimeReachedTheStep) {
    // Game time runs evenly through a frame, so a step at game time f in a frame that took the clocks from
    // (t0, u0) to (t1, u1) began at unscaled u0 + (f - t0) (u1 - u0) / (t1 - t0), whatever came before:
    // slow motion, double speed, a pause, hitches (clamped to the maximum delta) and scale changes.
    struct Phase {
        float scale;
        float frame;
        int frames;
    };
    const Phase phases[] = {
        {1.0f, 0.02f, 20},         // normal
        {0.25f, 1.0f / 60.0f, 60}, // slow motion
        {2.0f, 0.03f, 30},         // double speed
        {0.0f, 1.0f / 30.0f, 150}, // a 5 s pause
        {1.0f, 0.02f, 10},         //
        {1.0f, 0.7f, 3},           // hitches, each clamped to a third of a second
        {0.8f, 0.05f, 5},          //
        {0.3f, 0.5f, 2},           // a hitch in slow motion
        {1.0f, 0.02f, 10},
    };
    auto* reader = GameObject::Create("Reader")->AddComponent<StepClockReader>();
    struct FrameClocks {
        double gameTime;
        double unscaledTime;
    };
    std::vector<FrameClocks> frames = {{0.0, 0.0}}; // by frame number
    double unscaled = 0.0;
    for (const Phase& phase : phases) {
        Time::SetTimeScale(phase.scale);
        for (int i = 0; i < phase.frames; ++i) {
            Application::Step(phase.frame);
            unscaled += phase.frame;
            ASSERT_EQ(static_cast<std::size_t>(Time::frameCount()), frames.size());
            ASSERT_NEAR(Time::unscaledTime(), unscaled, 1e-4);
            frames.push_back({Time::timeAsDouble(), unscaled});
        }
    }
    Time::SetTimeScale(1.0f);
    for (const auto& reading : reader->readings) {
        const std::size_t n = static_cast<std::size_t>(reading.frame);
        const FrameClocks& before = frames[n - 1];
        const FrameClocks& after = frames[n];
        const double expected = before.unscaledTime + (reading.gameTime - before.gameTime) *
                                                          (after.unscaledTime - before.unscaledTime) /
                                                          (after.gameTime - before.gameTime);
        EXPECT_NEAR(reading.unscaledTime, expected, 1e-4)
            << "frame " << n << ", game time " << reading.gameTime;
    }
    // At the end, frames of one step each: the last step began within the last frame, 5 s pause and all.
    ASSERT_FALSE(reader->readings.empty());
    const auto& last = reader->readings.back();
    EXPECT_EQ(last.frame, Time::frameCount());
    EXPECT_GE(last.unscaledTime, unscaled - 0.02 - 1e-4);
    EXPECT_LE(last.unscaledTime, unscaled + 1e-4);
}

TEST_F(FrameTest, FrameOrderOfHooksAndLoopPoints) {
    GameObject::Create("A")->AddComponent<Recorder>();
    auto note = [](const char* text) { return Action<>([text] { Journal().push_back(text); }); };
    const std::vector<std::pair<LoopPoint, Action<>>> points = {
        {LoopPoint::BeforeFixedUpdate, note("BeforeFixedUpdate")},
        {LoopPoint::PhysicsStep, note("PhysicsStep")},
        {LoopPoint::BeforeUpdate, note("BeforeUpdate")},
        {LoopPoint::AfterUpdate, note("AfterUpdate")},
        {LoopPoint::BeforeLateUpdate, note("BeforeLateUpdate")},
        {LoopPoint::Render, note("Render")},
        {LoopPoint::EndOfFrame, note("EndOfFrame")},
    };
    for (const auto& [point, callback] : points) {
        PlayerLoop::Add(point, callback);
    }
    Journal().clear();
    Application::Step(0.02f);
    for (const auto& [point, callback] : points) {
        PlayerLoop::Remove(point, callback);
    }
    EXPECT_THAT(Journal(), ElementsAre("A.Start", "BeforeFixedUpdate", "A.FixedUpdate@1", "PhysicsStep",
                                       "BeforeUpdate", "A.Update", "AfterUpdate", "BeforeLateUpdate",
                                       "A.LateUpdate", "Render", "EndOfFrame"));
}

TEST_F(FrameTest, FramesOfTheStepLengthRunOneFixedStepEach) {
    for (const float delta : {0.02f, 0.01f, 1.0f / 60.0f}) {
        SCOPED_TRACE(delta);
        Application::Shutdown();
        int steps = 0;
        Action<> count = [&steps] { ++steps; };
        PlayerLoop::Add(LoopPoint::PhysicsStep, count);
        const int frames = static_cast<int>(std::lround(20.0 / delta));
        for (int i = 0; i < frames; ++i) {
            Application::Step(delta);
        }
        PlayerLoop::Remove(LoopPoint::PhysicsStep, count);
        EXPECT_EQ(steps, 1000); // 20 s of 0.02 s steps, whatever the frame length
    }
}

TEST_F(FrameTest, TimeScaleZeroStopsOnlyScaledClocks) {
    Application::Step(0.1f);
    Time::SetTimeScale(0.0f);
    Application::Step(0.1f);
    Application::Step(0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.3f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.1f);
}

TEST_F(FrameTest, LongFramesAreClampedForGameTime) {
    Application::Step(2.0f);
    EXPECT_NEAR(Time::time(), 1.0f / 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
}

TEST_F(FrameTest, UtcClockIsInjectable) {
    Time::SetUtcClock([] { return std::int64_t{1700000000000}; });
    EXPECT_EQ(Time::UtcNowMilliseconds(), 1700000000000);
    Time::SetUtcClock({});
    EXPECT_GT(Time::UtcNowMilliseconds(), 1700000000000);
}

TEST_F(FrameTest, BatchModeComesFromTheCommandLineOrAMissingDevice) {
    EXPECT_FALSE(Application::isBatchMode());
    Application::SetCommandLine({"vorn-server", "-batchmode"});
    EXPECT_TRUE(Application::isBatchMode());
    Application::SetCommandLine({"vorn-client", "--no-window"});
    EXPECT_FALSE(Application::isBatchMode());
    Application::SetGraphicsDeviceAvailable(false);
    EXPECT_TRUE(Application::isBatchMode());
}

class Lifecycle : public Behaviour {
    ENGINE_TYPE("Tests.Lifecycle")
protected:
    void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Journal().push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Journal().push_back("quit"); }
};

TEST_F(FrameTest, ShutdownAnnouncesItselfBeforeObjectsGo) {
    GameObject::Create("A")->AddComponent<Recorder>();
    Journal().clear();
    Action<> note = [] { Journal().push_back("shutting down"); };
    Application::shuttingDown() += note;
    Application::Shutdown();
    Application::shuttingDown() -= note;
    EXPECT_THAT(Journal(), ElementsAre("shutting down", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(FrameTest, ShutdownInsideAFrameIsRefused) {
    LogCapture log;
    GameObject::Create("A")->AddComponent<Recorder>()->onUpdate = [](Recorder&) { Application::Shutdown(); };
    Application::Step(0.01f);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Application::Shutdown cannot run inside a frame"));
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(FrameTest, PauseFocusAndQuitReachStartedBehaviours) {
    GameObject::Create("A")->AddComponent<Lifecycle>();
    Application::Step(0.01f);
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(false);
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_THAT(Journal(), ElementsAre("pause", "resume", "blur", "quit"));
}

// Headless there is no browser: addresses are kept in order for the run and forgotten at the next reset.
TEST_F(FrameTest, OpenedAddressesAreRecordedUntilTheEngineResets) {
    Application::OpenURL("https://example.org/a");
    Application::OpenURL("https://example.org/b");
    EXPECT_THAT(Application::openedURLs(), ElementsAre("https://example.org/a", "https://example.org/b"));
    Application::Shutdown();
    EXPECT_TRUE(Application::openedURLs().empty());
}

// The clipboard and the system language are in memory when headless; a reset brings back the defaults.
TEST_F(FrameTest, ClipboardAndSystemLanguageAreSettableUntilTheEngineResets) {
    EXPECT_EQ(Application::clipboard(), "");
    EXPECT_EQ(Application::systemLanguage(), "Unknown");
    Application::SetClipboard("abc123");
    Application::SetSystemLanguage("German");
    EXPECT_EQ(Application::clipboard(), "abc123");
    EXPECT_EQ(Application::systemLanguage(), "German");
    Application::Shutdown();
    EXPECT_EQ(Application::clipboard(), "");
    EXPECT_EQ(Application::systemLanguage(), "Unknown");
}

} // namespace
} // namespace Engine::Testing
