#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "foundation/core/CoroutineValue.h"
#include "foundation/core/CoroutineXExtended.h"
#include "foundation/core/Stopwatch.h"
#include "foundation/core/Yielders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using Engine::Application;
using ::testing::ElementsAre;

std::vector<std::string> steps;

Engine::Routine Ticks(std::string label, int count) {
    for (int i = 0; i < count; ++i) {
        steps.push_back(label + std::to_string(i));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine EndsAtOnce() {
    steps.push_back("once");
    co_return;
}

class RoutineHandleTest : public ::testing::Test {
protected:
    RoutineHandleTest() { steps.clear(); }
    Engine::Testing::EngineScope engine;
};

TEST_F(RoutineHandleTest, StartingASecondRoutineStopsTheFirstAndFinishesOnlyTheSecond) {
    CoroutineXExtended handle;
    int finished = 0;
    handle.OnFinished += [&finished] { ++finished; };
    handle.Start(Ticks("a", 5));
    Application::Step(0.01f);
    handle.Start(Ticks("b", 2));
    for (int i = 0; i < 5; ++i) {
        Application::Step(0.01f);
    }
    EXPECT_THAT(steps, ElementsAre("a0", "a1", "b0", "b1"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(handle.IsStarted());
}

TEST_F(RoutineHandleTest, StopReportsWhetherARoutineWasRunningAndNeverFinishes) {
    CoroutineXExtended handle;
    int finished = 0;
    handle.OnFinished += [&finished] { ++finished; };
    EXPECT_FALSE(handle.Stop());
    handle.Start(Ticks("a", 3));
    EXPECT_TRUE(handle.Stop());
    for (int i = 0; i < 4; ++i) {
        Application::Step(0.01f);
    }
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(steps, ElementsAre("a0"));
}

TEST_F(RoutineHandleTest, ARoutineEndingInItsFirstStepStaysStartedUntilTheWrapperResumes) {
    CoroutineX handle;
    handle.Start(EndsAtOnce());
    EXPECT_TRUE(handle.IsStarted());
    Application::Step(0.01f);
    EXPECT_FALSE(handle.IsStarted());
}

class Host : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Host")
};

TEST_F(RoutineHandleTest, HostDestroyedLeavesTheHandleStartedAndAThrowingFinishIsLogged) {
    Engine::Testing::LogCapture log;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    CoroutineX onHost(host);
    onHost.Start(Ticks("h", 5));
    Engine::Object::DestroyImmediate(host->gameObject());
    Application::Step(0.01f);
    EXPECT_TRUE(onHost.IsStarted());
    EXPECT_TRUE(onHost.Stop());

    CoroutineXExtended throwing;
    throwing.OnFinished += [] { throw std::runtime_error("finish failed"); };
    throwing.Start(EndsAtOnce());
    Application::Step(0.01f);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre("finish failed"));
}

TEST_F(RoutineHandleTest, YieldersShareOneWaitPerDurationAndKind) {
    EXPECT_EQ(&Yielders::WaitForSeconds(0.5f), &Yielders::WaitForSeconds(0.5f));
    EXPECT_NE(static_cast<const void*>(&Yielders::WaitForSeconds(0.5f)),
              static_cast<const void*>(&Yielders::WaitForSecondsRealtime(0.5f)));
    CoroutineValue<int> value;
    value.Value = 4;
    EXPECT_EQ(static_cast<int>(value), 4);
}

class StopwatchTest : public ::testing::Test {
protected:
    StopwatchTest() {
        Stopwatch::SetClock([this] { return now; });
    }
    ~StopwatchTest() override { Stopwatch::SetClock({}); }
    double now = 1000.0;
    Engine::Testing::LogCapture log;
};

TEST_F(StopwatchTest, EndAndPrintTexts) {
    EXPECT_EQ(Stopwatch::End("x"), -1.0);
    EXPECT_TRUE(log.Entries().empty());

    Stopwatch::Start("x");
    now += 2.5;
    EXPECT_EQ(Stopwatch::End("x", false), 2.5);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Stopwatch::Get("x"), nullptr);

    struct Case {
        std::string name;
        double elapsed;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"", 12.34567, "12.346 ms"},
        {"", 0.0004567, "0.000457 ms"},
        {"load", 3.0, "load : 3 ms"},
    };
    for (const auto& c : cases) {
        Stopwatch::Start(c.name);
        now += c.elapsed;
        Stopwatch::PrintMilliseconds(c.name);
        Stopwatch::Dispose(c.name);
    }
    EXPECT_THAT(log.Messages(Engine::LogType::Log), ElementsAre("12.346 ms", "0.000457 ms", "load : 3 ms"));
}

TEST_F(StopwatchTest, StoppedStopwatchResumesKeepingItsTime) {
    Stopwatch::Start("s");
    now += 1.0;
    Stopwatch::Stop("s");
    now += 10.0;
    Stopwatch::Start("s");
    now += 1.0;
    EXPECT_EQ(Stopwatch::Get("s")->ElapsedMilliseconds(), 2.0);
    Stopwatch::Reset("s");
    EXPECT_EQ(Stopwatch::Get("s")->ElapsedMilliseconds(), 0.0);
    int calls = 0;
    Stopwatch::Benchmark([&calls] { ++calls; }, 3, "bench");
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(log.Messages(Engine::LogType::Log), ElementsAre("bench : 0 ms"));
    Stopwatch::Dispose("s");
}

} // namespace
} // namespace SharedUtility
