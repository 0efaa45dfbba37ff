/*
 * Runs navigation events, references and triggers against a canvas with A and B in group 5 and
 * Other in group 6, then compares the names of the visible elements. The fixture leaves A as the
 * one visible element, so an expected list reads as the change made to {"A"}. Other tests here
 * check how tween animations are collected under an id, how the canvas hands out groups and ids,
 * and how a map key is renamed. Debug mode is a static switch that some tests turn on to get log
 * lines; shutting the engine down turns it off again.
 */
#include "UIFixture.h"
#include "ui/ExtensionMethods.h"
#include "ui/NavigationReference.h"
#include "ui/UINavigationTrigger.h"
#include "ui/Utility.h"

#include <map>

namespace Vorn::UI {
namespace {

using Testing::UIFixture;
using Lines = std::vector<std::string>;

class NavigationTest : public UIFixture {
protected:
    NavigationTest() {
        // Additive lets several elements of group 5 stay visible together, which is why showing B
        // gives {"A", "B"} instead of replacing A.
        canvas->elementGroups.emplace_back("Screens", 5, GroupSettings::Additive);
        a = MakeElement("A", 1, 5);
        b = MakeElement("B", 2, 5);
        other = MakeElement("Other", 3, 6);
        // A must be active before the canvas wakes, because the tests count on it being visible at
        // the start, as the rows with None show.
        a->gameObject()->SetActive(true);
        WakeCanvas();
    }
    // The names come in the fixed order A, B, Other and not in the order of showing, so expected
    // lists must be written that way.
    Lines Visible() const {
        Lines result;
        for (const UIElement* e : {a, b, other}) {
            if (e->IsVisible()) {
                result.push_back(e->elementName);
            }
        }
        return result;
    }
    UIElement* a = nullptr;
    UIElement* b = nullptr;
    UIElement* other = nullptr;
};

struct EventCase {
    std::int32_t element;
    ElementAction action;
    Lines visible;
};

class NavigationEventTest : public NavigationTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(NavigationEventTest, RunsItsActionOnTheElementOrTheWholeGroup) {
    NavigatioEvent event(5, GetParam().element, GetParam().action);
    event.Invoke();
    EXPECT_EQ(Visible(), GetParam().visible);
}

// With allSelected the action reaches both members of group 5. Toggle flips each one by itself: A
// goes from shown to hidden and B from hidden to shown, which leaves {"B"}.
INSTANTIATE_TEST_SUITE_P(Table, NavigationEventTest,
                         ::testing::Values(EventCase{ConstIDs::allSelected, ElementAction::Toggle, {"B"}},
                                           EventCase{ConstIDs::allSelected, ElementAction::Show, {"A", "B"}},
                                           EventCase{ConstIDs::allSelected, ElementAction::Hide, {}},
                                           EventCase{ConstIDs::allSelected, ElementAction::None, {"A"}},
                                           EventCase{2, ElementAction::Show, {"A", "B"}},
                                           EventCase{1, ElementAction::Hide, {}},
                                           EventCase{1, ElementAction::Toggle, {}},
                                           EventCase{2, ElementAction::None, {"A"}}));

TEST_F(NavigationTest, AReferenceMadeFromAnElementShowsAndHidesIt) {
    const NavigationReference reference(*other);
    EXPECT_EQ(reference.group, 6);
    EXPECT_EQ(reference.uiElement, 3);
    reference.Show();
    // A stays visible because Other belongs to group 6, so showing it does not touch group 5.
    EXPECT_EQ(Visible(), (Lines{"A", "Other"}));
    reference.Hide();
    EXPECT_EQ(Visible(), (Lines{"A"}));
}

TEST_F(NavigationTest, ATriggerRunsItsEventsAndReportsAMissingIndexOnlyInDebugMode) {
    auto* trigger = Engine::GameObject::Create("Trigger")->AddComponent<UINavigationTrigger>();
    trigger->events = {{5, 1, ElementAction::Hide}, {5, 2, ElementAction::Show}, {6, 3, ElementAction::Show}};
    Engine::Testing::LogCapture log;

    // The three events have indices 0 to 2, so 5 finds nothing. With debug mode off the call does
    // nothing and logs nothing.
    trigger->Invoke(5);
    EXPECT_TRUE(log.Entries().empty());
    UICanvas::DebugMode = true;
    trigger->Invoke(5);
    EXPECT_EQ(log.Messages(Engine::LogType::Log), (Lines{"Navigation Event not found Idex : 5"}));
    EXPECT_EQ(Visible(), (Lines{"A"}));

    trigger->Invoke(1);
    EXPECT_EQ(Visible(), (Lines{"A", "B"}));
    // Without an index every event runs in turn: A is hidden, B is shown again with no effect, and
    // Other is shown.
    trigger->Invoke();
    EXPECT_EQ(Visible(), (Lines{"B", "Other"}));
}

TEST_F(NavigationTest, DebugModeIsResetWithTheEngine) {
    UICanvas::DebugMode = true;
    Engine::Application::Shutdown();
    EXPECT_FALSE(UICanvas::DebugMode);
}

class AnimationListTest : public UIFixture {};

TEST_F(AnimationListTest, AssignKeepsIdsContainingTheTweenIdAndRenamesTheOthers) {
    auto* object = Engine::GameObject::Create("Button");
    auto* keep = AddAnimation(object->AddComponent<UIElement>(), "onShow_bounce", 0.2f);
    auto* rename = object->AddComponent<Engine::TweenAnimation>();
    rename->id = "pulse";
    rename->autoPlay = true;
    rename->autoKill = true;
    ExtensionMethods::Animations list{keep, nullptr, rename};
    UICanvas::DebugMode = true;
    Engine::Testing::LogCapture log;

    // The id "onShow_bounce" contains "onShow" and is kept, while "pulse" does not and is
    // replaced. The null entry costs a log line but does not stop the loop before the entry after
    // it.
    ExtensionMethods::AssignParamsToList(list, "onShow", keep);
    EXPECT_EQ(keep->id, "onShow_bounce");
    EXPECT_EQ(rename->id, "onShow");
    EXPECT_FALSE(rename->autoPlay);
    EXPECT_FALSE(rename->autoKill);
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (Lines{"Null animation is found Button", "[onShow] Wrong animation ID : pulse - Button"}));
}

TEST_F(AnimationListTest, AddIfMissingKeepsOneEntryWithTheSwitchesOff) {
    auto* animation = Engine::GameObject::Create("Fx")->AddComponent<Engine::TweenAnimation>();
    ExtensionMethods::Animations list;
    ExtensionMethods::AddIfMissing(list, animation);
    // This overload takes a whole list; the animation is already present, so the size stays 1.
    ExtensionMethods::AddIfMissing(list, ExtensionMethods::Animations{animation});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(animation->autoPlay);
    EXPECT_FALSE(animation->autoKill);
}

TEST_F(NavigationTest, GroupAuthoringFindsOrMakesGroupsWithFreshIds) {
    // An existing name returns the group that has it, here with ID 5, instead of making a second
    // one.
    const ElementGroup existing = canvas->DefineNewGroup("Screens");
    EXPECT_EQ(existing.ID, 5);
    const std::size_t before = canvas->elementGroups.size();
    const ElementGroup made = canvas->DefineNewGroup("Popups");
    EXPECT_EQ(canvas->elementGroups.size(), before + 1);
    EXPECT_GE(made.ID, 1);
    EXPECT_EQ(canvas->FindGroup(made.ID)->Name, "Popups");
    // A result of 0 from rfind with start 0 means that the name begins with the prefix.
    EXPECT_EQ(canvas->NewGroup().Name.rfind("Group_", 0), 0u);
    const std::int32_t id = canvas->GenerateUniqueElementID();
    EXPECT_EQ(canvas->GetUIElementByID(id), nullptr);
    // allSelected counts as valid although no element carries it; 3 is the id of Other, and 4
    // belongs to nobody.
    EXPECT_TRUE(canvas->IsValildElementID(ConstIDs::allSelected));
    EXPECT_TRUE(canvas->IsValildElementID(3));
    EXPECT_FALSE(canvas->IsValildElementID(4));
    EXPECT_TRUE(ElementGroup("None", 0).isDefaultGroup());
}

TEST(UtilityTest, RenameKeyMovesTheValueReplacingTheTarget) {
    std::map<std::string, int> values{{"old", 1}, {"new", 2}};
    // Both keys exist beforehand, so the value 1 of "old" overwrites the 2 under "new" and only
    // one entry remains.
    Utility::RenameKey(values, std::string("old"), std::string("new"));
    EXPECT_EQ(values, (std::map<std::string, int>{{"new", 1}}));
}

} // namespace
} // namespace Vorn::UI
