// A window-less menu built in code and stepped frame by frame as the client runs, driven only by simulated
// touches: buttons move between two screens of a Default group and vibrate, the authored main popup takes
// a typed name, the authored toast closes by its own timer, a badge sums its counts, a swipe turns a page
// and a button loads the second scene behind the authored loading window.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/storage/Haptics.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIGestureListener.h"
#include "ui/UIGestureManager.h"
#include "ui/UILoadingWindow.h"
#include "ui/UINotificationTag.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/UISceneLoader.h"
#include "ui/UITypes.h"
#include "ui/UIVibration.h"
#include "ui/localization/tests/LocalizationFixture.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI::Testing {
namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Game::HapticPattern;
using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// Group numbers and element numbers are separate sets, so kScreens and kHome can both be 1. A
// navigation event takes the group first and the element second.
constexpr std::int32_t kScreens = 1;
constexpr std::int32_t kHome = 1;
constexpr std::int32_t kPlay = 2;
constexpr std::int32_t kPages = 2;
constexpr std::int32_t kFirstPage = 11;
constexpr std::int32_t kSecondPage = 12;
// The step used by each helper below: a press takes two of these frames, about 0.07 s, and a swipe
// three, 0.1 s.
constexpr float kFrame = 1.0f / 30.0f;

// Builds the whole menu in the constructor, so each test begins with Home on view and only
// presses, swipes and steps time. Results are read from the elements on view, the recorded haptics
// and the captured log.
class MenuFlowTest : public LocalizationTest {
protected:
    MenuFlowTest() {
        // Screen, safe area and haptics are static, so they are put into a known state before
        // anything is built on them.
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
        Game::Haptics::Install(haptics);
        // The types are registered before the first prefab is loaded below, since the loading
        // window and popup prefabs carry UI components.
        SharedUtility::RegisterFoundationAssetTypes();
        RegisterUITypes();
        Start();
        // The builder runs when the scene is loaded, not here; finding "Arena" later proves that
        // it ran.
        Engine::SceneManager::AddToBuild("Second", Engine::SceneManager::Builder([](Engine::Scene) {
                                             Engine::GameObject::Create("Arena");
                                         }));

        // What the client keeps across loads: input, gestures, the loader and its window.
        Keep(Engine::GameObject::Create("EventSystem"))->AddComponent<Engine::UI::EventSystem>();
        Keep(Engine::GameObject::Create("Gestures"))->AddComponent<UIGestureManager>();
        Keep(Engine::GameObject::Create("SceneLoader"))->AddComponent<UISceneLoader>();
        const auto* windowPrefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/LoadingWindow");
        EXPECT_NE(windowPrefab, nullptr);
        // A failed EXPECT does not stop the constructor, so the pointer is checked again before it
        // is instantiated. Window then stays null, which the scene test asserts against.
        if (windowPrefab != nullptr) {
            window = Keep(Engine::Instantiate(windowPrefab))->GetComponent<UILoadingWindow>();
        }

        BuildMenu();
        // Steps the new menu once, so it has been through a frame before a test sends its first
        // touch.
        Frame();
    }
    // Undoes the static state that would outlive the fixture: simulated touches, the build list
    // with "Second", the installed haptics, the screen and the safe area.
    ~MenuFlowTest() override {
        Input::ResetState();
        Engine::SceneManager::ClearBuild();
        Game::Haptics::Install(nullptr);
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
    }

    // Returns its argument, so that adding a component can be chained onto the call.
    static Engine::GameObject* Keep(Engine::GameObject* object) {
        Engine::Object::DontDestroyOnLoad(object);
        return object;
    }

    /// The menu's objects stay inactive until all are set, as a scene load enables them together.
    void BuildMenu() {
        auto* rootRect = Engine::UI::RectTransform::Create("Menu");
        Engine::GameObject* root = rootRect->gameObject();
        menu = root;
        root->SetActive(false);
        auto* screen = root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::GraphicRaycaster>();
        canvas = root->AddComponent<UICanvas>();
        // The canvas and its two groups exist before MakeElement is called, because that helper
        // appends to the canvas. In a Default group, showing one element hides the one shown
        // before it.
        canvas->elementGroups.emplace_back("Screens", kScreens, GroupSettings::Default);
        canvas->elementGroups.emplace_back("Pages", kPages, GroupSettings::Default);

        home = MakeElement(screen->rectTransform(), "Home", kScreens, kHome);
        play = MakeElement(screen->rectTransform(), "Play", kScreens, kPlay);
        auto* homeRect = home->GetComponent<Engine::UI::RectTransform>();
        firstPage = MakeElement(homeRect, "FirstPage", kPages, kFirstPage);
        secondPage = MakeElement(homeRect, "SecondPage", kPages, kSecondPage);
        // Elements are created inactive; this page is switched on by hand so that Home has a page
        // on view when it first appears.
        firstPage->gameObject()->SetActive(true);

        // Pages turn only while Home is on screen: the listener sits on its element.
        auto* pages = home->gameObject()->AddComponent<UIGestureListener>();
        // Both entries name the page to show rather than toggling, so repeating a swipe in the
        // same direction leaves the same page on view.
        pages->navigation.push_back(
            {GestureType::SwipeLeft, NavigatioEvent(kPages, kSecondPage, ElementAction::Show)});
        pages->navigation.push_back(
            {GestureType::SwipeRight, NavigatioEvent(kPages, kFirstPage, ElementAction::Show)});

        // Has the same corner as the Back button on the Play screen. A touch at (150, 150)
        // therefore reaches whichever of the two is on view, which the first test relies on.
        playButton = MakeButton(homeRect, "PlayButton", {100, 100}, HapticPattern::MediumImpact);
        playButton->onClickNavigation = {NavigatioEvent(kScreens, kPlay, ElementAction::Show)};
        // A press animation below the button, collected as the authoring step collects it.
        auto* pulse =
            Engine::UI::RectTransform::Create("Pulse", playButton->GetComponent<Engine::UI::RectTransform>());
        pulseAnimation = pulse->gameObject()->AddComponent<Engine::TweenAnimation>();
        pulseAnimation->id = "onClick";
        pulseAnimation->animationType = Engine::TweenAnimationType::Scale;
        pulseAnimation->endValueV3 = Engine::Vector3(1.1f, 1.1f, 1.1f);
        // Navigation waits for this animation, so tests that press Play run 0.25 s before they
        // look at the next screen. Lengthening it means lengthening those waits too.
        pulseAnimation->duration = 0.2f;
        pulseAnimation->autoPlay = false;
        pulseAnimation->autoKill = false;
        // Searches below the button, so the Pulse child must already be in place. The first test
        // checks that exactly this animation was found.
        playButton->FindAnimationsFromChilds();

        badge = playButton->gameObject()->AddComponent<UINotificationTag>();
        badge->uiButton = playButton;
        // The badge shows the sum of both tags: counts of 2 and 3 read as "5".
        badge->displayTags = {NotificationTag::FriendRequests, NotificationTag::KeyChest};
        auto* count = Engine::GameObject::Create("Count", playButton->transform());
        auto* countText = count->AddComponent<LocalizedUIText>();
        countText->text = count->AddComponent<Engine::UI::Label>();
        badge->notificationCount = countText;

        nameButton = MakeButton(homeRect, "NameButton", {300, 100}, HapticPattern::LightImpact);
        nameButton->onClickEvent.Add([this] { AskForName(); });
        auto* nameLine = Engine::GameObject::Create("PlayerName", homeRect->transform());
        playerName = nameLine->AddComponent<LocalizedUIText>();
        playerName->text = nameLine->AddComponent<Engine::UI::Label>();

        auto* playRect = play->GetComponent<Engine::UI::RectTransform>();
        backButton = MakeButton(playRect, "BackButton", {100, 100}, HapticPattern::Selection);
        backButton->onClickNavigation = {NavigatioEvent(kScreens, kHome, ElementAction::Show)};
        battleButton = MakeButton(playRect, "BattleButton", {300, 100}, HapticPattern::HeavyImpact);
        // LoadScene is static and needs no pointer to the loader, which was created in the
        // constructor and is kept across the load.
        battleButton->onClickEvent.Add([] { UISceneLoader::LoadScene("Second"); });

        for (const char* path : {"Prefabs/UI/Popups/Main", "Prefabs/UI/Popups/Toast"}) {
            const auto* prefab = Engine::Resources::Load<Engine::GameObject>(path);
            EXPECT_NE(prefab, nullptr) << path;
            if (prefab != nullptr) {
                // The popups are placed under the still inactive root, so they wake together with
                // the menu. Tests reach them later through UIPopup::Main and UIPopup::Toast.
                Engine::Instantiate(prefab, screen->transform());
            }
        }
        root->SetActive(true);
        // The menu opens on Home as the client opens it: through the canvas, so Home is shown, not merely on.
        UICanvas::ShowElement(kHome, true);
    }

    UIElement* MakeElement(Engine::UI::RectTransform* parent, const char* name, std::int32_t group,
                           std::int32_t id) {
        auto* rect = Engine::UI::RectTransform::Create(name, parent);
        // Anchors at opposite corners with a zero size delta make the element exactly as large as
        // its parent.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->gameObject()->SetActive(false);
        auto* element = rect->gameObject()->AddComponent<UIElement>();
        // The number and group are written while the object is inactive, so they are in place
        // before the element first wakes.
        element->mID = id;
        element->group = group;
        element->elementName = name;
        canvas->uiElements.emplace_back(element);
        return element;
    }

    /// A 100 px square button at `corner` that vibrates `pattern` when clicked.
    static UIButton* MakeButton(Engine::UI::RectTransform* parent, const char* name, Vector2 corner,
                                HapticPattern pattern) {
        auto* rect = Engine::UI::RectTransform::Create(name, parent);
        // With anchors and pivot both at the lower left, the anchored position is the button's own
        // corner: {300, 100} covers x from 300 to 400 and y from 100 to 200.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(corner);
        // The raycaster needs a graphic to hit; without the image a touch would pass through the
        // button.
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        auto* vibration = rect->gameObject()->AddComponent<UIVibration>();
        vibration->trigger = UIVibration::VibrateTrigger::OnClicked;
        vibration->type = pattern;
        return rect->gameObject()->AddComponent<UIButton>();
    }

    /// The Name button's handler: the main popup with a field whose button hands the name on.
    void AskForName() {
        UIPopup* main = UIPopup::Main();
        UIPopUpInputFieldBase* field = main->Clear().SetTitle("Change").AddInputField(false);
        // AddInputField can yield no field, and then the popup is left unopened instead of
        // dereferencing null.
        if (field == nullptr) {
            return;
        }
        // The path of the name: a click on Save makes the field hand its text to this callback,
        // which writes the label and opens the toast. The text arrives one frame after the click,
        // as the popup test shows.
        field->SetOnClickCallback(Engine::Action<std::string>([this](std::string name) {
            playerName->SetTextValue(name);
            UIPopup::Toast()->Clear().AddTextValue("Hello " + name).Open();
        }));
        // Save is added after the field and so is the last spawned object, which is how the test
        // finds it. Its own handler is left empty because the field's callback does the work.
        main->AddButton("Save", {}, ButtonStyle::Green, true).Open();
    }

    static void Frame() { Engine::Application::Step(kFrame); }
    static void Run(float seconds) { Engine::Application::StepFor(seconds, kFrame); }

    /// A finger down and up at a point, a frame each.
    static void Press(Vector2 point) {
        // The phases go into separate frames so that the press is processed before the release;
        // set together, the second would replace the first for the same finger.
        Input::SimulateTouch(0, point, TouchPhase::Began);
        Frame();
        Input::SimulateTouch(0, point, TouchPhase::Ended);
        Frame();
    }
    static void Press(const Engine::Component* control) { Press(Middle(control)); }

    /// A finger dragged sideways by `dx` over three frames, away from every control.
    static void Swipe(float dx) {
        // The buttons lie between x 100 and 400 and y 100 and 200, so neither this start nor a
        // drag of 100 px either way touches them.
        const Vector2 start{600, 400};
        Input::SimulateTouch(0, start, TouchPhase::Began);
        Frame();
        Input::SimulateTouch(0, start + Vector2(dx, 0), TouchPhase::Moved);
        Frame();
        Input::SimulateTouch(0, start + Vector2(dx, 0), TouchPhase::Ended);
        Frame();
    }

    static Vector2 Middle(const Engine::Component* control) {
        // Corners 0 and 2 are diagonally opposite, so their average is the centre. It is computed
        // from the rectangle alone and so also works for a control on a hidden screen.
        const auto corners = control->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    /// The screens on view and, on Home, its page.
    Names Visible() const {
        Names names;
        for (const UIElement* element : {home, play, firstPage, secondPage}) {
            // Both checks are needed: a page can count as visible by itself while its parent Home
            // is hidden, and then it must not be listed. The fixed order of the loop keeps the
            // result independent of which element was shown first.
            if (element->IsVisible() && element->gameObject()->activeInHierarchy()) {
                names.push_back(element->elementName);
            }
        }
        return names;
    }

    // Shared with the haptics service, so the test can read the played patterns from the same
    // object that receives them.
    std::shared_ptr<Game::HeadlessHaptics> haptics = std::make_shared<Game::HeadlessHaptics>();
    // A Ref turns false once its object is destroyed, so the scene test can ask whether the menu
    // is gone; a raw pointer could not tell.
    Engine::Ref<Engine::GameObject> menu;
    UICanvas* canvas = nullptr;
    UIElement* home = nullptr;
    UIElement* play = nullptr;
    UIElement* firstPage = nullptr;
    UIElement* secondPage = nullptr;
    UIButton* playButton = nullptr;
    UIButton* nameButton = nullptr;
    UIButton* backButton = nullptr;
    UIButton* battleButton = nullptr;
    Engine::TweenAnimation* pulseAnimation = nullptr;
    UINotificationTag* badge = nullptr;
    LocalizedUIText* playerName = nullptr;
    UILoadingWindow* window = nullptr;
};

TEST_F(MenuFlowTest, ButtonsMoveBetweenScreensAfterTheirPressAnimationAndVibrate) {
    ASSERT_THAT(playButton->onClickAnimations, ElementsAre(pulseAnimation)) << "collected from below";
    EXPECT_EQ(Visible(), (Names{"Home", "FirstPage"}));

    Press(playButton);
    // The press took about 0.07 s of the 0.2 s animation, so Home must still be on view.
    EXPECT_EQ(Visible(), (Names{"Home", "FirstPage"})) << "the navigation waits for the press animation";
    Run(0.25f);
    EXPECT_EQ(Visible(), (Names{"Play"})) << "the Default group hid Home";

    Press(Middle(playButton)); // Home's button is off screen: the place now holds the Back button
    EXPECT_EQ(Visible(), (Names{"Home", "FirstPage"}));
    // One pattern for each press, in order: MediumImpact from the Play button, then Selection from
    // the Back button. The second screen change needs no wait, as no press animation was given to
    // Back.
    EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::MediumImpact, HapticPattern::Selection));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), Names{});
}

TEST_F(MenuFlowTest, TheMainPopupHandsOnATypedNameAndTheToastClosesAfterThreeSeconds) {
    UIPopup* main = UIPopup::Main();
    UIPopup* toast = UIPopup::Toast();
    ASSERT_TRUE(main != nullptr && toast != nullptr);
    Press(nameButton);
    ASSERT_TRUE(main->IsOpen());
    // The popup holds its field by the base type; the cast relies on the authored prefab using the
    // text mesh variant, whose Field() the test needs.
    auto* field = static_cast<UIPopUpTextMeshInputField*>(main->inputField.Get());
    Press(field);
    ASSERT_TRUE(field->Field()->isFocused()) << "a tap on the field begins the edit";
    field->Field()->ProcessTyped("Rin");

    // Presses Save, the object the popup spawned last.
    Press(main->spawnedObjects.back().Get());
    EXPECT_FALSE(main->IsOpen());
    EXPECT_EQ(playerName->GetTextValue(), "") << "the name follows a frame after the click";
    Frame();
    EXPECT_EQ(playerName->GetTextValue(), "Rin");
    // The field has to be emptied once the name is handed on, or the next opening would begin with
    // the old text.
    EXPECT_TRUE(field->Field()->text().empty());
    ASSERT_TRUE(toast->IsOpen());
    const float opened = Engine::Time::time();

    Run(2.9f - (Engine::Time::time() - opened));
    EXPECT_TRUE(toast->IsOpen());
    // Brackets the three second timer: open at 2.9 s, closed by 3.1 s. The margin of 0.1 s on each
    // side is three frames, so rounding to whole frames does not decide the result.
    Run(0.2f);
    EXPECT_FALSE(toast->IsOpen());
    EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::LightImpact)) << "popup buttons do not vibrate";
    EXPECT_EQ(log.Messages(Engine::LogType::Error), Names{});
}

TEST_F(MenuFlowTest, TheBadgeSumsItsCountsAndASwipeTurnsThePageOnlyOnHome) {
    NotificationTagManager::UpdateValue(NotificationTag::FriendRequests, 2);
    NotificationTagManager::UpdateValue(NotificationTag::KeyChest, 3);
    // The counts are set without touching the badge; its text is read after one frame has passed.
    Frame();
    EXPECT_EQ(badge->notificationCount->GetTextValue(), "5");

    // 100 px is well beyond the swipe distance of 20, and a negative dx counts as SwipeLeft, which
    // shows the second page.
    Swipe(-100.0f);
    EXPECT_EQ(Visible(), (Names{"Home", "SecondPage"}));
    Swipe(100.0f);
    EXPECT_EQ(Visible(), (Names{"Home", "FirstPage"}));

    // Leaves Home, whose object carries the page listener. With that element hidden, the next
    // swipe must change nothing on view.
    Press(playButton);
    Run(0.25f);
    Swipe(-100.0f);
    EXPECT_EQ(Visible(), (Names{"Play"})) << "the listener's screen is hidden";
    EXPECT_EQ(log.Messages(Engine::LogType::Error), Names{});
}

TEST_F(MenuFlowTest, TheSecondSceneLoadsBehindTheLoadingWindow) {
    ASSERT_NE(window, nullptr);
    Press(playButton);
    Run(0.25f);
    Press(battleButton);
    EXPECT_TRUE(UISceneLoader::IsLoading());
    // The window must already cover the screen in the frame where the load begins, before the old
    // scene is taken down.
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->loadingScreen->IsVisible());

    Run(0.5f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Second");
    EXPECT_FALSE(UISceneLoader::IsLoading());
    // The window can still be queried here because it was kept across the load.
    EXPECT_FALSE(window->IsVisible());
    // The menu's objects are gone from here on, so the raw pointers into it, such as playButton or
    // home, must not be used after the load.
    EXPECT_FALSE(menu) << "the menu went with its scene";
    EXPECT_NE(Engine::GameObject::Find("Arena"), nullptr);
    EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::MediumImpact, HapticPattern::HeavyImpact));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), Names{});
}

} // namespace
} // namespace Vorn::UI::Testing
