/*
 * Builds popups by hand or from authored templates, fills them through chained calls and checks
 * what opens, what a tap sets off and when the popup closes. A typical chain begins with Clear,
 * adds its parts and ends with Open; texts, buttons and images become copies of hidden templates
 * in spawnedObjects, while the title, close buttons and input field are the popup's own and are
 * switched on in place. Taps go to screen points, so the layout made by the fixture and its tap
 * helpers must agree. Popups can be looked up statically by kind, so one left over from an earlier
 * step can affect the next.
 */
#include "ControlFixture.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedUIText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vorn::UI {
namespace {

using Lines = std::vector<std::string>;

/// A popup laid out on the screen: a green button template at (0, 0), a close button at (300, 0).
class PopupTest : public Testing::ControlFixture {
protected:
    PopupTest() {
        // Saved data goes to a temporary folder, set before the localisation is created. The type
        // registrations must also come first, because the load at the end needs them to build its
        // components.
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::RegisterEngineTypes();
        RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        RegisterUITypes();
        // The authored localisation, so that keys translate as in the game.
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization"));
    }

    UIPopup* MakePopup(PopUpType type, const char* name = "Popup") {
        auto* rect = Engine::UI::RectTransform::Create(name, screen->rectTransform());
        // With anchors and pivot at (0, 0) the popup starts in the corner of the screen, so the
        // positions of its children are screen positions as well.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({1000, 600});
        // The object stays inactive until every part is assigned, so the popup does not wake with
        // its references still empty.
        rect->gameObject()->SetActive(false);
        rect->gameObject()->AddComponent<UIAutonomeElement>();
        auto* popup = rect->gameObject()->AddComponent<UIPopup>();
        popup->popUpType = type;
        popup->titleText = Label(rect, "Title");
        popup->etalonText = Label(rect, "Line");
        auto* green = Place<UIPopupButton>(rect, "Green", {0, 0});
        green->style = ButtonStyle::Green;
        green->labelText = Label(green->GetComponent<Engine::UI::RectTransform>(), "Label");
        // The template itself is hidden. A button added from it appears at the same place, which
        // is why tapping (50, 50) reaches the copy.
        green->gameObject()->SetActive(false);
        popup->popupButtons = {green};
        popup->closeButtons = {Place<UIAutonomeButton>(rect, "Close", {300, 0})};
        auto* field = Place<UIPopUpTextMeshInputField>(rect, "Name", {600, 0});
        field->inputField = field->gameObject()->AddComponent<Engine::UI::InputField>();
        field->inputField->SetTextComponent(field->gameObject()->AddComponent<Engine::UI::Label>());
        popup->inputField = field;
        rect->gameObject()->SetActive(true);
        if (popup->uiElement) { // a duplicate of a single kind has left already
            // The popup starts closed, so a test sees it open only after its own call to Open.
            popup->uiElement->Hide();
        }
        return popup;
    }

    static LocalizedText* Label(Engine::UI::RectTransform* parent, const char* name) {
        auto* rect = Engine::UI::RectTransform::Create(name, parent);
        auto* label = rect->gameObject()->AddComponent<LocalizedUIText>();
        label->text = rect->gameObject()->AddComponent<Engine::UI::Label>();
        return label;
    }

    template <class C>
    static C* Place(Engine::UI::RectTransform* parent, const char* name, Engine::Vector2 corner) {
        // Each control is a square of 100 by 100 with an image to receive taps. Its middle is the
        // corner plus 50, so the close button at (300, 0) is tapped at (350, 50).
        auto* rect = Engine::UI::RectTransform::Create(name, parent);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(corner);
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        return rect->gameObject()->AddComponent<C>();
    }

    void TapGreen() { Tap({50, 50}); }
    void TapClose() { Tap({350, 50}); }
    // 1/64 s is exact in binary, so adding up frames brings no rounding error into the close timer
    // test.
    static void Frame() { Engine::Application::Step(1.0f / 64.0f); }

    // Members are initialised before the constructor body runs, so the folder exists when its path
    // is used there, although it is declared last.
    Engine::Testing::TempFolder folder;
};

TEST_F(PopupTest, ChainBuildsOneOfEach) {
    UIPopup* popup = MakePopup(PopUpType::Main);
    int closes = 0;
    popup->Clear()
        .SetTitle("Select")
        .AddText("Try again")
        .AddButton("Ok", {}, ButtonStyle::Green, true)
        .AddCloseButtons(Engine::Action<>([&closes] { ++closes; }))
        .Open();
    EXPECT_TRUE(popup->IsOpen());
    // Only the text and the button are copies, stored in the order of the calls. The casts by
    // index below depend on that order.
    ASSERT_EQ(popup->spawnedObjects.size(), 2u);
    EXPECT_TRUE(popup->spawnedObjects[0]->gameObject()->activeSelf());
    EXPECT_TRUE(popup->spawnedObjects[1]->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<LocalizedText*>(popup->spawnedObjects[0].Get())->GetTextValue(), "Try again");
    EXPECT_EQ(static_cast<UIPopupButton*>(popup->spawnedObjects[1].Get())->labelText->GetTextValue(), "Ok");
    EXPECT_EQ(popup->titleText->GetTextValue(), "Select");
    EXPECT_FALSE(popup->etalonText->gameObject()->activeSelf());
    EXPECT_TRUE(popup->titleText->gameObject()->activeSelf());
    EXPECT_TRUE(popup->closeButtons[0]->gameObject()->activeSelf());
    // The input field is handed out as it is, not copied, so the same pointer comes back and the
    // number of spawned objects does not change.
    EXPECT_EQ(popup->AddInputField(false), popup->inputField.Get());
    EXPECT_TRUE(popup->inputField->gameObject()->activeSelf());

    popup->Clear();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(popup->spawnedObjects.empty());
    EXPECT_FALSE(popup->titleText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->closeButtons[0]->gameObject()->activeSelf());
    // Clear closes the popup without running the close listeners; they are simply dropped.
    EXPECT_EQ(closes, 0);
}

struct TimerCase {
    const char* name;
    float builderTimer; // 0: none set
    float defaultTimer;
    // Counts only the frames after which the popup was still open, so the frame that closes it is
    // not included.
    int framesOpen; // frames of 1/64 s the popup stays open; -1: stays open
};

TEST_F(PopupTest, CloseTimers) {
    // One frame is 0.015625 s. A timer of 0.02 s survives the first frame and ends in the second
    // at 0.03125, giving 1. The default of 0.05 s is still running after three frames at 0.046875
    // and ends in the fourth at 0.0625, giving 3. A default of -1 means none.
    const TimerCase cases[] = {
        {"0.01 s arms nothing", 0.01f, -1.0f, -1},
        {"0.02 s closes on the first frame after it", 0.02f, -1.0f, 1},
        {"the default applies without a timer", 0.0f, 0.05f, 3},
        {"a builder's timer wins over the default", 0.02f, 0.05f, 1},
    };
    for (const auto& c : cases) {
        UIPopup* popup = MakePopup(PopUpType::Window, c.name);
        popup->defaultCloseTimer = c.defaultTimer;
        if (c.builderTimer > 0.0f) {
            popup->SetCloseTimer(c.builderTimer);
        }
        popup->Open();
        int open = 0;
        // Twenty frames are about 0.31 s, longer than any timer in the table, so a popup still
        // open by then counts as staying open.
        while (popup->IsOpen() && open < 20) {
            Frame();
            open += popup->IsOpen() ? 1 : 0;
        }
        EXPECT_EQ(popup->IsOpen() ? -1 : open, c.framesOpen) << c.name;
        popup->Close();
        // The popup is removed at once and not at the end of the frame, so the next case does not
        // run beside it.
        Engine::Object::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(PopupTest, TypedTextReachesTheClickCallbackAFrameLater) {
    UIPopup* popup = MakePopup(PopUpType::Main);
    Lines received;
    int actions = 0;
    UIPopUpInputFieldBase* field = popup->Clear().AddInputField(true);
    ASSERT_NE(field, nullptr);
    // The callback is set on the field and not on the button, yet the button's click is what
    // triggers it.
    field->SetOnClickCallback(
        Engine::Action<std::string>([&received](std::string text) { received.push_back(text); }));
    popup->AddButton("Ok", Engine::Action<>([&actions] { ++actions; }), ButtonStyle::Green, true).Open();
    static_cast<UIPopUpTextMeshInputField*>(field)->Field()->SetText("Rin");

    // The tap runs the button's action and closes the popup straight away. The typed text is taken
    // out of the field at that moment and delivered later, so for a while both the field and the
    // received list are empty.
    TapGreen();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(field->Text(), "") << "cleared before the callback";
    Frame();
    Frame();
    EXPECT_EQ(received, (Lines{"Rin"}));
}

TEST_F(PopupTest, ButtonThatDoesNotCloseCanBeClickedAgain) {
    UIPopup* popup = MakePopup(PopUpType::Main);
    int actions = 0;
    popup->Clear()
        .AddButton("Ok", Engine::Action<>([&actions] { ++actions; }), ButtonStyle::Green, false)
        .Open();
    // The last argument of AddButton was false, so the first tap leaves the popup open and the
    // button is there for the second.
    TapGreen();
    TapGreen();
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(PopupTest, CloseListenersRunOnlyForACloseButtonAndOnce) {
    UIPopup* popup = MakePopup(PopUpType::Main);
    int closes = 0;
    popup->Clear()
        .AddButton("Ok", {}, ButtonStyle::Green, true)
        .AddCloseButtons(Engine::Action<>([&closes] { ++closes; }))
        .Open();
    // This button closes the popup too, but a listener given to AddCloseButtons does not hear of
    // it.
    TapGreen();
    Frame();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(closes, 0);

    // There is no Clear in between, so the listener from the first chain is still waiting. The
    // empty action adds nothing and does not replace it, and the close button now runs it once.
    popup->AddCloseButtons({}).Open();
    TapClose();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(closes, 1);

    popup->AddCloseButtons({}).Open();
    TapClose();
    EXPECT_EQ(closes, 1) << "dropped after running";
}

TEST_F(PopupTest, KindsKeepOneInstanceAndWindowsAList) {
    UIPopup* main = MakePopup(PopUpType::Main);
    UIPopup* second = MakePopup(PopUpType::Main, "Second");
    // The second Main popup gives way to the first and is destroyed, so its raw pointer must not
    // be used afterwards. The Ref turns false instead.
    const Engine::Ref<UIPopup> secondRef = second;
    UIPopup* dark = MakePopup(PopUpType::Dark, "Dark");
    UIPopup* window = MakePopup(PopUpType::Window, "Window");
    // The duplicate is gone only once a frame has run.
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(UIPopup::Main(), main);
    EXPECT_EQ(UIPopup::GetWindow(PopUpType::Dark), dark);
    EXPECT_EQ(UIPopup::GetWindow(PopUpType::Window), window);
    // The explicit size type picks the overload by position instead of by kind. Only one window is
    // listed, at position 0, so 1 gives null.
    EXPECT_EQ(UIPopup::GetWindow(std::size_t{1}), nullptr);
    EXPECT_EQ(UIPopup::Toast(), nullptr);

    Engine::Object::DestroyImmediate(window->gameObject());
    EXPECT_EQ(UIPopup::GetWindow(PopUpType::Window), nullptr);
    main->Open();
    main->Close();
    // No frame passes between closing and this check, so the two times can be compared exactly.
    EXPECT_EQ(UIPopup::LastClosedTime(), Engine::Time::realtimeSinceStartup());
}

TEST_F(PopupTest, MissingPartsAreLoggedAndTheChainGoesOn) {
    Engine::Testing::LogCapture log;
    UIPopup* popup = MakePopup(PopUpType::Toast);
    // Taking the field away makes AddInputField return null and log the first of the six expected
    // errors.
    popup->inputField = nullptr;
    SharedUtility::AssetReferenceSprite sprite;
    EXPECT_EQ(popup->AddInputField(false), nullptr);
    popup->Clear()
        .AddButton("Ok", {}, ButtonStyle::Red, true)
        .AddImage(std::string("https://example.invalid/a.png"))
        .AddImage(std::shared_ptr<Engine::Sprite>())
        .AddImage(sprite)
        .AddCloseButtons({}, {5})
        .AddText("Try again")
        .Open();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"Input field is not defined", "Button with style is not defined Red",
                     "Network Raw image is not defined", "Sprite image is not defined",
                     "Sprite image is not defined", "Close button index is out of range 5"}));
    // Only the text found its template, which shows that a failed step adds no empty entry.
    EXPECT_EQ(popup->spawnedObjects.size(), 1u);
    EXPECT_FALSE(popup->closeButtons[0]->gameObject()->activeSelf());
}

/// The screen point at the middle of a control.
Engine::Vector2 Middle(const Engine::Component* control) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (0, 0) and (100,
    // 100) give (50, 50).
    const auto corners = control->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

TEST_F(PopupTest, AuthoredTemplatesBuildAndHandOnTheTypedName) {
    for (const char* path :
         {"Prefabs/UI/Popups/Main", "Prefabs/UI/Popups/Window", "Prefabs/UI/Popups/Toast"}) {
        const auto* prefab = Engine::Resources::Load<Engine::GameObject>(path);
        ASSERT_NE(prefab, nullptr) << path;
        Engine::Instantiate(prefab, screen->transform());
    }
    UIPopup* main = UIPopup::Main();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(UIPopup::Toast(), nullptr);
    ASSERT_NE(UIPopup::GetWindow(PopUpType::Window), nullptr);
    EXPECT_FALSE(main->IsOpen());
    for (const ButtonStyle style :
         {ButtonStyle::Default, ButtonStyle::Yellow, ButtonStyle::Green, ButtonStyle::Red}) {
        // Every button style must have a template in the authored Main popup, otherwise AddButton
        // would log an error for it instead of adding a button.
        EXPECT_TRUE(std::any_of(main->popupButtons.begin(), main->popupButtons.end(),
                                [style](const auto& b) { return b->style == style; }));
    }

    Lines names;
    UIPopUpInputFieldBase* field = main->Clear().SetTitle("Change").AddInputField(true);
    ASSERT_NE(field, nullptr);
    field->SetOnClickCallback(
        Engine::Action<std::string>([&names](std::string name) { names.push_back(name); }));
    main->AddButton("Save", {}, ButtonStyle::Green, true).AddCloseButtons({}).Open();
    EXPECT_EQ(field->PlaceholderText(), "Enter Text");
    static_cast<UIPopUpTextMeshInputField*>(field)->Field()->SetText("Rin");
    // Save was the last object added, so it is at the back of the list. Its place comes from the
    // authored layout, so the tap point is computed and not fixed.
    const auto* button = static_cast<const UIPopupButton*>(main->spawnedObjects.back().Get());
    Tap(Middle(button));
    Frame();
    EXPECT_FALSE(main->IsOpen());
    EXPECT_EQ(names, (Lines{"Rin"}));

    UIPopup* toast = UIPopup::Toast();
    toast->Clear().AddText("Try again").Open();
    // No timer is set on this chain. The toast is open after 2.9 s and closed after 3.1 s, so the
    // time stored in its template must lie between the two.
    Engine::Application::StepFor(2.9f, 0.1f);
    EXPECT_TRUE(toast->IsOpen());
    Engine::Application::StepFor(0.2f, 0.1f);
    EXPECT_FALSE(toast->IsOpen()) << "a toast closes by its default timer";
}

} // namespace
} // namespace Vorn::UI
