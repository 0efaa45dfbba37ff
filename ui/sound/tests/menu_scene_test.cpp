// A menu as a scene places it, built in code and driven only by simulated input and frames: three
// screens of one Default group wired by navigation records, localised titles, a countdown label and a
// button that clicks. Everything it reads (packs, presets, fonts, sounds) is the authored content.

#include "SoundFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UITimerText.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedTextMesh.h"
#include "ui/sound/SoundClipAction.h"

#include <map>

namespace Vorn::UI {
namespace {

using namespace Testing;

/// Stands in for a button (a later layer): a click plays its sound and runs its navigation.
class ClickSound : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
    ENGINE_TYPE("Vorn.UI.Tests.ClickSound")
public:
    SoundClipAction sound;
    std::vector<NavigatioEvent> navigation;

    void OnPointerClick(Engine::UI::PointerEventData&) override {
        // The sound goes first, before a navigation event can begin to hide the screen this button
        // is on.
        sound.Invoke();
        for (NavigatioEvent& event : navigation) {
            event.Invoke();
        }
    }
};

constexpr std::int32_t kScreens = 10;
constexpr std::int32_t kHome = 1;
constexpr std::int32_t kShop = 2;
constexpr std::int32_t kSettings = 3;
// Seconds for each show and hide animation. The test waits this plus 0.1, so 0.4 s or about four
// frames, to be past the end.
constexpr float kAnimation = 0.3f;
// Serves both as the button's anchored position and as the touch point. The two agree because the
// button is anchored at (0, 0) of a screen that fills the canvas.
const Engine::Vector2 kShopButton{500.0f, 500.0f};

NavigatioEvent ShowScreen(std::int32_t id) {
    NavigatioEvent event;
    event.group = kScreens;
    event.uiElement = id;
    event.elementAction = ElementAction::Show;
    return event;
}

/// The characters in display order, left to right, as the label lays them out.
std::string DisplayOrder(const Engine::UI::Text& label) {
    std::string shown;
    // Lines are joined without a separator, so comparing the result with a whole text needs a
    // label that stays on one line.
    for (const auto& line : label.layout().lines) {
        for (const auto& run : line.runs) {
            shown += run.text;
        }
    }
    return shown;
}

// Builds the menu on top of the sound fixture, whose constructor has already put the sound manager
// in the scene when this one starts. A test body begins after one frame, with Home active and the
// other two screens switched off.
class MenuSceneTest : public SoundFixture {
protected:
    MenuSceneTest() {
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
        // Set before the localisation prefab is created, so anything it keeps under the persistent
        // path goes to this test's own temporary folder.
        Engine::Application::SetPersistentDataPath(folder.Path());
        RegisterLocalizationTypes();
        auto* localization = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization");
        EXPECT_NE(localization, nullptr);
        if (localization != nullptr) {
            Engine::Instantiate(localization);
        }
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();

        // The scene's objects are made inactive and enabled together, as a scene load does.
        root = Engine::UI::RectTransform::Create("Menu")->gameObject();
        // Switched off before the components are added, so none of them is enabled while half set
        // up; SetActive(true) at the end of the constructor starts them together.
        root->SetActive(false);
        auto* screen = root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::GraphicRaycaster>();
        canvas = root->AddComponent<UICanvas>();
        canvas->elementGroups.emplace_back("Screens", kScreens, GroupSettings::Default);

        // List order matters: back navigation goes to earlier screens, which the back-button walk has
        // passed already, so one press moves one screen.
        home = MakeScreen(screen, "Home", kHome, "Join", {});
        shop = MakeScreen(screen, "Shop", kShop, "Go to shop", {ShowScreen(kHome)});
        settings = MakeScreen(screen, "Settings", kSettings, "Change Name", {ShowScreen(kShop)});
        // This only marks Home as active; it comes to life when root is enabled. Shop and Settings
        // keep the inactive state MakeScreen gave them.
        home->gameObject()->SetActive(true);

        auto* homeRect = home->GetComponent<Engine::UI::RectTransform>();
        auto* button = Engine::UI::RectTransform::Create("ShopButton", homeRect);
        button->SetAnchors({0, 0}, {0, 0});
        button->SetSizeDelta({200, 200});
        button->SetAnchoredPosition(kShopButton);
        button->gameObject()->AddComponent<Engine::UI::Image>();
        auto* click = button->gameObject()->AddComponent<ClickSound>();
        click->sound.groupId = kInterfaceGroup;
        click->sound.identityId = kClick;
        click->navigation = {ShowScreen(kShop)};

        Engine::UI::Text* label = MakeLabel(homeRect, "OfferEnds", {});
        timer = label->gameObject()->AddComponent<UITimerText>();
        // The timer is given the localised component and not the bare label, so the countdown
        // follows the language and its reading direction.
        timer->text = label->GetComponent<LocalizedTextMesh>();
        timer->formatedValue.format = FormatType::TimeDD_HH_MM_SS;
        timerLabel = label;

        root->SetActive(true);
        Engine::Application::Step(0.1f);
    }

    // Simulated input belongs to the engine's static state, so a touch or key still held when a
    // test ends must not reach the next one.
    ~MenuSceneTest() override { Engine::Input::ResetState(); }

    UIElement* MakeScreen(Engine::UI::Canvas* screen, const char* name, std::int32_t id, const char* title,
                          std::vector<NavigatioEvent> back) {
        auto* rect = Engine::UI::RectTransform::Create(name, screen->rectTransform());
        // Anchors at opposite corners with a zero size delta stretch the screen over the whole
        // canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        Engine::GameObject* object = rect->gameObject();
        // Inactive before UIElement is added, so the id, group, animations and back events are in
        // place by the time the element is first enabled.
        object->SetActive(false);
        auto* element = object->AddComponent<UIElement>();
        element->mID = id;
        element->group = kScreens;
        element->elementName = name;
        element->onShowAnimations.emplace_back(Animation(object, "onShow", Engine::Vector3(1, 1, 1)));
        element->onHideAnimations.emplace_back(
            Animation(object, "onHide", Engine::Vector3(0.9f, 0.9f, 0.9f)));
        element->onBackButtonNavEvents = std::move(back);
        canvas->uiElements.emplace_back(element);
        titles[element] = MakeLabel(rect, std::string(name) + "Title", title);
        return element;
    }

    static Engine::TweenAnimation* Animation(Engine::GameObject* object, const char* id,
                                             Engine::Vector3 scale) {
        auto* animation = object->AddComponent<Engine::TweenAnimation>();
        animation->id = id;
        animation->animationType = Engine::TweenAnimationType::Scale;
        animation->endValueV3 = scale;
        animation->duration = kAnimation;
        // The animation must wait for the element to start it and must survive its own end: the
        // test shows Shop twice and hides it twice, with the same two components.
        animation->autoPlay = false;
        animation->autoKill = false;
        return animation;
    }

    /// A text-mesh label registered with the scene's localisation registry (an empty key: literal).
    static Engine::UI::Text* MakeLabel(Engine::UI::RectTransform* parent, const std::string& name,
                                       const std::string& key) {
        auto* rect = Engine::UI::RectTransform::Create(name, parent);
        auto* label = rect->gameObject()->AddComponent<Engine::UI::Text>();
        rect->SetSizeDelta({800, 100}); // one line: the display order reads whole
        auto* localized = rect->gameObject()->AddComponent<LocalizedTextMesh>();
        localized->textMesh = label;
        localized->m_dictKey = key;
        LocalizedScene::Instance()->Register(localized);
        return label;
    }

    static void Run(float seconds) { Engine::Application::StepFor(seconds, 0.1f); }

    static void Press(Engine::Vector2 position) {
        // Touch and release each get a frame of their own, so the event system sees both phases.
        // One call takes 0.2 s of game time.
        Engine::Input::SimulateTouch(0, position, Engine::TouchPhase::Began);
        Engine::Application::Step(0.1f);
        Engine::Input::SimulateTouch(0, position, Engine::TouchPhase::Ended);
        Engine::Application::Step(0.1f);
    }

    static void Back() {
        Engine::Input::SimulateKey(Engine::KeyCode::Escape, true);
        Engine::Application::Step(0.1f);
        // The key is released in a second frame, so the next call counts as a new press and not as
        // the same one held down.
        Engine::Input::SimulateKey(Engine::KeyCode::Escape, false);
        Engine::Application::Step(0.1f);
    }

    /// Frames until `seconds` of game time have passed since the countdown began.
    void RunUntilTimerAt(float seconds) {
        // Sums of 0.1 s steps drift a little, so the target counts as met one millisecond early:
        // at 9.9996 s a wait for 10 ends, where an exact comparison would run another frame. A
        // target already passed runs no frame.
        while (Engine::Time::time() - timerBegan < seconds - 1e-3f) {
            Engine::Application::Step(0.1f);
        }
    }

    /// Which screens are visible, in list order.
    std::vector<std::string> Visible() const {
        std::vector<std::string> names;
        // The fixed order makes the result comparable as a whole, so a check also proves that no
        // other screen is visible.
        for (const UIElement* element : {home, shop, settings}) {
            if (element->IsVisible()) {
                names.push_back(element->elementName);
            }
        }
        return names;
    }

    static void SwitchTo(const std::string& language) {
        Localization::Inst()->localization->SetLanguage(language);
    }

    // Built after the sound fixture but before this constructor's body, so an error logged while
    // the menu is being built also fails the final check of the test.
    Engine::Testing::LogCapture log;
    Engine::Testing::TempFolder folder;
    Engine::GameObject* root = nullptr;
    UICanvas* canvas = nullptr;
    UIElement* home = nullptr;
    UIElement* shop = nullptr;
    UIElement* settings = nullptr;
    // Filled by MakeScreen only, so loops over it check the three screen titles and leave out the
    // countdown label.
    std::map<const UIElement*, Engine::UI::Text*> titles;
    UITimerText* timer = nullptr;
    Engine::UI::Text* timerLabel = nullptr;
    float timerBegan = 0.0f;
};

using Names = std::vector<std::string>;

// Walks one session from start to end, each step relying on the state the one before left: click
// to Shop, jump to Settings by id, go back twice, then switch to Arabic and to English while the
// countdown runs. A step added or moved shifts the game time, but the waits for the timer count
// from timerBegan and absorb it as long as their target has not passed.
TEST_F(MenuSceneTest, ScreensNavigateByIdClickAndBackWhileLabelsFollowTheLanguage) {
    timerBegan = Engine::Time::time();
    // 90 s reads as 1m 30s; the format also covers days and hours, but parts that are zero do not
    // appear.
    timer->Begin(90.0f);
    Engine::Application::Step(0.1f);
    EXPECT_EQ(Visible(), (Names{"Home"}));
    EXPECT_EQ(titles[home]->text(), "Join");
    EXPECT_EQ(titles[shop]->text(), "Go to shop") << "a hidden screen's title is drawn too";
    EXPECT_EQ(timerLabel->text(), "1m 30s");

    // The button on Home clicks and navigates to the shop.
    Press(kShopButton);
    EXPECT_EQ(Count("play Click"), 1);
    // The click comes with the release, in the second frame of Press, so the 0.3 s animation
    // cannot have finished yet.
    EXPECT_EQ(shop->State(), ElementState::OnShow) << "the show waits for its animation";
    Run(kAnimation + 0.1f);
    EXPECT_EQ(shop->State(), ElementState::Visiable);
    EXPECT_EQ(home->State(), ElementState::InVisiable);
    EXPECT_EQ(Visible(), (Names{"Shop"})) << "the Default group hid Home";

    UICanvas::ShowElement(kSettings, true);
    Run(kAnimation + 0.1f);
    EXPECT_EQ(Visible(), (Names{"Settings"}));
    // The same point as before: if Home's button still took input, the count would rise to 2 and
    // Shop would be shown again.
    Press(kShopButton);
    EXPECT_EQ(Count("play Click"), 1) << "Home is switched off, so its button takes no click";

    // Settings' back event shows Shop and Shop's shows Home. If one press were handled by both
    // screens, Home would already be visible at the next check.
    Back();
    Run(kAnimation + 0.1f);
    EXPECT_EQ(Visible(), (Names{"Shop"})) << "one press moves one screen back";
    Back();
    Run(kAnimation + 0.1f);
    EXPECT_EQ(Visible(), (Names{"Home"}));
    EXPECT_EQ(shop->State(), ElementState::InVisiable);

    // The steps so far took about 2.5 s, so this runs roughly 7.5 s more; 90 - 10 leaves 80 s, or
    // 1m 20s.
    RunUntilTimerAt(10.0f);
    EXPECT_EQ(timerLabel->text(), "1m 20s") << "the countdown follows game time";

    // The titles are read straight after the switch with no frame in between, so the change of
    // language has to reach them at once, hidden screens included.
    SwitchTo("ar");
    const std::map<const UIElement*, std::string> arabic{
        {home, "انضمام"}, {shop, "الذهاب إلى المتجر"}, {settings, "تغيير الاسم"}};
    for (const auto& [element, text] : arabic) {
        const Engine::UI::Text& title = *titles.at(element);
        EXPECT_EQ(title.text(), text) << element->elementName;
        EXPECT_TRUE(title.isRightToLeftText()) << element->elementName;
        // The stored text stays in logical order, so what the label lays out from left to right is
        // compared with the reordered form and not with the text itself.
        EXPECT_EQ(DisplayOrder(title), LocalizationOrder::FixOrder(text)) << element->elementName;
    }
    RunUntilTimerAt(20.0f);
    // Composed by code, the countdown is stored reversed, so the right-to-left label shows it in reading
    // order with the Arabic units.
    EXPECT_TRUE(timerLabel->isRightToLeftText());
    // 90 - 20 leaves 70 s, one minute and ten seconds. The stored string is the shown one reversed
    // character by character, which is why the 10 appears in it as 01.
    EXPECT_EQ(timerLabel->text(), "ث01 د1");
    EXPECT_EQ(DisplayOrder(*timerLabel), "1د 10ث");

    SwitchTo("en");
    for (const auto& [element, title] : titles) {
        EXPECT_FALSE(title->isRightToLeftText()) << element->elementName;
        // In a left-to-right language, layout order and stored order are the same, so a label
        // still reversed from the Arabic step would fail here.
        EXPECT_EQ(DisplayOrder(*title), title->text()) << element->elementName;
    }
    EXPECT_EQ(titles[settings]->text(), "Change Name");
    // 90 - 31 leaves 59 s, the first whole second below a minute, so the minutes part has to
    // disappear.
    RunUntilTimerAt(31.0f);
    EXPECT_EQ(timerLabel->text(), "59s");
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

} // namespace
} // namespace Vorn::UI
