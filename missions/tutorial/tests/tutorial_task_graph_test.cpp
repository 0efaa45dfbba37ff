// The task graph: which tasks begin by themselves, what a second Begin or a stray Finish does, the order of
// a finish (next tasks, callbacks, step, end), routine tasks' started state, and how the tutorial ends.

#include "TutorialWorld.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "missions/tutorial/CoroutineTutorialTask.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialTask.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Tutorial {
namespace {

/// A routine task that finishes after a given number of frames (never when negative).
class FramesTask : public CoroutineTutorialTask {
    ENGINE_TYPE("Tests.FramesTask")
public:
    // Read when the routine runs, so a test must set it before Begin.
    int frames = 1;
    // Counts how often the routine's body was entered, which tells a restarted routine from one
    // that kept running.
    int routines = 0;

protected:
    // With frames at 0 nothing is awaited, so Finish is reached in the routine's first run. A
    // negative count never gets to Finish, and the task then ends only when somebody else finishes
    // it.
    Engine::Routine Coroutine() override {
        ++routines;
        if (frames < 0) {
            while (true) {
                co_await Engine::NextFrame{};
            }
        }
        for (int i = 0; i < frames; ++i) {
            co_await Engine::NextFrame{};
        }
        Finish();
    }
};

class TaskGraphTest : public Testing::TutorialWorld {
protected:
    // Builds a task on an inactive object and activates it last, so that anything the task does on
    // waking already sees its start condition. The two callbacks write into the fixture's event
    // list, which lets a test compare the whole order of a run at once.
    template <class T = TutorialTask>
    T* Task(const std::string& name, WhenToStart when = WhenToStart::Manual) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* task = object->AddComponent<T>();
        task->whenToStart = when;
        // The name is captured by value, since the callback runs long after this call has
        // returned.
        task->onStart.Add([this, name] { events.push_back(name + " begins"); });
        task->onFinished.Add([this, name] { events.push_back(name + " finished"); });
        object->SetActive(true);
        return task;
    }
    // Raises the status event directly, without a match running. The old status is passed as
    // Preparation whatever the new one is.
    static void Status(MatchStatus status) {
        SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnMatchStatusChange, MatchStatus::Preparation,
                                         status);
    }
};

TEST_F(TaskGraphTest, OnlyTheActiveStatusBeginsOnlyTasksThatAskForIt) {
    struct Case {
        WhenToStart when;
        MatchStatus status;
        bool begins;
    };
    // Both conditions are needed: a manual task ignores Active, and a task waiting for Active
    // ignores the other statuses.
    const Case cases[] = {
        {WhenToStart::Manual, MatchStatus::Active, false},
        {WhenToStart::OnMatchStatusActive, MatchStatus::Active, true},
        {WhenToStart::OnMatchStatusActive, MatchStatus::Preparation, false},
        {WhenToStart::OnMatchStatusActive, MatchStatus::Finished, false},
    };
    for (const Case& c : cases) {
        TutorialTask* task = Task("task", c.when);
        Status(c.status);
        EXPECT_EQ(task->IsStarted(), c.begins)
            << static_cast<int>(c.when) << " at " << static_cast<int>(c.status);
        // Each round's task is removed so that the next round's status event reaches only the task
        // under test.
        Engine::Object::DestroyImmediate(task->gameObject());
    }
    // A destroyed task heard nothing more.
    Status(MatchStatus::Active);
}

TEST_F(TaskGraphTest, ASecondBeginAndAStrayFinishDoNothing) {
    TutorialTask* task = Task("a");
    TutorialTask* next = Task("b");
    task->nextTasks = {next};
    task->logAnalyticsStepIndex = 2;

    // Finish on a task that isn't running must leave no trace: no callback, no step and no start
    // of the next task.
    task->Finish();
    EXPECT_TRUE(events.empty()) << "a task that never ran finished";
    task->Begin();
    task->Begin();
    EXPECT_EQ(events, std::vector<std::string>{"a begins"});
    task->Finish();
    task->Finish();
    // Two Begins and two Finishes leave one entry each. The next task begins before this one's
    // finished callbacks run, and the analytics step comes after both.
    EXPECT_EQ(events, (std::vector<std::string>{"a begins", "b begins", "a finished", "step 2"}));
    // A finished task may run again.
    task->Begin();
    EXPECT_TRUE(task->IsStarted());
}

TEST_F(TaskGraphTest, FinishingBeginsTheNextTasksThenReportsItsStepThenEndsTheTutorial) {
    struct Case {
        std::int32_t step;
        std::vector<std::string> expected;
    };
    // Only a positive index reports a step; 0 and -1 both mean none. The tutorial's own "finished"
    // comes last in each case. No frame is stepped here, so the manager's "started" event, which
    // the skip tests see after a Step, is absent.
    const Case cases[] = {
        {0, {"a begins", "b begins", "c begins", "a finished", "finished"}},
        {-1, {"a begins", "b begins", "c begins", "a finished", "finished"}},
        {3, {"a begins", "b begins", "c begins", "a finished", "step 3", "finished"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // The finished flag lives in the player prefs. Left over from the previous round, it would
        // satisfy the check below without this round having set it.
        Engine::PlayerPrefs::DeleteAll();
        TutorialTask* first = Task("a");
        TutorialTask* second = Task("b");
        TutorialTask* cTask = Task("c");
        first->nextTasks = {second, cTask};
        first->logAnalyticsStepIndex = c.step;
        first->endTutorialWhenFinished = true;
        Engine::GameObject::Create("tutorial")->AddComponent<TutorialManager>();
        first->Begin();
        first->Finish();
        EXPECT_EQ(events, c.expected) << "step " << c.step;
        EXPECT_TRUE(TutorialManager::IsTutorialFinished().Value());
        // Ending the tutorial doesn't finish the tasks that were just begun; they stay started.
        EXPECT_TRUE(second->IsStarted());
        EXPECT_TRUE(cTask->IsStarted());
        for (auto* each : {first, second, cTask}) {
            Engine::Object::DestroyImmediate(each->gameObject());
        }
        // The manager is reached through its static instance, so the old one has to go before the
        // next round adds its own.
        Engine::Object::DestroyImmediate(TutorialManager::Inst()->gameObject());
    }
}

TEST_F(TaskGraphTest, AFailingCallbackIsLoggedAndTheTaskGoesOn) {
    // Created before Begin so that it catches the exception logged while the start callbacks run.
    Engine::Testing::LogCapture log;
    TutorialTask* task = Task("a");
    TutorialTask* next = Task("b");
    task->nextTasks = {next};
    // The throw must not escape Begin, undo the started state or keep the later finish from going
    // through its whole chain.
    task->onStart.Add([] { throw std::runtime_error("designer callback"); });
    task->logAnalyticsStepIndex = 1;
    task->Begin();
    EXPECT_TRUE(task->IsStarted());
    task->Finish();
    EXPECT_TRUE(next->IsStarted());
    // The step is the last thing a finish reports when it doesn't end the tutorial, so finding it
    // at the end shows that nothing was cut off.
    EXPECT_EQ(events.back(), "step 1");
    EXPECT_FALSE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(TaskGraphTest, ARoutineTaskIsStartedExactlyWhileItHoldsItsRoutine) {
    struct Case {
        int frames;
        int framesStarted;
    };
    // 0: finishes inside its first step, before Begin returns.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        events.clear();
        auto* task = Task<FramesTask>("r");
        TutorialTask* next = Task("n");
        task->frames = c.frames;
        task->nextTasks = {next};
        task->Begin();
        // The second Begin is made only while the routine is running. With 0 frames the task has
        // already finished, and a finished task may run again, so Begin would rightly start a
        // second routine and break the count below.
        if (c.frames > 0) {
            task->Begin();
        }
        int started = 0;
        // Counts the frames the task stays started: 0, 1 or 3, the same as its number of awaits.
        // The limit of 10 turns a task that never ends into a failed comparison instead of a hang.
        while (task->IsStarted() && started < 10) {
            Step();
            ++started;
        }
        EXPECT_EQ(started, c.framesStarted) << c.frames;
        EXPECT_EQ(task->routines, 1) << "a second Begin started another routine";
        EXPECT_TRUE(next->IsStarted());
        // Finishing from inside the routine gives the same order as finishing from outside: the
        // next task begins before the finished callbacks.
        EXPECT_EQ(events, (std::vector<std::string>{"r begins", "n begins", "r finished"}));
        Engine::Object::DestroyImmediate(task->gameObject());
        Engine::Object::DestroyImmediate(next->gameObject());
    }
}

TEST_F(TaskGraphTest, FinishStopsARunningRoutineAndTheBaseRoutineNeverFinishesItself) {
    auto* looping = Task<FramesTask>("loop");
    // This routine has no end of its own, so only the outside Finish below can clear the started
    // state.
    looping->frames = -1;
    looping->Begin();
    StepFor(0.5f);
    EXPECT_TRUE(looping->IsStarted());
    looping->Finish();
    EXPECT_FALSE(looping->IsStarted());
    // The unmodified base class is run here: its routine must leave the task open, because ending
    // it is up to the derived routine or an outside Finish.
    auto* base = Task<CoroutineTutorialTask>("base");
    base->Begin();
    StepFor(0.5f);
    EXPECT_TRUE(base->IsStarted()) << "the base routine ended the task";
    // Begun again after a finish, the routine starts over.
    looping->Begin();
    EXPECT_EQ(looping->routines, 2);
}

TEST_F(TaskGraphTest, SkippingAndFinishingStoreTheFlagAndRaiseOnlyTheirEvent) {
    for (const bool skipped : {true, false}) {
        events.clear();
        Engine::PlayerPrefs::DeleteAll();
        // Starts from slow motion, so the check for normal speed proves that Finish reset it.
        Engine::Time::SetTimeScale(0.03f);
        Engine::Testing::LogCapture log;
        auto* manager = Engine::GameObject::Create("tutorial")->AddComponent<TutorialManager>();
        // Guards the later checks: with the flag already set they would pass whatever Finish did.
        ASSERT_FALSE(TutorialManager::IsTutorialFinished().Value());
        manager->Finish(skipped);
        EXPECT_EQ(events, std::vector<std::string>{skipped ? "skipped" : "finished"});
        // Reads the stored prefs again, so a flag that was only held in memory and not yet written
        // would be lost here.
        Engine::PlayerPrefs::Reload();
        EXPECT_TRUE(TutorialManager::IsTutorialFinished().Value()) << "not saved at once";
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "slow motion carried into the menu";
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial

#include "match/modes/practice/PracticeModeManager.h"

namespace Vorn::Gameplay::Tutorial {
namespace {

class TutorialStartTest : public Testing::TutorialWorld {
protected:
    // The choices are set while the object is inactive, so the manager wakes with them in place.
    // The tests check the mode right after this call without stepping a frame, so the hand-over
    // has to happen during the activation.
    static TutorialManager* Manager(bool overrideHero, bool overrideSkins) {
        Engine::GameObject* object = Engine::GameObject::Create("tutorial");
        object->SetActive(false);
        auto* manager = object->AddComponent<TutorialManager>();
        manager->overrideHero = overrideHero;
        manager->selectedHero = "h_shark";
        manager->overrideSkins = overrideSkins;
        manager->selectedSkins = {"skin_tutorial"};
        manager->spawnAiSuper = true;
        object->SetActive(true);
        return manager;
    }
};

TEST_F(TutorialStartTest, ThePracticeModeGetsTheTutorialsChoicesAndGoesStraightToActive) {
    // The status is the authority's: the mode is spawned on the phone's server.
    Listen();
    Engine::GameObject* practiceTemplate = Template<PracticeModeManager>("practice");
    // override is a keyword only in certain places, such as after a member function's declarator,
    // so it is a legal variable name here.
    for (const bool override : {true, false}) {
        auto* practice = Spawn<PracticeModeManager>(practiceTemplate);
        // The mode starts with choices of its own. They must survive when the manager's override
        // flags are off: h_alien and skin_own stay, while with the flags on h_shark and
        // skin_tutorial replace them.
        practice->overrideHero = Lumio::Shared::Models::InventoryHero("h_alien");
        practice->overrideSkins = std::vector<std::string>{"skin_own"};
        TutorialManager* manager = Manager(override, override);
        // The superpower settings don't depend on the override flags: the player's is off in both
        // rounds, and the AI's follows spawnAiSuper.
        EXPECT_FALSE(practice->spawnPlayerSuperpower);
        EXPECT_TRUE(practice->spawnAISuperpower);
        // Must stop the test when empty, since the next line dereferences the optional.
        ASSERT_TRUE(practice->overrideHero.has_value());
        EXPECT_EQ(practice->overrideHero->id, override ? "h_shark" : "h_alien");
        EXPECT_EQ(practice->overrideSkins,
                  std::optional<std::vector<std::string>>({override ? "skin_tutorial" : "skin_own"}));
        EXPECT_EQ(practice->GetMatchStatus(), MatchStatus::Active);
        Engine::Object::DestroyImmediate(manager->gameObject());
        Engine::Object::DestroyImmediate(practice->gameObject());
    }
}

TEST_F(TutorialStartTest, AnotherModeIsLeftAlone) {
    Listen();
    auto* other = Spawn<ModeManagerBase>(Template<ModeManagerBase>("other"));
    // Both overrides are on, yet a mode that isn't a PracticeModeManager must not be pushed to
    // Active.
    Manager(true, true);
    EXPECT_NE(other->GetMatchStatus(), MatchStatus::Active);
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
