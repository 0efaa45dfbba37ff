/*
 * Presses buttons, toggles and sliders the way a player would and checks which events they raise,
 * in what order and when. Controls are configured while inactive and then activated, after which
 * taps, clicks or submits go through the event system and listeners record the results in counters
 * or lists. The click guard runs on real time, while animated clicks and slider tweens are
 * followed by running the clock to points before and after they end. The toggle and slider
 * fixtures hook up their recorders before the first start, so start-up events can show as well.
 */
#include "ControlFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/UIButton.h"
#include "ui/UIExtendedSlider.h"
#include "ui/UIToggleGroup.h"
#include "ui/localization/LocalizedUIText.h"

#include <string>
#include <vector>

namespace Vorn::UI {
namespace {

using Engine::UI::EventSystem;
using Lines = std::vector<std::string>;

class ControlsTest : public Testing::ControlFixture {};

struct GuardCase {
    const char* name;
    float interval;
    float gap; // real seconds between the two clicks
    int pointer;
    int presses;
};

// With an interval of 0.5 s, a second click after 0.2 s is refused and one after 0.6 s counts. The
// right button presses nothing, even with no interval to hold it back.
const GuardCase kGuardCases[] = {
    {"closer than the interval", 0.5f, 0.2f, EventSystem::kMousePointerId, 1},
    {"farther apart than the interval", 0.5f, 0.6f, EventSystem::kMousePointerId, 2},
    {"with the right button", 0.0f, 0.6f, EventSystem::kMouseRightPointerId, 0},
};

TEST_F(ControlsTest, ClicksPressThroughTheGuard) {
    float x = 0;
    for (const auto& c : kGuardCases) {
        auto* button = MakeControl<UIAutonomeButton>(c.name, {x, 0});
        button->intervalBetweenClicks = c.interval;
        int presses = 0;
        button->onClickEvent.Add([&presses] { ++presses; });
        button->gameObject()->SetActive(true);
        events->Click({x + 50, 50}, c.pointer);
        Engine::Application::Step(c.gap);
        events->Click({x + 50, 50}, c.pointer);
        EXPECT_EQ(presses, c.presses) << c.name;
        // Earlier buttons remain on screen, so each new one moves 200 to the right to receive its
        // own clicks.
        x += 200;
    }
}

TEST_F(ControlsTest, NonInteractableButtonIgnoresClicksAndSubmits) {
    auto* button = MakeControl<UIAutonomeButton>("Play", {0, 0});
    // Written to the field directly, so the button wakes in this state and onInteractable is not
    // involved yet.
    button->m_Interactable = false;
    int presses = 0;
    int madeInteractable = 0;
    button->onClickEvent.Add([&presses] { ++presses; });
    button->onInteractable.Add([&madeInteractable] { ++madeInteractable; });
    button->gameObject()->SetActive(true);

    // Submit first: a tap on something that is not selectable clears the selection.
    events->SetSelectedGameObject(button->gameObject());
    events->Submit();
    Tap({50, 50});
    EXPECT_EQ(presses, 0);

    button->SetInteractable(true);
    // Repeats the current state and must raise no event; the count below stays at 1.
    button->SetInteractable(true);
    EXPECT_EQ(madeInteractable, 1);
    events->SetSelectedGameObject(button->gameObject());
    events->Submit();
    Tap({50, 50});
    // One press from the submit and one from the tap.
    EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, CopiesCarryNoListeners) {
    auto* button = MakeControl<UIAutonomeButton>("Template", {0, 0});
    button->intervalBetweenClicks = 0.25f;
    int presses = 0;
    button->onClickEvent.Add([&presses] { ++presses; });
    // Made before either button is activated. Only the copy is switched on, so the tap goes to it
    // and would reach the template's listener if that had been copied along.
    auto* copy = Engine::Instantiate(button, button->transform()->parent());
    copy->gameObject()->SetActive(true);
    Tap({50, 50});
    EXPECT_EQ(presses, 0);
    // Plain settings do carry over; only the listeners are left behind.
    EXPECT_FLOAT_EQ(copy->intervalBetweenClicks, 0.25f);
}

struct ClickAnimationCase {
    const char* name;
    bool animated;
};

class ClickAnimationTest : public ControlsTest, public ::testing::WithParamInterface<ClickAnimationCase> {};

// Follows one tap through time. A plain button raises its event and navigates at once, while an
// animated one holds both back until its 0.4 s tween is over, even though the 0.2 s one ends
// earlier.
TEST_P(ClickAnimationTest, EventAndNavigationWaitForTheLastClickTween) {
    UIElement* shop = MakeElement("Shop", 7);
    WakeCanvas();
    auto* button = MakeControl<UIButton>("Open shop", {0, 0});
    int marker = 0;
    button->onClickSounds = {Sound(marker)};
    button->onClickNavigation = {NavigatioEvent(0, 7, ElementAction::Show)};
    int clicks = 0;
    button->onClickEvent.Add([&clicks] { ++clicks; });
    if (GetParam().animated) {
        button->onClickAnimations = {AddAnimation(button, "onClick", 0.2f),
                                     AddAnimation(button, "onClick", 0.4f)};
    }
    button->gameObject()->SetActive(true);
    Engine::Application::Step(0.02f); // started

    Tap({50, 50});
    EXPECT_EQ(played().size(), 1u) << "sounds never wait by default";
    EXPECT_EQ(clicks, GetParam().animated ? 0 : 1);
    EXPECT_EQ(shop->IsVisible(), !GetParam().animated);
    // At 0.3 s the short tween is done and the long one is not; the next run reaches 0.5 s, past
    // both.
    Run(0.3f);
    EXPECT_EQ(clicks, GetParam().animated ? 0 : 1) << "the longer tween still plays";
    Run(0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_EQ(played().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickAnimationTest,
                         ::testing::Values(ClickAnimationCase{"animated", true},
                                           ClickAnimationCase{"plain", false}),
                         [](const auto& p) { return std::string(p.param.name); });

class ToggleGroupTest : public ControlsTest {
protected:
    /// Toggles A and B of one group, 200 px apart, started.
    void MakeTabs(float interval, ToggleState first) {
        group = Engine::GameObject::Create("Tabs")->AddComponent<UIToggleGroup>();
        // Hooked up before the toggles exist. A toggle that starts on is still not reported here,
        // so the lists in the tests hold only changes made by taps.
        group->onItemStateChanged.Add([this](UIToggle* toggle, ToggleState state) {
            changes.push_back(toggle->gameObject()->name() + (state == ToggleState::On ? " On" : " Off"));
        });
        group->onGroupValueChanged.Add([this] { ++groupChanges; });
        for (const char* name : {"A", "B"}) {
            auto* toggle = MakeControl<UIToggle>(name, {toggles.size() * 200.0f, 0});
            toggle->toggleGroup = group;
            toggle->intervalBetweenClicks = interval;
            // Only the first toggle gets the requested state; the others start off, so the group
            // begins with at most one on.
            toggle->state = toggles.empty() ? first : ToggleState::Off;
            toggle->gameObject()->SetActive(true);
            toggles.push_back(toggle);
        }
        Engine::Application::Step(0.02f);
    }
    void TapA() { Tap({50, 50}); }
    void TapB() { Tap({250, 50}); }

    UIToggleGroup* group = nullptr;
    std::vector<UIToggle*> toggles;
    Lines changes;
    int groupChanges = 0;
};

TEST_F(ToggleGroupTest, SelectingSwitchesTheOtherOffFirst) {
    MakeTabs(0.0f, ToggleState::On);
    TapB();
    EXPECT_EQ(changes, (Lines{"A Off", "B On"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // Two toggles changed, but the group reports the selection once.
    EXPECT_EQ(groupChanges, 1);

    // The only one on may not switch off, yet the group reports the attempt.
    TapB();
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(groupChanges, 2);
}

TEST_F(ToggleGroupTest, GuardHoldsWhileGameTimeStands) {
    // With the scale at 0 a guard measured in game time would see no time pass and would refuse
    // the later tap for good.
    Engine::Time::SetTimeScale(0.0f);
    MakeTabs(0.5f, ToggleState::Off);
    Engine::Application::Step(1.0f); // real time runs on, game time stays at 0
    TapA();
    Engine::Application::Step(0.2f);
    // The guard spans the group: B has not been tapped before, yet it is refused because A was
    // tapped 0.2 s ago.
    TapB();
    EXPECT_EQ(changes, (Lines{"A On"})) << "a second tap 0.2 s later is refused";
    // Now 0.6 s after A's tap but only 0.4 s after the refused one. B is accepted, so a refused
    // tap does not restart the 0.5 s interval.
    Engine::Application::Step(0.4f);
    TapB();
    EXPECT_EQ(changes, (Lines{"A On", "A Off", "B On"}));
}

TEST_F(ControlsTest, ToggleRunsItsInitialStateAtStart) {
    Engine::Testing::LogCapture log;
    auto* toggle = MakeControl<UIToggle>("Music", {0, 0});
    toggle->state = ToggleState::On;
    // This animation has no type or end value, so it yields no tween. The toggle must log that and
    // still raise its event.
    auto* broken = toggle->gameObject()->AddComponent<Engine::TweenAnimation>();
    broken->id = "onSelect";
    broken->autoPlay = false;
    toggle->onSelectAnimations = {broken};
    toggle->eventsWaitForAnimations = WaitForSelectAnimation::None;
    int selected = 0;
    toggle->onSelectedEvent.Add([&selected] { ++selected; });
    toggle->gameObject()->SetActive(true);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"NULL Tween: [ID] onSelect : [Game Object] Music"}));

    // Listening begins after the start, so the initial On is not in the list. The first tap
    // switches off, which is allowed because this toggle has no group.
    std::vector<ToggleState> reported;
    toggle->onStateChanged.Add([&reported](ToggleState s) { reported.push_back(s); });
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(reported, (std::vector<ToggleState>{ToggleState::Off, ToggleState::On}));
}

// Puts an extended slider on a plain one that ranges up to 10, and records each time an end of the
// range is reached.
class SliderTest : public ControlsTest {
protected:
    SliderTest() {
        slider = Engine::GameObject::Create("Slider")->AddComponent<Engine::UI::Slider>();
        slider->SetMaxValue(10.0f);
        auto* object = Engine::GameObject::Create("Volume");
        object->SetActive(false);
        extended = object->AddComponent<UIExtendedSlider>();
        extended->slider = slider;
        // Assigned before activation, because waking applies the current value and reports the
        // minimum right away.
        extended->onMinValueReached = Engine::Action<>([this] { ends.push_back("min"); });
        extended->onMaxValueReached = Engine::Action<>([this] { ends.push_back("max"); });
        object->SetActive(true);
    }
    Engine::UI::Slider* slider = nullptr;
    UIExtendedSlider* extended = nullptr;
    Lines ends;
};

TEST_F(SliderTest, TweenTakesItsShareOfTheDuration) {
    EXPECT_EQ(ends, (Lines{"min"})) << "the current value applies at creation";
    extended->Tween(5.0f);
    // A tween over the full range takes 2 s, and shorter moves take their share: 5 of 10 gives 1 s
    // here, and 8 of 10 gives 1.6 s further down.
    EXPECT_FLOAT_EQ(extended->Tweener.Duration(), 1.0f);
    Run(0.9f);
    EXPECT_LT(slider->value(), 5.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);

    extended->Tween(10.0f);
    extended->SetValue(2.0f); // kills the tween
    // Long enough for a surviving tween to move the value off 2.
    Run(1.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    extended->Tween(10.0f);
    EXPECT_FLOAT_EQ(extended->Tweener.Duration(), 1.6f);
    Run(2.0f);
    // The killed tween added no entry; the single max comes from the last one.
    EXPECT_EQ(ends, (Lines{"min", "max"}));
}

TEST_F(SliderTest, LabelShowsTheTransformedValue) {
    const struct {
        MathOperation operation;
        float value;
        const char* shown;
    } cases[] = {{MathOperation::None, 7, "7"},
                 {MathOperation::MaxMinusValue, 7, "3"},
                 {MathOperation::MinPlusValue, 7, "9"}};
    auto* label = Engine::GameObject::Create("Value")->AddComponent<LocalizedUIText>();
    label->text = label->gameObject()->AddComponent<Engine::UI::Label>();
    extended->display_value = label;
    // The range is now 2 to 10, so a value of 7 shows as 10 - 7 = 3 or 2 + 7 = 9.
    slider->SetMinValue(2.0f);
    for (const auto& c : cases) {
        extended->mathOperation = c.operation;
        extended->SetValue(c.value);
        EXPECT_EQ(label->GetTextValue(), c.shown) << static_cast<int>(c.operation);
        // Moves the slider off 7, so that the next case is a change of value again and refreshes
        // the label with the new operation.
        extended->SetValue(0);
    }
}

} // namespace
} // namespace Vorn::UI
