/*
 * Checks which moments run an action trigger, and what the navigation, tween player and animation
 * command triggers then do. Most tests build a control or element, attach triggers through
 * AddTrigger while the object is inactive, and then cause moments by activating, stepping a frame,
 * tapping or changing state. CountingTrigger records how often it was invoked and RecordingPlayer
 * writes down the commands it gets, so results are compared as running totals or lists of lines.
 * Controls sit at the lower-left corner with a size of 100 by 100, so a tap at (50, 50) hits their
 * centre.
 */
#include "ControlFixture.h"
#include "ui/AnimationCommandTrigger.h"
#include "ui/TweenPlayerTrigger.h"
#include "ui/UIButton.h"
#include "ui/UINavigationTrigger.h"
#include "ui/UIToggle.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorn::UI {
namespace {

using Lines = std::vector<std::string>;

class CountingTrigger : public ActionTriggerBase {
    ENGINE_TYPE("Vorn.UI.Tests.CountingTrigger")
public:
    int runs = 0;
    void Invoke() override { ++runs; }
};

using Trigger = ActionTriggerBase::Trigger;

// Joins flags while keeping the Trigger type, so the result can be assigned to a trigger's field
// without a cast.
constexpr Trigger operator|(Trigger a, Trigger b) {
    return static_cast<Trigger>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

class ActionTriggerTest : public Testing::ControlFixture {
protected:
    /// A trigger of type T with the flags on `object` (inactive meanwhile when it was active).
    template <class T = CountingTrigger>
    static T* AddTrigger(Engine::GameObject* object, Trigger flags) {
        const bool wasActive = object->activeSelf();
        // A component added to an active object would wake before its flags are set and miss the
        // awake and enable moments. The former state is restored afterwards, so an object that was
        // inactive stays so until the test activates it.
        object->SetActive(false);
        auto* trigger = object->AddComponent<T>();
        trigger->trigger = flags;
        object->SetActive(wasActive);
        return trigger;
    }
};

TEST_F(ActionTriggerTest, OnShowRunsAtCreationForAVisibleElementAndAtEveryShow) {
    UIElement* panel = MakeElement("Panel", 4);
    panel->gameObject()->SetActive(true);
    WakeCanvas();
    auto* child = Engine::GameObject::Create("Glow", panel->transform());
    auto* trigger = AddTrigger(child, Trigger::OnShow);
    child->SetActive(true);
    // The child sits under a panel that is already visible, so the trigger runs once without any
    // Show call.
    EXPECT_EQ(trigger->runs, 1);
    for (int shows = 1; shows <= 2; ++shows) {
        panel->Hide();
        panel->Show();
        // Hide adds no run and each Show adds one, so the totals are 2 and then 3.
        EXPECT_EQ(trigger->runs, 1 + shows);
    }
}

TEST_F(ActionTriggerTest, EachFlagRunsOncePerMoment) {
    auto* button = MakeControl<UIAutonomeButton>("Claim", {0, 0});
    const Trigger flags = Trigger::OnAwake | Trigger::OnStart | Trigger::OnEnable | Trigger::OnDisable |
                          Trigger::OnClicked | Trigger::OnInteractable | Trigger::OnUninteractable;
    auto* trigger = AddTrigger(button->gameObject(), flags);
    // One step of the sequence: what causes it, and the total number of runs expected after it,
    // counted from the start.
    struct Moment {
        const char* name;
        std::function<void()> cause;
        int runs;
    };
    // The rows build on one another and cannot be reordered. Activation gives 2 runs, for awake
    // and enable, and start follows with the next frame. The last row goes from 7 to 8 because
    // activating again repeats enable but not awake.
    const Moment moments[] = {
        {"created and enabled", [&] { button->gameObject()->SetActive(true); }, 2},
        {"started", [] { Engine::Application::Step(0.02f); }, 3},
        {"clicked",
         [&] {
             Tap({50, 50});
         },
         4},
        {"made uninteractable", [&] { button->SetInteractable(false); }, 5},
        {"made interactable", [&] { button->SetInteractable(true); }, 6},
        {"disabled", [&] { button->gameObject()->SetActive(false); }, 7},
        {"enabled", [&] { button->gameObject()->SetActive(true); }, 8},
    };
    for (const auto& moment : moments) {
        moment.cause();
        EXPECT_EQ(trigger->runs, moment.runs) << moment.name;
    }
    // The button outlives its trigger here, so it must not keep a click handler that points to the
    // destroyed object.
    Engine::Object::DestroyImmediate(trigger);
    Tap({50, 50}); // the click event no longer reaches the destroyed trigger
}

TEST_F(ActionTriggerTest, ToggleFlagsFollowSelectAndDeselect) {
    auto* toggle = MakeControl<UIToggle>("Sound", {0, 0});
    auto* selected = AddTrigger(toggle->gameObject(), Trigger::OnSelected);
    auto* deselected = AddTrigger(toggle->gameObject(), Trigger::OnDeselected);
    toggle->gameObject()->SetActive(true);
    Engine::Application::Step(0.02f); // the initial Off runs its deselect steps
    Tap({50, 50});
    Tap({50, 50});
    Tap({50, 50});
    // The first frame gives one deselect. The three taps then turn the toggle on, off and on,
    // which adds two selects and one deselect: 2 and 2.
    EXPECT_EQ(selected->runs, 2);
    EXPECT_EQ(deselected->runs, 2);
}

TEST_F(ActionTriggerTest, NavigationTriggerShowsItsElementsWhenClicked) {
    UIElement* shop = MakeElement("Shop", 7);
    WakeCanvas();
    auto* button = MakeControl<UIButton>("Shop button", {0, 0});
    auto* navigation = AddTrigger<UINavigationTrigger>(button->gameObject(), Trigger::OnClicked);
    // The 7 is the id given to the shop above. The event is set while the button is still
    // inactive, before any click can reach it.
    navigation->events = {NavigatioEvent(0, 7, ElementAction::Show)};
    button->gameObject()->SetActive(true);
    EXPECT_FALSE(shop->IsVisible());
    Tap({50, 50});
    EXPECT_TRUE(shop->IsVisible());
}

// A player that moves nothing and notes each command under its object's name. The log belongs to
// the test and must be set before the first command and outlive the player.
class RecordingPlayer : public TweenPlayer {
    ENGINE_TYPE("Vorn.UI.Tests.RecordingPlayer")
public:
    Lines* log = nullptr;
    bool IsPlaying() const override { return false; }
    void Play() override { log->push_back(Who() + " play"); }
    void Restart() override { log->push_back(Who() + " restart"); }
    void Pause() override { log->push_back(Who() + " pause"); }
    void Kill() override { log->push_back(Who() + " kill"); }

private:
    std::string Who() const { return gameObject()->name(); }
};

// An action and the lines expected when the single trigger and then the array trigger are invoked
// with it.
struct PlayerCase {
    TweenPlayerTrigger::Action action;
    Lines commands;
};

TEST_F(ActionTriggerTest, PlayerTriggersCommandTheirPlayers) {
    const PlayerCase cases[] = {
        {TweenPlayerTrigger::Action::Play, {"a play", "a play", "b play"}},
        {TweenPlayerTrigger::Action::Pause, {"a pause", "a pause", "b pause"}},
        {TweenPlayerTrigger::Action::Restart, {"a restart", "a restart", "b restart"}},
        {TweenPlayerTrigger::Action::None, {}},
    };
    for (const auto& c : cases) {
        Lines log;
        auto* a = Engine::GameObject::Create("a")->AddComponent<RecordingPlayer>();
        auto* b = Engine::GameObject::Create("b")->AddComponent<RecordingPlayer>();
        a->log = &log;
        b->log = &log;
        // With no flags set, no moment runs these triggers, so each line in the log comes from the
        // direct calls below.
        auto* single = AddTrigger<TweenPlayerTrigger>(a->gameObject(), Trigger::None);
        single->action = c.action;
        auto* array = AddTrigger<TweenPlayerArrayTrigger>(a->gameObject(), Trigger::None);
        array->action = c.action;
        // Player a is commanded twice, once by the single trigger on its own object and once
        // through this list, followed by b. This is why each expected list reads a, a, b.
        array->players = {a, b};
        single->Invoke(); // its own object's player
        array->Invoke();
        EXPECT_EQ(log, c.commands);
        log.clear();
        single->StopAll();
        array->StopAll();
        // StopAll pauses the players whatever the action is, even when it is None.
        EXPECT_EQ(log, (Lines{"a pause", "a pause", "b pause"}));
        // The players hold a pointer to this round's log, so they are destroyed at once, before
        // the log goes out of scope.
        Engine::Object::DestroyImmediate(a->gameObject());
        Engine::Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(ActionTriggerTest, AnimationCommandsFollowEnableAndDisable) {
    auto* object = Engine::GameObject::Create("Badge");
    object->SetActive(false);
    auto* animation = AddAnimation(object->transform(), "pulse", 1.0f);
    auto* commands = object->AddComponent<AnimationCommandTrigger>();
    commands->targets = {animation};
    commands->onEnableAction = TweenAction::Restart;
    commands->onDisableAction = TweenAction::Pause;
    object->SetActive(true);
    // AddAnimation turns autoPlay off, so the animation can be playing here only because of the
    // restart command.
    EXPECT_TRUE(animation->IsPlaying());
    // Disabling just the command component leaves the object and its animation active, so the
    // animation stops because of the pause command and not through deactivation.
    commands->SetEnabled(false);
    EXPECT_FALSE(animation->IsPlaying());
}

} // namespace
} // namespace Vorn::UI
