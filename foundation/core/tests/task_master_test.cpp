#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/core/TaskMaster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace SharedUtility {
namespace {

using Engine::Application;
using ::testing::ElementsAre;

class TaskMasterTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
    std::vector<std::string> runs;

    Engine::Action<> Note(std::string label) {
        return [this, label] { runs.push_back(label + "@" + std::to_string(Engine::Time::frameCount())); };
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Application::Step(delta);
        }
    }
};

TEST_F(TaskMasterTest, SameIdReplacesTheEarlierTask) {
    TaskMaster::AddDelayed(Note("a"), 1.0f, 42);
    TaskMaster::AddDelayed(Note("b"), 2.0f, 42);
    Frames(25);
    EXPECT_THAT(runs, ElementsAre("b@20"));
}

TEST_F(TaskMasterTest, FrameTasksWithoutIdRunNextFrameAndAreRemovedTogether) {
    TaskMaster::AddFrameDelayed(Note("x"));
    TaskMaster::AddFrameDelayed(Note("y"));
    Frames(1);
    // Later-added tasks run first within a pass.
    EXPECT_THAT(runs, ElementsAre("y@1", "x@1"));

    runs.clear();
    TaskMaster::AddFrameDelayed(Note("x"));
    TaskMaster::AddFrameDelayed(Note("y"));
    TaskMaster::Inst()->Actions.Remove(NoTaskId);
    Frames(2);
    EXPECT_TRUE(runs.empty());
}

TEST_F(TaskMasterTest, RepeatingTasksRespectTheirCountAndInitialDelay) {
    struct Case {
        const char* title;
        float rate;
        int max;
        float initialDelay;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"three runs 0.5 s apart", 0.5f, 3, 0.0f, {"r@1", "r@6", "r@11"}},
        {"no runs for a maximum of 0", 0.5f, 0, 0.0f, {}},
        {"first run after the initial delay", 10.0f, 2, 10.0f, {"r@100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Application::Shutdown();
        runs.clear();
        TaskMaster::Inst()->Actions.AddRepeating(Note("r"), c.rate, c.max, c.initialDelay);
        Frames(120);
        EXPECT_EQ(runs, c.expected);
        EXPECT_TRUE(TaskMaster::Inst()->Actions.Tasks.size() == (c.max == 2 ? 1u : 0u));
    }
}

TEST_F(TaskMasterTest, ThrowingTaskIsLoggedAndARepeatingOneGoesOn) {
    Engine::Testing::LogCapture log;
    int calls = 0;
    TaskMaster::Inst()->Actions.AddRepeating(
        [&calls] {
            ++calls;
            throw std::runtime_error("task failed");
        },
        0.0f);
    Frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 3u);
}

TEST_F(TaskMasterTest, ATaskMayRemoveOthersOrEverythingDuringThePass) {
    auto& actions = TaskMaster::Inst()->Actions;
    actions.AddFrameDelayed(Note("first"), 1, 1);
    actions.AddFrameDelayed(Note("second"), 1, 2);
    actions.AddFrameDelayed([&actions] { actions.RemoveAll(); }, 1, 3);
    actions.AddFrameDelayed(
        [&actions] {
            actions.Remove(1);
            actions.Remove(2);
        },
        1, 4);
    Frames(2);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(actions.Tasks.empty());
}

TEST_F(TaskMasterTest, RemoveByActionIdentity) {
    auto& actions = TaskMaster::Inst()->Actions;
    const auto action = Note("kept");
    const auto other = Note("removed");
    actions.AddDelayed(other, 0.1f);
    actions.AddRepeating(other, 0.1f);
    actions.AddDelayed(action, 0.1f);
    EXPECT_EQ(actions.Remove(other), 0);
    Frames(2);
    EXPECT_THAT(runs, ElementsAre("kept@1"));
}

TEST_F(TaskMasterTest, TimeScaleZeroHoldsTimedTasksButNotFrameTasks) {
    TaskMaster::AddDelayed(Note("timed"), 0.05f);
    TaskMaster::AddFrameDelayed(Note("frame"), 2);
    Engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_THAT(runs, ElementsAre("frame@2"));
    Engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_THAT(runs, ElementsAre("frame@2", "timed@6"));
}

TEST_F(TaskMasterTest, ASceneLoadDropsPendingTasksAndTheNextAddMakesAFreshScheduler) {
    Engine::SceneManager::AddToBuild("Level", [](Engine::Scene) {});
    TaskMaster::AddDelayed(Note("lost"), 0.5f);
    EXPECT_TRUE(TaskMaster::HasInstance());
    Engine::SceneManager::LoadScene("Level");
    EXPECT_FALSE(TaskMaster::HasInstance());
    Frames(10);
    EXPECT_TRUE(runs.empty());
    TaskMaster::AddDelayed(Note("kept"), 0.0f);
    EXPECT_EQ(TaskMaster::Inst()->gameObject()->name(), "Tasks");
    Frames(1);
    EXPECT_THAT(runs, ElementsAre("kept@11"));
}

TEST_F(TaskMasterTest, UniqueIdsAreInRangeAndUnused) {
    auto& actions = TaskMaster::Inst()->Actions;
    for (int i = 0; i < 100; ++i) {
        const auto id = actions.AddDelayed(Note("t"), 100.0f);
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 2147483646);
    }
    std::set<std::int32_t> ids;
    for (const auto& task : actions.Tasks) {
        ids.insert(task->Id);
    }
    EXPECT_EQ(ids.size(), 100u);
}

// A UI task drawing an id on a hosting phone must not move the match's seeded draws, and a scheduler
// made again after a scene load must not hand out the ids its predecessor gave to callers still holding them.
TEST_F(TaskMasterTest, UniqueIdsLeaveTheGameStreamAloneAndDifferAcrossSchedulers) {
    Engine::SceneManager::AddToBuild("Level", [](Engine::Scene) {});
    Engine::Random::InitState(7);
    const Engine::Random::State game = Engine::Random::GetState();
    std::set<std::int32_t> first;
    for (int i = 0; i < 3; ++i) {
        first.insert(TaskMaster::AddDelayed(Note("t"), 100.0f));
    }
    EXPECT_EQ(Engine::Random::GetState(), game);

    Engine::SceneManager::LoadScene("Level");
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(first.contains(TaskMaster::AddDelayed(Note("t"), 100.0f)));
    }
    EXPECT_EQ(Engine::Random::GetState(), game);
}

class Counter : public ITaskListener {
public:
    int calls = 0;
    void TaskInvoke() override { ++calls; }
};

TEST_F(TaskMasterTest, ListenerTasksRunAfterActionTasks) {
    Counter counter;
    int actionCallsSeenByListener = -1;
    int actionCalls = 0;
    TaskMaster::Inst()->Listeners.AddFrameDelayed(&counter);
    TaskMaster::AddFrameDelayed([&] { ++actionCalls; });
    struct Probe : ITaskListener {
        int* seen;
        int* source;
        void TaskInvoke() override { *seen = *source; }
    } probe;
    probe.seen = &actionCallsSeenByListener;
    probe.source = &actionCalls;
    TaskMaster::Inst()->Listeners.AddFrameDelayed(&probe);
    Frames(1);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(actionCallsSeenByListener, 1);
}

} // namespace
} // namespace SharedUtility
