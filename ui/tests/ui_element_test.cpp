/*
 * Exercises the show and hide life cycle of UI elements: state, events, animations, group
 * exclusion, parent and child links, and navigation. Tests create elements, configure them, wake
 * the canvas, and then act either on an element or through the static UICanvas calls that look
 * elements up by id. Configuration comes before the wake wherever the canvas or a component reads
 * it at that point. Time passes only when the engine is stepped, so transitions without animations
 * are checked at once and animated ones after a run longer than their duration. Further tests
 * cover elements that work without a canvas, clicks through hidden elements, and screens loaded
 * from a prefab.
 */
#include "UIFixture.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIAutonomeElementGroup.h"
#include "ui/UIElementChild.h"
#include "ui/UIElementSwitch.h"
#include "ui/UITypes.h"

namespace Vorn::UI {
namespace {

using Testing::UIFixture;
using Lines = std::vector<std::string>;

class ElementTest : public UIFixture {};

TEST_F(ElementTest, AnElementActiveInTheSceneCountsAsVisibleUntilHidden) {
    UIElement* element = MakeElement("Panel", 1);
    element->gameObject()->SetActive(true);
    WakeCanvas();
    Lines shown;
    element->onShowEvents.Add([&] { shown.push_back("show"); });

    // Visibility here follows the active object, while State still holds its initial value because
    // Show has not run. The two can therefore disagree for an element placed active in the scene.
    EXPECT_TRUE(element->IsVisible());
    element->Show();
    EXPECT_TRUE(shown.empty()) << "Show on a visible element does nothing";
    // Show returned before touching the state, so it is still InVisiable although the element is
    // visible.
    EXPECT_EQ(element->State(), ElementState::InVisiable);

    element->Hide();
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_EQ(element->State(), ElementState::InVisiable);
    EXPECT_FALSE(element->IsVisible());
}

// One row of the exclusion table. groupExists decides whether group 7 is registered with the
// canvas at all, and hidden lists the expected names in the order of hiding.
struct GroupCase {
    const char* name;
    bool groupExists;
    GroupSettings settings;
    Lines hidden;
};

class GroupExclusionTest : public UIFixture, public ::testing::WithParamInterface<GroupCase> {};

// A, B and C share group 7 and D belongs to group 8. Showing C hides A and B if group 7 is
// registered as Default, and nobody if it is Additive or not registered. D stays visible in all
// cases.
TEST_P(GroupExclusionTest, ShowingByIdHidesTheOtherMembersOfADefaultGroupOnly) {
    const GroupCase& c = GetParam();
    if (c.groupExists) {
        canvas->elementGroups.emplace_back("Screens", 7, c.settings);
    }
    UIElement* a = MakeElement("A", 1, 7);
    UIElement* b = MakeElement("B", 2, 7);
    UIElement* shown = MakeElement("C", 3, 7);
    UIElement* outside = MakeElement("D", 4, 8);
    Lines hidden;
    for (UIElement* e : {a, b, shown, outside}) {
        e->gameObject()->SetActive(true);
        // The listener captures e by value, since the loop variable is gone by the time the event
        // fires.
        e->onHideEvents.Add([&hidden, e] { hidden.push_back(e->elementName); });
    }
    // C must start hidden, because Show on a visible element does nothing and would not reach the
    // group logic.
    shown->gameObject()->SetActive(false);
    WakeCanvas();

    UICanvas::ShowElement(3, true);
    EXPECT_EQ(hidden, c.hidden);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_TRUE(outside->IsVisible());
}

// The last argument names each case after its name field, which therefore has to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Groups, GroupExclusionTest,
                         ::testing::Values(GroupCase{"Default", true, GroupSettings::Default, {"A", "B"}},
                                           GroupCase{"Additive", true, GroupSettings::Additive, {}},
                                           GroupCase{"Unknown", false, GroupSettings::Default, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ElementTest, ShowDuringTheHideAnimationsPausesThemAndIgnoresTheLateHideCompletion) {
    UIElement* element = MakeElement("Popup", 1);
    Engine::TweenAnimation* show = AddAnimation(element, "onShow", 0.5f);
    Engine::TweenAnimation* hide = AddAnimation(element, "onHide", 0.5f);
    element->onShowAnimations.emplace_back(show);
    element->onHideAnimations.emplace_back(hide);
    WakeCanvas();
    element->gameObject()->SetActive(true);
    Run(0.1f);
    EXPECT_TRUE(element->IsVisible()) << "placed active in the scene";

    element->Hide();
    EXPECT_EQ(element->State(), ElementState::OnHide);
    // Stops 0.2 s into the 0.5 s hide animation, so Show interrupts a transition that is still
    // under way.
    Run(0.2f);
    element->Show();
    EXPECT_EQ(element->State(), ElementState::OnShow);
    // The hide tween is paused, not completed, so its completion callback can still arrive later.
    EXPECT_FALSE(hide->IsPlaying());

    // Longer than the 0.5 s show animation, so the element has reached its final state.
    Run(0.55f);
    EXPECT_EQ(element->State(), ElementState::Visiable);
    EXPECT_TRUE(element->gameObject()->activeSelf());

    // The hide tween's own completion, arriving now, finds the element shown and changes nothing.
    hide->DOComplete();
    EXPECT_EQ(element->State(), ElementState::Visiable);
    EXPECT_TRUE(element->gameObject()->activeSelf());
}

// Both animations start together but last 0.2 s and 0.6 s. Completion of the first must not end
// the transition.
TEST_F(ElementTest, TheStateMovesOnOnlyWhenTheLastAnimationCompletes) {
    UIElement* element = MakeElement("Screen", 1);
    Engine::TweenAnimation* quick = AddAnimation(element, "onShow", 0.2f);
    // Given a different id on purpose: Show renames the animation so that both run under the same
    // id.
    Engine::TweenAnimation* slow = AddAnimation(element, "grow", 0.6f);
    element->onShowAnimations = {quick, slow};
    WakeCanvas();
    Run(0.1f);

    element->Show();
    EXPECT_EQ(slow->id, "onShow") << "renamed to the moment's id";
    // At 0.35 s the quick one is done and the slow one is not, so the state is still OnShow. The
    // next run reaches 0.75 s and passes both.
    Run(0.35f);
    EXPECT_EQ(element->State(), ElementState::OnShow);
    Run(0.4f);
    EXPECT_EQ(element->State(), ElementState::Visiable);
}

TEST_F(ElementTest, NavigationWaitingForTheShowRunsOnceAtOnceWithoutAnimations) {
    // Additive, because in a Default group showing Second would hide First and spoil the checks.
    canvas->elementGroups.emplace_back("Screens", 5, GroupSettings::Additive);
    UIElement* first = MakeElement("First", 1, 5);
    UIElement* second = MakeElement("Second", 2, 5);
    // The element has no show animations, so there is nothing to wait for and the navigation must
    // run within the ShowElement call.
    first->navWaitForAnimations = WaitForAnimations::OnShow;
    // Toggle makes a double run visible: a second execution would hide Second again.
    first->onShowNavEvents.emplace_back(5, 2, ElementAction::Toggle);
    WakeCanvas();

    UICanvas::ShowElement(1, true);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible()) << "one toggle: shown, not shown and hidden again";
}

// The element that is not activated is skipped, and A does not consume the key, so B is reached
// too.
TEST_F(ElementTest, EscapeReachesEveryVisibleElementInListOrder) {
    UIElement* a = MakeElement("A", 1);
    UIElement* hidden = MakeElement("Hidden", 2);
    UIElement* b = MakeElement("B", 3);
    Lines reached;
    for (UIElement* e : {a, hidden, b}) {
        e->onBackButtonEvents.Add([&reached, e] { reached.push_back(e->elementName); });
    }
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    WakeCanvas();

    // Press and release get a step of their own. Both listeners are expected once, so the frame
    // with the release must add nothing.
    Engine::Input::SimulateKey(Engine::KeyCode::Escape, true);
    Engine::Application::Step(0.1f);
    Engine::Input::SimulateKey(Engine::KeyCode::Escape, false);
    Engine::Application::Step(0.1f);
    EXPECT_EQ(reached, (Lines{"A", "B"}));
}

TEST_F(ElementTest, UnknownIdsAreLoggedAndChangeNothing) {
    MakeElement("A", 1);
    canvas->elementGroups.emplace_back("Screens", 5);
    WakeCanvas();
    // Capturing starts after the wake, so the exact comparisons below see just the messages of the
    // three calls.
    Engine::Testing::LogCapture log;

    UICanvas::ShowElement(42, true);
    UICanvas::ToggleElement(43);
    // An unknown group is reported as a plain log message, whereas unknown element ids are errors.
    UICanvas::HideAllGroupElements(99, true);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"UI Element not found ! ID : 42", "UI Element not found ! ID : 43"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Log), (Lines{"Group is not found ID : 99"}));
}

TEST_F(ElementTest, DebugModeLogsTransitionsWithBothNames) {
    // Set before the wake, which copies this canvas field into the static UICanvas::DebugMode.
    canvas->mDebugMode = true;
    UIElement* element = MakeElement("PanelObject", 1);
    // Differs from the object's name, so the expected lines prove the order: element name first,
    // object name second.
    element->elementName = "Shop";
    WakeCanvas();
    EXPECT_TRUE(UICanvas::DebugMode);
    Engine::Testing::LogCapture log;

    element->Show();
    element->Hide();
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (Lines{"UI Show: Shop : PanelObject", "UI Hide: Shop : PanelObject"}));
}

TEST_F(ElementTest, ShowingAChildShowsItsParentAndHidingWithHideChildsHidesTheChildren) {
    UIElement* parent = MakeElement("Parent", 1);
    UIElement* child = MakeElement("Child", 2, 0, parent->gameObject());
    // Makes hiding the parent pass on to its child elements. Showing upwards, from child to
    // parent, needs no such setting here.
    parent->hierarchyActions = HierarchyActions::HideChilds;
    WakeCanvas();
    child->gameObject()->SetActive(true);
    // Activated and then hidden, so the child starts the real check from a completed Hide.
    child->Hide();

    // An active child under an inactive parent would not be active in the hierarchy, so the parent
    // has to be shown as well.
    child->Show();
    EXPECT_TRUE(parent->IsVisible());
    EXPECT_TRUE(child->IsVisible());
    parent->Hide();
    // Checks the state as well as visibility: the child went through its own hide instead of
    // merely vanishing with its parent.
    EXPECT_EQ(child->State(), ElementState::InVisiable);
    EXPECT_FALSE(parent->IsVisible());
}

// The child's event waits for the parent element's 0.3 s show animation, while the element's own
// event fires as soon as Show is called.
TEST_F(ElementTest, ChildEventsFollowTheirWaitFlags) {
    UIElement* element = MakeElement("Screen", 1);
    Engine::TweenAnimation* show = AddAnimation(element, "onShow", 0.3f);
    element->onShowAnimations.emplace_back(show);
    auto* childObject = Engine::GameObject::Create("Badge", element->transform());
    auto* child = childObject->AddComponent<UIElementChild>();
    child->eventsWaitForAnimations = WaitForAnimations::OnShow;
    Lines events;
    child->onShowEvents.Add([&] { events.push_back("child shown"); });
    element->onShowEvents.Add([&] { events.push_back("shown"); });
    WakeCanvas();
    Run(0.1f);

    element->Show();
    EXPECT_EQ(events, (Lines{"shown"}));
    // 0.4 s is past the 0.3 s animation, so the waiting child event has been released, once and
    // after the other.
    Run(0.4f);
    EXPECT_EQ(events, (Lines{"shown", "child shown"}));
}

// Just the component is destroyed and its object remains, so the tweens do not stop by losing
// their target. The element's teardown has to kill them, in the show list and in the hide list.
TEST_F(ElementTest, DestroyingAnElementKillsAllItsAnimationsAndUnregistersIt) {
    UIElement* element = MakeElement("Screen", 1);
    for (const char* id : {"a", "b", "c"}) {
        element->onShowAnimations.emplace_back(AddAnimation(element, id, 0.5f));
    }
    element->onHideAnimations.emplace_back(AddAnimation(element, "d", 0.5f));
    WakeCanvas();
    Run(0.1f);
    element->Show();
    // Guards the check below, which would pass without any clean-up if nothing had been running.
    EXPECT_GT(Engine::Tweens::TotalActiveTweens(), 0);

    // Destroys within the call, so the results can be read without stepping a frame.
    Engine::Object::DestroyImmediate(element);
    EXPECT_EQ(Engine::Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(canvas->GetUIElementByID(1), nullptr);
}

class AutonomeGroupTest : public UIFixture {
protected:
    // Creates a group member that ends up active. The object is inactive while elementGroup is
    // assigned, so the component already knows its group when it wakes.
    UIAutonomeElement* Member(const char* name, UIAutonomeElementGroup* group) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* element = object->AddComponent<UIAutonomeElement>();
        element->elementGroup = group;
        object->SetActive(true);
        return element;
    }
};

TEST_F(AutonomeGroupTest, ShowingOneHidesTheOthersAndTheLastVisibleStays) {
    auto* group = Engine::GameObject::Create("Tabs")->AddComponent<UIAutonomeElementGroup>();
    UIAutonomeElement* a = Member("A", group);
    UIAutonomeElement* b = Member("B", group);
    // Runs before the listeners are added and leaves A as the sole visible member. It is allowed
    // because A is still visible.
    b->Hide();
    Lines changes;
    group->onItemStateChanged.Add([&](UIAutonomeElement* e, ElementAction action) {
        changes.push_back(e->gameObject()->name() + (action == ElementAction::Show ? " show" : " hide"));
    });
    group->onGroupValueChanged.Add([&] { changes.push_back("changed"); });

    b->Show();
    // The others are hidden before the new member is reported as shown, and the group reports one
    // change for the whole switch, not one per member.
    EXPECT_EQ(changes, (Lines{"A hide", "B show", "changed"}));
    EXPECT_FALSE(a->IsVisible());

    changes.clear();
    b->Hide();
    EXPECT_TRUE(b->IsVisible()) << "the last visible member stays without allowSwitchOff";
    // A refused hide is silent: neither the item event nor the group event fires.
    EXPECT_TRUE(changes.empty());

    // With switching off allowed, the same Hide on the last visible member goes through and is
    // reported.
    group->allowSwitchOff = true;
    b->Hide();
    EXPECT_FALSE(b->IsVisible());
    EXPECT_EQ(changes, (Lines{"B hide", "changed"}));
}

TEST_F(ElementTest, AClickWhereAGroupHidesAnElementReachesTheButtonBelowUntilItIsShown) {
    // Screen and safe area are static state, so they are reset before positions are laid out in
    // pixels.
    Engine::Screen::Reset();
    Engine::UI::SafeArea::Reset();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto* uiCanvas = Engine::GameObject::Create("Screen")->AddComponent<Engine::UI::Canvas>();
    uiCanvas->gameObject()->AddComponent<Engine::UI::GraphicRaycaster>();
    Lines clicks;
    // Gives both buttons the same rectangle, so a click at 500, 500 hits either of them and the
    // outcome depends on which one takes raycasts.
    auto makeButton = [&](const char* name, Engine::GameObject* object) {
        auto* rect = Engine::UI::RectTransform::Ensure(*object);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({200, 200});
        rect->SetAnchoredPosition({500, 500});
        object->AddComponent<Engine::UI::Image>();
        // name is captured by value because the parameter ends with this call, while the clicks
        // come later.
        object->AddComponent<Engine::UI::Button>()->onClick().Add(
            [&clicks, name] { clicks.push_back(name); });
    };
    // Created before the popup, so as the earlier sibling it lies underneath it.
    auto* below = Engine::UI::RectTransform::Create("Below", uiCanvas->rectTransform());
    makeButton("below", below->gameObject());

    auto* popupObject = Engine::UI::RectTransform::Create("Popup", uiCanvas->rectTransform())->gameObject();
    // Kept inactive until the group, the id and disableBy are in place, so the element wakes fully
    // configured.
    popupObject->SetActive(false);
    makeButton("popup", popupObject);
    // Placed hidden by its group, as the designer leaves such an element.
    auto* group = popupObject->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* popup = popupObject->AddComponent<UIElement>();
    popup->mID = 9;
    // Hiding switches the canvas group off and leaves the object active, which is why raycast
    // blocking decides where a click goes.
    popup->disableBy = DisableBy::CanvasGroup;
    canvas->uiElements.emplace_back(popup);
    popupObject->SetActive(true);
    WakeCanvas();
    EXPECT_FALSE(popup->IsVisible());

    auto* events = Engine::FindObjectOfType<Engine::UI::EventSystem>();
    // Three clicks on the same point: hidden popup, shown popup, hidden again. They give below,
    // popup, below.
    events->Click({500, 500});
    popup->Show();
    events->Click({500, 500});
    popup->Hide();
    events->Click({500, 500});
    EXPECT_EQ(clicks, (Lines{"below", "popup", "below"}));
}

TEST_F(ElementTest, ADesignerFadeOfTheCanvasGroupShowsAndHidesTheElement) {
    UIElement* element = MakeElement("Fader", 1);
    element->disableBy = DisableBy::CanvasGroup;
    auto* group = element->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    // Builds one fade per direction, to 1 for onShow and to 0 for onHide. The target alpha also
    // chooses the list: 1.0 is above 0.5 and goes to the show animations, 0.0 to the hide
    // animations.
    for (auto [id, alpha] : {std::pair{"onShow", 1.0f}, std::pair{"onHide", 0.0f}}) {
        Engine::TweenAnimation* fade = AddAnimation(element, id, 0.4f);
        fade->animationType = Engine::TweenAnimationType::Fade;
        fade->targetType = Engine::TweenTargetType::CanvasGroup;
        fade->endValueFloat = alpha;
        fade->ease = Engine::Ease::Linear;
        (alpha > 0.5f ? element->onShowAnimations : element->onHideAnimations).emplace_back(fade);
    }
    element->gameObject()->SetActive(true);
    WakeCanvas();
    Run(0.1f);
    EXPECT_TRUE(element->IsCanvasGroupUsedInShowAnimations());
    // The object is active, yet the element counts as hidden: with disableBy set to CanvasGroup,
    // visibility follows the group instead.
    EXPECT_FALSE(element->IsVisible());

    element->Show();
    EXPECT_TRUE(element->IsVisible()) << "visible while fading in";
    // Halfway through a linear 0.4 s fade from 0 to 1, alpha should be near 0.5. The tolerance of
    // 0.15 absorbs the step size.
    Run(0.2f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.15f);
    // Makes 0.5 s in total, beyond the 0.4 s fade, so alpha has settled at exactly 1.
    Run(0.3f);
    EXPECT_EQ(element->State(), ElementState::Visiable);
    EXPECT_EQ(group->alpha(), 1.0f);

    element->Hide();
    Run(0.5f);
    EXPECT_EQ(element->State(), ElementState::InVisiable);
    EXPECT_EQ(group->alpha(), 0.0f);
    // An invisible group that still blocked raycasts would swallow clicks meant for what lies
    // below, so hiding must clear this too.
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(ElementTest, ASwitchShowsTheElementShownLast) {
    canvas->elementGroups.emplace_back("Tabs", 4);
    MakeElement("Shop", 1, 4);
    MakeElement("Heroes", 2, 4);
    WakeCanvas();
    auto* object = Engine::GameObject::Create("Switch");
    // Inactive while elements is filled, so the switch wakes with its complete list.
    object->SetActive(false);
    auto* tabs = object->AddComponent<UIElementSwitch>();
    tabs->elements = {NavigationReference(4, 1), NavigationReference(4, 2)};
    object->SetActive(true);

    UICanvas::ShowElement(2, true);
    // An index into the switch's list, not an element id: element 2 is the second entry, hence 1.
    EXPECT_EQ(tabs->selectedIdx, 1);
    // Hiding leaves selectedIdx at 1, which lets Show bring the same element back.
    UICanvas::HideElement(2, true);
    tabs->Show();
    EXPECT_TRUE(canvas->GetUIElementByID(2)->IsVisible());
    // With nothing selected, Show falls back to the first entry, element 1.
    tabs->selectedIdx = -1;
    tabs->Show();
    EXPECT_TRUE(canvas->GetUIElementByID(1)->IsVisible());
    EXPECT_FALSE(canvas->GetUIElementByID(2)->IsVisible()) << "the Default group hid the other tab";
}

TEST(UITypesTest, SceneFilesFindTheComponentsByName) {
    RegisterUITypes();
    // Called a second time to check that repeated registration does no harm, as several tests in
    // one process register the types.
    RegisterUITypes();
    // Lookup works with a qualified name as well as with the bare class name.
    for (const char* name : {"Vorn.UI.UICanvas", "UIElement", "UIAutonomeElementGroup", "UISafeArea"}) {
        EXPECT_NE(Engine::ComponentType::Find(name), nullptr) << name;
    }
}

TEST(UIFilesTest, ATemplateWiresScreensThatTheBackButtonSwitches) {
    Engine::Testing::EngineScope engine;
    // Both registrations come before the load, so that the component names in the prefab can be
    // resolved.
    Engine::RegisterEngineTypes();
    RegisterUITypes();
    Engine::Resources::SetRoot("ui/tests/data/Resources");
    const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/TwoScreens");
    // The root is static and is put back before the assertion, so a failed load cannot leave later
    // tests reading from the test data.
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(authored, nullptr);
    Engine::GameObject* screens = Engine::Instantiate(authored);
    screens->SetActive(true);
    UICanvas* canvas = UICanvas::Inst();
    ASSERT_NE(canvas, nullptr);
    UIElement* home = canvas->GetUIElementByID(1);
    UIElement* settings = canvas->GetUIElementByID(2);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->elementName, "Settings");

    // One full press and release of Escape with a step for each, so the key is up again before
    // anything else happens.
    auto back = [] {
        Engine::Input::SimulateKey(Engine::KeyCode::Escape, true);
        Engine::Application::Step(0.1f);
        Engine::Input::SimulateKey(Engine::KeyCode::Escape, false);
        Engine::Application::Step(0.1f);
    };
    UICanvas::ShowElement(2, true);
    EXPECT_TRUE(settings->IsVisible());
    EXPECT_FALSE(home->IsVisible()) << "the Default group hid the other screen";
    // No listener is added in the test, so the way back from Settings to the home screen comes
    // entirely from what the prefab wires up.
    back();
    EXPECT_TRUE(home->IsVisible());
    EXPECT_FALSE(settings->IsVisible());
}

} // namespace
} // namespace Vorn::UI
