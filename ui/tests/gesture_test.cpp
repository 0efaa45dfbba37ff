// Taps, long taps, the back button and swipes read from the scripted input, and their delivery to
// listeners and the static events.
#include "UIFixture.h"
#include "engine/input/Input.h"
#include "ui/UIGestureListener.h"
#include "ui/UIGestureManager.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace Vorn::UI {
namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects each event raised through OnAnyEvent in order of arrival, so a test steps frames or
// raises a gesture and then reads what came out. The tap, swipe and back button cases drive the
// simulated input; the listener cases further down skip input and raise gestures directly.
class GestureTest : public Testing::UIFixture {
protected:
    // Members are initialised before this body runs, so record already holds its lambda when it is
    // added.
    GestureTest() { UIGestureManager::OnAnyEvent += record; }

    /// A manager whose settings are in place before it wakes, as a scene gives them.
    UIGestureManager* MakeManager(bool onlyOnRelease = true) {
        // The component is added to an inactive object, so the manager wakes at SetActive(true),
        // after the swipe setting has been written.
        auto* object = Engine::GameObject::Create("Gestures");
        object->SetActive(false);
        auto* manager = object->AddComponent<UIGestureManager>();
        manager->detectSwipesOnlyOnRelease = onlyOnRelease;
        object->SetActive(true);
        return manager;
    }

    // Drops the positions, so one comparison checks both the kinds and how many were raised.
    std::vector<GestureType> Types() const {
        std::vector<GestureType> types;
        for (const auto& gesture : gestures) {
            types.push_back(gesture.type);
        }
        return types;
    }

    // TapTest turns seconds into frames with a factor of ten, so this step length and that factor
    // must change together.
    static void Frame() { Engine::Application::Step(0.1f); }

    std::vector<GestureEvent> gestures;
    Engine::Action<GestureEvent> record{[this](GestureEvent gesture) { gestures.push_back(gesture); }};
};

// One press and release: movedPixels is added to x in the release frame, and an empty expected
// list means that the release raises nothing.
struct TapCase {
    float heldSeconds;
    float movedPixels;
    std::vector<GestureType> expected;
};

class TapTest : public GestureTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, AReleaseIsATapOrLongTapByItsHoldTimeWhenItMovedUnderTheSquaredThreshold) {
    MakeManager();
    Input::SetMousePresent(true);
    Input::SimulateMousePosition({300, 200});
    Input::SimulateMouseButton(0, true);
    // The press frame and the frames held, 0.1 s each; the release frame then ends the hold.
    for (int frame = 0; frame < static_cast<int>(GetParam().heldSeconds * 10.0f + 0.5f); ++frame) {
        // Adding one half before the cast rounds to the nearest frame count: 0.3 s gives 3.5, cut
        // to 3 frames, and 0.5 s gives 5.5, cut to 5.
        Frame();
    }
    Input::SimulateMousePosition({300 + GetParam().movedPixels, 200});
    Input::SimulateMouseButton(0, false);
    Frame();
    ASSERT_EQ(Types(), GetParam().expected);
    if (!gestures.empty()) {
        // A tap starts at the press point and has the release point as both its position and its
        // end: with 4 px moved, (300, 200) and then (304, 200) twice.
        EXPECT_EQ(gestures[0].StartPosition, Vector2(300, 200));
        EXPECT_EQ(gestures[0].Position, Vector2(300 + GetParam().movedPixels, 200));
        EXPECT_EQ(gestures[0].EndPosition, gestures[0].Position);
    }
}

// 4 px is 16 squared pixels, under 20; 5 px is 25, over it.
INSTANTIATE_TEST_SUITE_P(Table, TapTest,
                         ::testing::Values(TapCase{0.3f, 0.0f, {GestureType::Tap}},
                                           TapCase{0.5f, 0.0f, {GestureType::LongTap}},
                                           TapCase{0.3f, 4.0f, {GestureType::Tap}}, TapCase{0.3f, 5.0f, {}},
                                           TapCase{0.5f, 5.0f, {}}));

struct SwipeCase {
    Vector2 moved;
    std::vector<GestureType> expected;
};

class SwipeTest : public GestureTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, AnEndedTouchSwipesAlongItsLongerAxisPastTheDistance) {
    MakeManager();
    const Vector2 start(500, 400);
    Input::SimulateTouch(0, start, TouchPhase::Began);
    Frame();
    // The full distance is already covered in this frame, so a manager that did not wait for the
    // release would raise the swipe here.
    Input::SimulateTouch(0, start + GetParam().moved, TouchPhase::Moved);
    Frame();
    EXPECT_THAT(gestures, IsEmpty()) << "only the release counts by default";
    Input::SimulateTouch(0, start + GetParam().moved, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Types(), GetParam().expected);
    if (!gestures.empty()) {
        // A swipe fills its positions differently from a tap: Position stays zero, StartPosition
        // is where the finger ended and EndPosition where it began. For a move of {21, 0} these
        // are (521, 400) and (500, 400).
        EXPECT_EQ(gestures[0].Position, Vector2::zero);
        EXPECT_EQ(gestures[0].StartPosition, start + GetParam().moved);
        EXPECT_EQ(gestures[0].EndPosition, start);
    }
}

// The distance must exceed 20 px, so 20 raises nothing and 21 does. The longer axis picks the
// direction, with positive y as up, and a tie such as {25, 25} goes to the horizontal axis.
INSTANTIATE_TEST_SUITE_P(Table, SwipeTest,
                         ::testing::Values(SwipeCase{{21, 0}, {GestureType::SwipeRight}},
                                           SwipeCase{{20, 0}, {}}, SwipeCase{{0, -20}, {}},
                                           SwipeCase{{-21, 3}, {GestureType::SwipeLeft}},
                                           SwipeCase{{5, 21}, {GestureType::SwipeUp}},
                                           SwipeCase{{0, -30}, {GestureType::SwipeDown}},
                                           SwipeCase{{25, 25}, {GestureType::SwipeRight}},
                                           SwipeCase{{-25, -25}, {GestureType::SwipeLeft}}));

// Each swipe moves the reference point to where it was raised. From 0 the distance first exceeds
// 20 at 21, then at 42 and at 63; the release at 65 is only 2 px further and adds none.
TEST_F(GestureTest, ALongDragWithoutReleaseOnlyDetectionSwipesEachTimeItPassesTheDistanceAgain) {
    MakeManager(false);
    Input::SimulateTouch(0, {100, 0}, TouchPhase::Began);
    Frame();
    std::vector<float> at;
    for (int y = 1; y <= 65; ++y) {
        Input::SimulateTouch(0, {100, static_cast<float>(y)},
                             y == 65 ? TouchPhase::Ended : TouchPhase::Moved);
        const std::size_t before = gestures.size();
        Frame();
        // Only frames that raised a gesture are noted, which ties each swipe to the pixel where it
        // happened.
        if (gestures.size() > before) {
            at.push_back(gestures.back().StartPosition.y);
        }
    }
    EXPECT_THAT(Types(), ElementsAre(GestureType::SwipeUp, GestureType::SwipeUp, GestureType::SwipeUp));
    EXPECT_THAT(at, ElementsAre(21.0f, 42.0f, 63.0f));
    EXPECT_EQ(gestures[1].EndPosition, Vector2(100, 21));
}

TEST_F(GestureTest, EscapeIsTheBackButtonWithEveryPositionZero) {
    MakeManager();
    // Puts the pointer away from the origin, so the zero positions checked below cannot simply be
    // the pointer's own place.
    Input::SimulateMousePosition({50, 60});
    Input::SimulateKey(Engine::KeyCode::Escape, true);
    Frame();
    // The key is still down in this second frame, yet one event is expected: the press counts, not
    // the hold.
    Frame();
    ASSERT_THAT(Types(), ElementsAre(GestureType::BackButtonPressed));
    EXPECT_EQ(gestures[0].Position, Vector2::zero);
    EXPECT_EQ(gestures[0].StartPosition, Vector2::zero);
    EXPECT_EQ(gestures[0].EndPosition, Vector2::zero);
}

class GestureListenerTest : public GestureTest {
protected:
    // The manager has to exist before the first listener wakes, because a listener that wakes
    // without one is not registered.
    GestureListenerTest() { manager = MakeManager(); }

    UIGestureListener* MakeListener(const std::string& name, GestureType when, bool withElement = false) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        if (withElement) {
            element = object->AddComponent<UIElement>();
        }
        auto* listener = object->AddComponent<UIGestureListener>();
        EventGesture entry;
        entry.when = when;
        // The handler keeps its own copy of name: the parameter refers to a string that may be
        // gone by the time a gesture is raised.
        entry.designerEvent += Engine::Action<>([this, name] { calls.push_back(name); });
        listener->eventGestures.push_back(std::move(entry));
        object->SetActive(true);
        return listener;
    }

    static void Raise(GestureType type) { UIGestureManager::RaiseOnGestureEvent({{}, {}, {}, type}); }

    UIGestureManager* manager = nullptr;
    UIElement* element = nullptr;
    std::vector<std::string> calls;
};

TEST_F(GestureListenerTest, ListenersRunLastRegisteredFirstAndOnlyForKindsTheirEntryHolds) {
    MakeListener("first", GestureType::Tap);
    // Gesture kinds combine as bits, so one entry can answer to several of them.
    MakeListener("both", static_cast<GestureType>(static_cast<int>(GestureType::Tap) |
                                                  static_cast<int>(GestureType::LongTap)));
    Raise(GestureType::Tap);
    Raise(GestureType::LongTap);
    Raise(GestureType::SwipeUp);
    // Tap reaches "both" and then "first", LongTap reaches "both" alone, and SwipeUp matches no
    // entry although OnAnyEvent still reports it.
    EXPECT_THAT(calls, ElementsAre("both", "first", "both"));
    EXPECT_THAT(Types(), ElementsAre(GestureType::Tap, GestureType::LongTap, GestureType::SwipeUp));
}

TEST_F(GestureListenerTest, ANavigationEntryShowsItsElementForEachKindItNames) {
    canvas->elementGroups.emplace_back("Screens", 5, GroupSettings::Additive);
    UIElement* page = MakeElement("Page", 7, 5);
    WakeCanvas();
    auto* listener = MakeListener("pages", GestureType::None);
    // The entry is added after the listener woke, so navigation has to be read when a gesture
    // arrives. Group 5 and element 7 match the page made above; Toggle shows it on SwipeLeft and
    // hides it on SwipeRight.
    listener->navigation.push_back({static_cast<GestureType>(static_cast<int>(GestureType::SwipeLeft) |
                                                             static_cast<int>(GestureType::SwipeRight)),
                                    NavigatioEvent(5, 7, ElementAction::Toggle)});
    Raise(GestureType::SwipeLeft);
    EXPECT_TRUE(page->IsVisible());
    Raise(GestureType::SwipeUp);
    EXPECT_TRUE(page->IsVisible());
    Raise(GestureType::SwipeRight);
    EXPECT_FALSE(page->IsVisible());
}

TEST_F(GestureListenerTest, AnInactiveObjectOrHiddenElementIgnoresGesturesUnlessAskedNotTo) {
    auto* listener = MakeListener("screen", GestureType::Tap, true);
    Raise(GestureType::Tap);
    EXPECT_THAT(calls, IsEmpty()) << "its element is not visible";
    listener->triggerOnlyWhenObjectIsActive = false;
    Raise(GestureType::Tap);
    EXPECT_THAT(calls, ElementsAre("screen"));

    auto* plain = MakeListener("plain", GestureType::Tap);
    plain->gameObject()->SetActive(false);
    Raise(GestureType::Tap);
    // The second "screen" comes from this last tap, since that listener's check is still off;
    // "plain" is absent because its object is inactive.
    EXPECT_THAT(calls, ElementsAre("screen", "screen"));
}

TEST_F(GestureListenerTest, ThrowingHandlersAreLoggedAndDeliveryGoesOn) {
    auto* throwing = MakeListener("throwing", GestureType::Tap);
    // Added after the recording handler, so "throwing" is noted in calls before the exception
    // leaves the entry.
    throwing->eventGestures[0].designerEvent +=
        Engine::Action<>([] { throw std::runtime_error("listener"); });
    MakeListener("after", GestureType::Tap);
    std::vector<std::string> order;
    UIGestureManager::OnTap +=
        Engine::Action<GestureEvent>([](GestureEvent) { throw std::runtime_error("tap"); });
    UIGestureManager::OnTap +=
        Engine::Action<GestureEvent>([&](GestureEvent) { order.push_back("skipped"); });
    Engine::Testing::LogCapture log;
    Raise(GestureType::Tap);
    EXPECT_THAT(calls, ElementsAre("after", "throwing"));
    EXPECT_THAT(order, IsEmpty());
    EXPECT_THAT(Types(), ElementsAre(GestureType::Tap)) << "OnAnyEvent still runs";
    // One exception comes from the listener and one from OnTap. The second also ends the OnTap
    // call, so its later handler does not run.
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 2u);
}

TEST_F(GestureListenerTest, DestroyedListenersAreDroppedAndADestroyedManagerEmptiesTheList) {
    auto* gone = MakeListener("gone", GestureType::Tap);
    MakeListener("kept", GestureType::Tap);
    ASSERT_EQ(UIGestureManager::Listeners.size(), 2u);
    // Destroying the listener's object must take it off the static list at once, without waiting
    // for a frame or a gesture.
    Engine::Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(UIGestureManager::Listeners.size(), 1u);
    Raise(GestureType::Tap);
    EXPECT_THAT(calls, ElementsAre("kept"));

    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_THAT(UIGestureManager::Listeners, IsEmpty());
    MakeListener("orphan", GestureType::Tap);
    EXPECT_THAT(UIGestureManager::Listeners, IsEmpty()) << "without a manager it stays unregistered";
}

} // namespace
} // namespace Vorn::UI
