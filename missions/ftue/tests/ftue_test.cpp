/*
 * Exercises two halves of the tutorial code against a running engine. The overlay tests drive a
 * UITutorialManager through Play, button presses and single frames, then read back the current
 * scenario, queue, highlight circle and visibility. The step tests drive an FTUEManager over
 * scripted steps and compare three traces: the stored step number, the finish events and a shared
 * call log. That stored number, the menu's ready flag and the finish event live outside the
 * fixtures, so the step fixture resets them around each test.
 */
#include "bots/difficulty/FTUEProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/tests/UITestSupport.h"
#include "foundation/core/GameEvents.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/UITutorialManager.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIElement.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::FTUE {
namespace {

using Engine::UI::RectTransform;

// ---- the overlay ----

class OverlayTest : public Engine::UI::Testing::UITest {
protected:
    // Builds a layer with one full-size circle that carries both the button taps go to and the
    // overlay element. The target sits off centre at (300, -200), so a highlight that never moved
    // would not pass for one that reached it.
    OverlayTest() {
        RectTransform* root = MakeCanvas()->rectTransform();
        layer = MakeRect(root, "highlight", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
        RectTransform* circle = MakeRect(layer, "circle", {0, 0}, {1, 1});
        button = circle->gameObject()->AddComponent<UI::UIButton>();
        overlay = circle->gameObject()->AddComponent<UI::UIAutonomeElement>();
        overlay->Hide(); // the scene keeps the overlay hidden until a scenario plays
        auto* object = Engine::GameObject::Create("tutorial");
        // Kept inactive until tutorialLayer is assigned, so the manager is never active without
        // its layer.
        object->SetActive(false);
        manager = object->AddComponent<UITutorialManager>();
        manager->tutorialLayer = layer;
        object->SetActive(true);
        target = MakeRect(root, "play", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, -200}, {80, 80});
    }

    static void Frame() { Engine::Application::Step(1.0f / 60.0f); }

    // Steps are default-constructed, so a test fills in just the fields it cares about. Play
    // receives a pointer to the scenario, which is why tests hold the result in a local instead of
    // passing a temporary.
    static TutorialScenario Scenario(const char* id, int steps, float delay = 0.0f) {
        TutorialScenario scenario(id);
        scenario.delay = delay;
        scenario.steps.resize(static_cast<std::size_t>(steps));
        return scenario;
    }

    void Tap() { button->Press(); }

    RectTransform* layer = nullptr;
    RectTransform* target = nullptr;
    UI::UIButton* button = nullptr;
    UI::UIAutonomeElement* overlay = nullptr;
    UITutorialManager* manager = nullptr;
};

// Both scenarios are separate objects in each row, so the rows with the id "a" twice show that a
// duplicate is recognised by id, not by address.
TEST_F(OverlayTest, PlayRefusesByItsFlags) {
    struct Case {
        const char* name;
        const char* secondId;
        bool allowScheduling;
        bool allowDuplicates;
        bool accepted;
        std::size_t queued;
    };
    const Case cases[] = {
        {"no scheduling while another plays", "b", false, true, false, 0},
        {"scheduling queues another id", "b", true, false, true, 1},
        {"duplicate refused", "a", true, false, false, 0},
        {"duplicate allowed", "a", true, true, true, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The row that expects an empty queue after a refused duplicate follows one that left an
        // entry waiting, so nothing may carry over between rows.
        manager->Stop();
        TutorialScenario first = Scenario("a", 1);
        TutorialScenario second = Scenario(row.secondId, 1);
        ASSERT_TRUE(manager->Play(&first, false, false));
        Frame();
        EXPECT_TRUE(manager->IsPlaying());
        EXPECT_EQ(manager->Play(&second, row.allowScheduling, row.allowDuplicates), row.accepted);
        EXPECT_EQ(manager->ScheduledCount(), row.queued);
        manager->Stop();
    }
}

// Covers the window in which a scenario has been accepted but IsPlaying is still false, so
// IsPlaying alone does not tell whether Play will be accepted.
TEST_F(OverlayTest, PlayDuringTheStartDelayCountsAsPlaying) {
    TutorialScenario delayed = Scenario("delayed", 1, 0.5f);
    TutorialScenario other = Scenario("other", 1);
    int otherStarts = 0;
    other.onStart.Add(Engine::Action<>([&otherStarts] { ++otherStarts; }));
    ASSERT_TRUE(manager->Play(&delayed, true, false));
    Frame();
    EXPECT_FALSE(manager->IsPlaying()); // overlay still hidden while the delay runs
    // The waiting scenario already occupies the manager: another id without scheduling is refused,
    // its own id counts as a duplicate, and the other id with scheduling is queued.
    EXPECT_FALSE(manager->Play(&other, false, false));
    EXPECT_FALSE(manager->Play(&delayed, true, false));
    EXPECT_TRUE(manager->Play(&other, true, false));
    EXPECT_EQ(manager->ScheduledCount(), 1u);
    // One second outlasts the 0.5 second delay, so the delayed scenario is now on its step. The
    // queued one still waits, because that step needs a tap to end.
    Engine::Application::StepFor(1.0f, 1.0f / 60.0f);
    EXPECT_EQ(manager->CurrentScenario(), &delayed);
    EXPECT_EQ(otherStarts, 0);
    Tap();
    Frame();
    Frame();
    EXPECT_EQ(manager->CurrentScenario(), &other);
    EXPECT_EQ(otherStarts, 1);
}

// No frame runs between Play and the checks: start and finish both fire inside the Play call, with
// the overlay visible at the start and nothing current afterwards.
TEST_F(OverlayTest, ZeroStepScenarioStartsAndEnds) {
    TutorialScenario empty = Scenario("empty", 0);
    std::vector<std::string> events;
    bool overlayShownAtStart = false;
    empty.onStart.Add(Engine::Action<>([&] {
        events.push_back("start");
        overlayShownAtStart = overlay->IsVisible();
    }));
    empty.onFinish.Add(Engine::Action<>([&] { events.push_back("finish"); }));
    ASSERT_TRUE(manager->Play(&empty, false, false));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_TRUE(overlayShownAtStart);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentScenario(), nullptr);
}

// CurrentStep counts from zero, so 1 means the second of three steps. The two extra frames without
// a tap give a leftover press the chance to show itself; the later tap then completes exactly one
// more step.
TEST_F(OverlayTest, TwoTapsInOneFrameAdvanceOneStep) {
    TutorialScenario three = Scenario("three", 3);
    int completed = 0;
    three.onStepComplete.Add(Engine::Action<>([&completed] { ++completed; }));
    ASSERT_TRUE(manager->Play(&three, false, false));
    Frame();
    Tap();
    Tap();
    Frame();
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager->CurrentStep(), 1);
    Frame();
    Frame();
    EXPECT_EQ(completed, 1); // the second tap was not kept for the next step
    Tap();
    Frame();
    Frame();
    EXPECT_EQ(completed, 2);
}

TEST_F(OverlayTest, LastStepHidesTheOverlayBeforeFinish) {
    TutorialScenario one = Scenario("one", 1);
    // Both flags start as true, the failing value, so the test also fails if onFinish is never
    // raised.
    bool visibleAtFinish = true;
    bool playingAtFinish = true;
    one.onFinish.Add(Engine::Action<>([&] {
        visibleAtFinish = overlay->IsVisible();
        playingAtFinish = manager->IsPlaying();
    }));
    ASSERT_TRUE(manager->Play(&one, false, false));
    Frame();
    Tap();
    Frame();
    Frame();
    EXPECT_FALSE(visibleAtFinish);
    EXPECT_FALSE(playingAtFinish);
}

// The tap goes to the overlay's button, yet the target's own button must be pressed exactly once.
// The second scenario is queued while the circle is at rest on the target, which makes any jump in
// its size visible.
TEST_F(OverlayTest, QueuedScenarioKeepsTheHighlightAndUIClickPressesTheTarget) {
    auto* pressed = target->gameObject()->AddComponent<UI::UIButton>();
    int presses = 0;
    pressed->onClickEvent.Add(Engine::Action<>([&presses] { ++presses; }));
    TutorialScenario first = Scenario("first", 1);
    first.steps[0].position = target;
    first.steps[0].radius = 120.0f;
    first.steps[0].callback = StepCallback::UIClick;
    first.steps[0].uiClickTarget = pressed;
    TutorialScenario second = Scenario("second", 1);
    ASSERT_TRUE(manager->Play(&first, false, false));
    EXPECT_FLOAT_EQ(manager->CircleSize().x, UITutorialManager::CoverSize);
    // After 200 frames the share left is 0.93 to the power of 200, about 0.0000005, so a gap of
    // 1000 shrinks to roughly 0.0005, well within the 0.01 tolerance.
    for (int i = 0; i < 200; ++i) {
        Frame();
    }
    // The ease covers 7 % of the rest each frame: after 200 frames it sits on the target.
    EXPECT_NEAR(manager->CircleSize().x, 120.0f, 0.01f);
    EXPECT_NEAR(manager->CirclePosition().x, target->transform()->position().x, 0.01f);
    EXPECT_NEAR(manager->CirclePosition().y, target->transform()->position().y, 0.01f);
    ASSERT_TRUE(manager->Play(&second, true, false));
    Tap();
    Frame();
    Frame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(manager->CurrentScenario(), &second);
    EXPECT_TRUE(manager->IsPlaying());
    // Even when easing toward zero, one 7 % step from 120 gives 111.6, still above the lower
    // bound.
    EXPECT_GT(manager->CircleSize().x, 110.0f); // easing on from 120, not reset to the cover size
    EXPECT_LT(manager->CircleSize().x, 120.0f);
}

// The scenario is destroyed at the end of the inner block while its first of two steps is showing.
// The manager must have dropped its pointer and hidden the overlay by then, without waiting for a
// frame; the closing frames would expose a late use of the dead object.
TEST_F(OverlayTest, ScenarioThatGoesWhilePlayingStopsTheOverlay) {
    {
        TutorialScenario local = Scenario("local", 2);
        ASSERT_TRUE(manager->Play(&local, false, false));
        Frame();
        EXPECT_TRUE(manager->IsPlaying());
    }
    EXPECT_EQ(manager->CurrentScenario(), nullptr);
    EXPECT_FALSE(overlay->IsVisible());
    Frame();
    Frame();
}

// ---- the step machine ----

struct StepLog {
    // Shared by the steps of a test and kept in call order, so calls made by different steps can
    // be compared as one sequence.
    std::vector<std::string> lines;
};

// A step whose progress the test sets by hand. Its class name loses "FTUE" and "Scenario" on the
// way to the finish event, which is why the tests expect "TestStep" there. The log pointer must be
// set before a callback runs, as the callbacks use it unchecked.
class TestStep : public FTUEScenario {
public:
    std::int32_t number = 0;
    bool finished = false;
    bool finishOnBegin = false;
    StepLog* log = nullptr;

    std::int32_t Index() const override { return number; }
    bool IsFinished() const override { return finished; }
    std::string ClassName() const override { return "FTUETestScenarioStep"; }
    // With finishOnBegin set, the step calls Check from inside its own begin. The finished flag is
    // raised first, so the nested Check already sees the step as done.
    void OnBegin() override {
        log->lines.push_back("begin " + std::to_string(number));
        if (finishOnBegin) {
            finished = true;
            manager->Check();
        }
    }
    void OnFinish() override { log->lines.push_back("finish " + std::to_string(number)); }
    void ShowUI() override { log->lines.push_back("show ui"); }
};

class StepMachineTest : public ::testing::Test {
protected:
    // Clears stored preferences and readiness first, so a test starts with step number 0 and a
    // menu that is not ready. The listener is kept in a member because the destructor needs the
    // same Action to remove it.
    StepMachineTest() {
        Engine::PlayerPrefs::DeleteAll();
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
        onFinished = Engine::Action<const std::int32_t&, const std::string&>(
            [this](const std::int32_t& step, const std::string& name) { events.emplace_back(step, name); });
        Game::GameEvents::OnFTUE_StepFinished.Add(onFinished);
    }
    // The listener captures this, so it must leave the static event before the fixture dies.
    // Shutdown runs in the body, while the log that the steps point to is still alive.
    ~StepMachineTest() override {
        Game::GameEvents::OnFTUE_StepFinished.Remove(onFinished);
        Engine::Application::Shutdown();
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
        FTUEProgress::Reset();
        Engine::PlayerPrefs::DeleteAll();
    }

    /// A menu with an arena screen and a manager over steps with the given numbers, in the given order.
    FTUEManager* Build(const std::vector<std::int32_t>& numbers) {
        auto* menu = Engine::GameObject::Create("navigation");
        menu->SetActive(false);
        auto* navigation = menu->AddComponent<Game::Menu::MenuNavigation>();
        arena = Engine::GameObject::Create("arena")->AddComponent<UI::UIElement>();
        navigation->arenaUI = arena;
        menu->SetActive(true);

        auto* object = Engine::GameObject::Create("ftue");
        object->SetActive(false);
        // Pointers from an earlier Build are dropped, so Step finds the newest components when a
        // test builds twice.
        steps.clear();
        for (std::int32_t number : numbers) {
            auto* step = object->AddComponent<TestStep>();
            step->number = number;
            step->log = &log;
            steps.push_back(step);
        }
        auto* manager = object->AddComponent<FTUEManager>();
        for (TestStep* step : steps) {
            manager->Scenarios.emplace_back(step);
        }
        // Calling front on an empty vector is undefined, hence the null for an empty list. With
        // kEleven this is step 7, though the machine is expected to begin at step 1.
        manager->tutorialScenario = steps.empty() ? nullptr : steps.front();
        object->SetActive(true);
        return manager;
    }

    // Looks up by number because list order says nothing about it. Returns null for an unknown
    // number, and tests that dereference the result must ask for a number they passed to Build.
    TestStep* Step(std::int32_t number) {
        for (TestStep* step : steps) {
            if (step->number == number) {
                return step;
            }
        }
        return nullptr;
    }

    static void Frame() { Engine::Application::Step(1.0f / 60.0f); }
    static std::int32_t Stored() { return FTUEManager::Index().Value(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine::Testing::EngineScope engine;
    Engine::Action<const std::int32_t&, const std::string&> onFinished;
    std::vector<std::pair<std::int32_t, std::string>> events;
    std::vector<TestStep*> steps;
    UI::UIElement* arena = nullptr;
    StepLog log;
};

// Holds 1 to 11 once each, out of order, so a manager that walked the list as given would start at
// 7 and fail.
const std::vector<std::int32_t> kEleven{7, 1, 11, 3, 2, 5, 4, 6, 9, 8, 10};

// Moving from the stored 0 to step 1 finishes nothing, so no event is due. Raising readiness is
// what begins the step here.
TEST_F(StepMachineTest, FirstStartMovesToTheFirstStepWithoutAnEvent) {
    FTUEManager* manager = Build(kEleven);
    Frame();
    Game::Menu::MenuManager::IsReady().UpdateValue(true);
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin 1"}));
    EXPECT_EQ(manager->Playing(), Step(1));
    EXPECT_EQ(FTUEProgress::Current(), 1);
}

// In the first row, stored 1 with steps 1 and 2 done ends at 3, yet the event list holds step 1
// alone: step 2 is passed silently. In the last row step 5 is done but the current step 4 is not,
// so the number stays at 4.
TEST_F(StepMachineTest, FinishedStepsArePassedWithOneEventForTheCurrentStep) {
    struct Case {
        const char* name;
        std::int32_t stored;
        std::vector<std::int32_t> finished;
        std::int32_t expected;
        std::vector<std::pair<std::int32_t, std::string>> events;
    };
    const Case cases[] = {
        {"steps 1 and 2 done", 1, {1, 2}, 3, {{1, "TestStep"}}},
        {"a stored number no step has restarts at the first", 42, {1}, 2, {{1, "TestStep"}}},
        {"a lower finished step is never asked again", 5, {}, 5, {}},
        {"nothing finished", 4, {5}, 4, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Application::Shutdown(); // also drops the class events' listeners
        // Shutdown has also removed the listener added by the constructor, so without this the
        // rows that expect an event would see none.
        Game::GameEvents::OnFTUE_StepFinished.Add(onFinished);
        events.clear();
        log.lines.clear();
        FTUEManager::Index().SetValue(row.stored);
        FTUEManager* manager = Build(kEleven);
        for (std::int32_t number : row.finished) {
            Step(number)->finished = true;
        }
        Frame();
        // Readiness is never raised in this test, so a direct Check moves the machine on even
        // though the menu is not ready.
        manager->Check();
        EXPECT_EQ(Stored(), row.expected);
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(manager->Playing(), Step(row.expected));
    }
}

// Two direct checks and then the readiness signal make three triggers for the same unfinished
// step, and the log must still show one begin.
TEST_F(StepMachineTest, CheckTwiceBeginsTheStepOnce) {
    FTUEManager* manager = Build(kEleven);
    Frame();
    manager->Check();
    manager->Check();
    Game::Menu::MenuManager::IsReady().UpdateValue(true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin 1"}));
}

// The arena's show event is ignored until readiness holds, unlike a direct Check: nothing is
// logged and the stored number stays 0.
TEST_F(StepMachineTest, ArenaShownBeforeTheMenuIsReadyRunsNothing) {
    Build(kEleven);
    Frame();
    arena->onShowEvents.Invoke();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Stored(), 0);
    Game::Menu::MenuManager::IsReady().Value = true; // ready without a raise: the arena's show checks
    arena->onShowEvents.Invoke();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin 1"}));
}

TEST_F(StepMachineTest, LastStepStoresTheEndAndTheNextLoadCreatesNothing) {
    FTUEManager::Index().SetValue(11);
    FTUEManager* manager = Build(kEleven);
    Frame();
    manager->Check();
    Step(11)->finished = true;
    // Drops the "begin 11" entry from the first Check, leaving the closing calls alone to compare.
    log.lines.clear();
    manager->Check();
    EXPECT_EQ(Stored(), FTUEManager::FTUE_FINISHED_INDEX);
    EXPECT_EQ(events, (std::vector<std::pair<std::int32_t, std::string>>{{11, "TestStep"}}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"finish 11", "show ui"}));
    Frame();
    EXPECT_EQ(FTUEManager::Inst(), nullptr);
    EXPECT_TRUE(FTUEProgress::IsFinished());

    // The next menu load: the manager removes itself at its first frame, and readiness begins nothing.
    log.lines.clear();
    Build(kEleven);
    Frame();
    Game::Menu::MenuManager::IsReady().UpdateValue(true);
    Frame();
    EXPECT_EQ(FTUEManager::Inst(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

// The log order shows the nesting: step 2 finishes and step 3 begins while step 2's OnBegin is
// still on the stack. Once control returns to the outer Check, it must not finish step 2 again,
// hence a single event.
TEST_F(StepMachineTest, StepThatFinishesOnBeginEndsInTheNestedCheck) {
    FTUEManager::Index().SetValue(2);
    FTUEManager* manager = Build(kEleven);
    Step(2)->finishOnBegin = true;
    Frame();
    manager->Check();
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin 2", "finish 2", "begin 3"}));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(StepMachineTest, EmptyStepListLogsAndDoesNothing) {
    // Created before Build so that messages logged during activation are caught too. The exact
    // comparison also demands that the error appears once, although both a frame and a Check run.
    Engine::Testing::LogCapture capture;
    FTUEManager* manager = Build({});
    Frame();
    manager->Check();
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(capture.Messages(Engine::LogType::Error), (std::vector<std::string>{"FTUE: no steps to run"}));
}

// Both "FTUE" and "Scenario" are removed wherever they repeat: "FTUEFTUEScenarioScenarioX" loses
// two of each and leaves "X". A name without "Scenario" just loses its prefix.
TEST(StepNameTest, RemovesEveryMarker) {
    const std::pair<const char*, const char*> cases[] = {
        {"FTUEScenarioPickHero", "PickHero"},
        {"FTUEUnlockFirstHero", "UnlockFirstHero"},
        {"FTUEScenarioTutorial", "Tutorial"},
        {"FTUEFTUEScenarioScenarioX", "X"},
    };
    for (const auto& [className, name] : cases) {
        EXPECT_EQ(StepName(className), name) << className;
    }
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
