// The menu's navigation hub over the authored popups: the processing time-out, the back key's quit
// question, the loading window until the menu is ready, and the rarity colours.
#include "engine/input/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "menu/MenuConst.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UILoadingWindow.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::Rarity;
using UI::UIPopup;

// Tests combine two steps in either order: Ready marks the backend ready and runs two frames,
// MakeMenu builds the scene and runs one. Calling Ready first gives a menu that finds its backend
// waiting; calling it second shows the loading phase.
class MenuNavigationTest : public Networking::Testing::ScreenFixture {
protected:
    MenuNavigationTest() : ScreenFixture({}) {
        MakePopups();
        backend = MakeManager();
        backend->SetEnabled(false); // never signs in: readiness is set by hand
    }
    ~MenuNavigationTest() override { MenuManager::IsReady().OnValueUpdated.Clear(); }

    /// The menu scene: canvas with its raycaster, the arena and processing screens, the menu and its hub.
    void MakeMenu() {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        // Kept inactive until the hub's three references are set, so that activation at the end
        // starts a fully wired scene.
        canvasObject->SetActive(false);
        auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
        raycaster = canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
        arena = Element(canvas, "Arena", 1);
        processing = Element(canvas, "Processing", 2);
        canvasObject->AddComponent<MenuManager>();
        navigation = canvasObject->AddComponent<MenuNavigation>();
        navigation->raycaster = raycaster;
        navigation->arenaUI = arena;
        navigation->processingUI = processing;
        canvasObject->SetActive(true);
        Frame(0.02f);
    }
    static UI::UIElement* Element(UI::UICanvas* canvas, const char* name, std::int32_t id) {
        auto* object = Engine::GameObject::Create(name, canvas->transform());
        auto* element = object->AddComponent<UI::UIElement>();
        // The element is entered in the canvas's list by hand, and the ids 1 and 2 tell the two
        // screens apart.
        element->mID = id;
        element->elementName = name;
        canvas->uiElements.emplace_back(element);
        return element;
    }
    // Time passes in frames of 0.1 s. Rounding in t can add a frame, so the tests stay well to
    // either side of a limit, such as 9.5 s and 10.5 s around 10 s.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            Frame(0.1f);
        }
    }
    // The key is down for one frame and up for the next, so a following Back counts as a new press
    // and not as a key still held.
    void Back() {
        Engine::Input::SimulateKey(Engine::KeyCode::Escape, true);
        Frame(0.02f);
        Engine::Input::SimulateKey(Engine::KeyCode::Escape, false);
        Frame(0.02f);
    }
    // With a menu present the first frame notices the backend and the second raises the menu's
    // readiness.
    void Ready() {
        backend->IsReady.UpdateValue(true);
        Frame(0.02f);
        Frame(0.02f);
    }

    Networking::LumioManager* backend = nullptr;
    Engine::UI::GraphicRaycaster* raycaster = nullptr;
    UI::UIElement* arena = nullptr;
    UI::UIElement* processing = nullptr;
    MenuNavigation* navigation = nullptr;
};

TEST_F(MenuNavigationTest, ProcessingTimesOutToTheArenaWithAPopupUnlessAnsweredFirst) {
    Ready();
    MakeMenu();
    navigation->ShowProcessing(10);
    Wait(9.5f);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    navigation->ShowProcessing(10); // restarts the time-out
    // 19 s have now passed since the first call and 9.5 s since the second. No popup at this point
    // means that the second call replaced the first one's limit.
    Wait(9.5f);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    Wait(1.0f);
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_EQ(Lines(UIPopup::Main()), std::vector<std::string>{"Time Out"});
    EXPECT_EQ(Buttons(UIPopup::Main()), std::vector<std::string>{"Ok"});
    EXPECT_TRUE(arena->IsVisible());
    // Closed here, because the later checks ask whether a new popup has opened.
    UIPopup::Main()->Close();

    int callbacks = 0;
    navigation->ShowProcessing(10, Engine::Action<>([&callbacks] { ++callbacks; }));
    // Going to the main menu answers the request: after 11 s, past the limit of 10, neither the
    // callback nor the popup may come.
    navigation->ShowMainMenu();
    Wait(11);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());

    navigation->ShowProcessing(10, Engine::Action<>([&callbacks] { ++callbacks; }));
    Wait(11);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(UIPopup::Main()->IsOpen()); // the callback replaces the popup
}

TEST_F(MenuNavigationTest, BackKeyAsksToQuitOnlyOnTheSettledArena) {
    Ready();
    MakeMenu();
    Back(); // within 0.5 s of the arena showing
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    Wait(0.6f);
    // The arena stays hidden for longer than the 0.5 s settling time, so the refusal that follows
    // is due to its being hidden. Showing it again starts a new settling time, hence the further
    // wait.
    arena->Hide();
    Wait(0.6f);
    Back(); // arena hidden
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    arena->Show();
    Wait(0.6f);
    Back();
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_EQ(Lines(UIPopup::Main()), std::vector<std::string>{"Are you sure want to exit?"});
    EXPECT_EQ(Buttons(UIPopup::Main()), (std::vector<std::string>{"Cancel", "Ok"}));
    // The number of spawned objects is compared across the second press, since a repeated question
    // would leave the popup open just the same.
    const auto lines = UIPopup::Main()->spawnedObjects.size();
    Back(); // never over an open main popup
    EXPECT_EQ(UIPopup::Main()->spawnedObjects.size(), lines);
}

TEST_F(MenuNavigationTest, NotReadyShowsTheLoadingWindowUntilReadyThenTurnsInputOn) {
    // The window is created before the menu, so the hub has one to show when it starts without
    // readiness.
    auto* loading =
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/LoadingWindow"));
    ASSERT_NE(loading, nullptr);
    MakeMenu();
    ASSERT_NE(UI::UILoadingWindow::Inst(), nullptr);
    EXPECT_TRUE(UI::UILoadingWindow::Inst()->IsVisible());
    EXPECT_FALSE(raycaster->enabled());
    Ready();
    // Ready's two frames raise the menu's value; one more gives the hub time to act on it.
    Frame(0.02f);
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_FALSE(UI::UILoadingWindow::Inst()->IsVisible());
}

TEST(MenuConstTest, RarityColoursFallBackToWhite) {
    struct Case {
        int rarity;
        Engine::Color colour;
    };
    // The values 0 to 3 have a colour each, while -1 and 4 on either side fall back to
    // RARITY_NONE. The check after the loop pins that colour to white.
    const Case cases[] = {
        {-1, MenuConst::COLORS::RARITY_NONE},     {0, MenuConst::COLORS::RARITY_COMMON},
        {1, MenuConst::COLORS::RARITY_RARE},      {2, MenuConst::COLORS::RARITY_EPIC},
        {3, MenuConst::COLORS::RARITY_LEGENDARY}, {4, MenuConst::COLORS::RARITY_NONE},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(MenuConst::COLORS::GET_BY_RARITY(static_cast<Rarity>(row.rarity)), row.colour)
            << row.rarity;
    }
    EXPECT_EQ(MenuConst::COLORS::RARITY_NONE, Engine::Color(1, 1, 1, 1));
}

} // namespace
} // namespace Vorn::Game::Menu
