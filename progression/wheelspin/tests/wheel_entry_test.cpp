// The menu's entry to the 3D wheel: entry buttons from both switches, the badge for a wheel not yet looked
// at, and the page opening and closing the scene.
#include "WheelspinFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "menu/MenuNavigation.h"
#include "online/containers/Title.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "progression/wheelspin/Wheelspin3DTrigger.h"
#include "ui/NotificationTagManager.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using UI::NotificationTag;
using UI::NotificationTagManager;

// Sets up a trigger with a hidden page and one entry button, then drives it through Deal, Settings
// and the page's Show and Hide. The badge values, the wheelspin settings and the stored
// preferences outlive a test, so the constructor and destructor clear them between tests.
class WheelEntryTest : public WheelspinFixture {
protected:
    WheelEntryTest() {
        NotificationTagManager::NotificationTagValues.clear();
        auto* root = Engine::GameObject::Create("Entry");
        // The root stays inactive until the page and button are assigned, so the trigger never
        // becomes active half wired.
        root->SetActive(false);
        trigger = root->AddComponent<Wheelspin3DTrigger>();
        auto* page = Engine::GameObject::Create("Page", root->transform());
        // Inactive in its own right, so activating the root does not show the page; a test does
        // that with Show.
        page->SetActive(false);
        trigger->uiElement = page->AddComponent<UI::UIAutonomeElement>();
        entry = Engine::GameObject::Create("EntryButton", root->transform())->AddComponent<UI::UIButton>();
        trigger->uiButtons = {entry};
        root->SetActive(true);
    }
    ~WheelEntryTest() override {
        // Called by hand, as OnSceneStart is in the tests, and before the settings the trigger
        // listens to are destroyed.
        trigger->OnSceneDestroy();
        Networking::Title::Settings::Wheelspin().Destroy();
        NotificationTagManager::NotificationTagValues.clear();
        Engine::PlayerPrefs::DeleteAll();
    }

    // Publishes a fresh settings object in which just the switch is set; the other fields keep
    // their defaults.
    void Settings(bool enabled) {
        Lumio::Shared::Models::WheelspinSettings settings;
        settings.enabled = enabled;
        Networking::Title::Settings::Wheelspin().UpdateValue(settings);
    }

    Wheelspin3DTrigger* trigger = nullptr;
    UI::UIButton* entry = nullptr;
};

TEST_F(WheelEntryTest, TheEntryShowsOnlyWhenTheWheelAndTheWheelspinSettingsAreBothOn) {
    trigger->OnSceneStart();
    struct Case {
        bool drop;
        bool settings;
    };
    // The wheel's own switch and the settings switch in their four combinations; just {true, true}
    // may show the button.
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        Settings(c.settings);
        Drop drop = MakeDrop({{1, 0, 0}});
        drop.enabled = c.drop;
        Deal(drop);
        EXPECT_EQ(entry->gameObject()->activeSelf(), c.drop && c.settings) << c.drop << " " << c.settings;
    }
    // The settings arriving after the user data are heard too.
    Deal(MakeDrop({{1, 0, 0}}));
    // The last case left the settings off, so this repeats the value, and the switch to true below
    // must show the button with no new user data.
    Settings(false);
    EXPECT_FALSE(entry->gameObject()->activeSelf());
    Settings(true);
    EXPECT_TRUE(entry->gameObject()->activeSelf());
}

TEST_F(WheelEntryTest, ANewWheelRaisesTheBadgeAndLookingAtThePageClearsIt) {
    Settings(true);
    Drop drop = MakeDrop({{1, 0, 0}, {2, 5, 1}});
    // Dealt before OnSceneStart, so the badge has to come from data already there when the trigger
    // starts.
    Deal(drop);
    trigger->OnSceneStart();
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::Wheelspin), 1);
    trigger->uiElement->Show();
    ASSERT_TRUE(Wheelspin3DScene::IsOpen()) << "the page opens the scene";
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::Wheelspin), 0);
    EXPECT_EQ(Wheelspin3DTrigger::LastWheelspinNotification().Value(), drop.utcValidUntil);
    Deal(drop);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::Wheelspin), 0) << "the same wheel";
    // A wheel is told from the last one seen by its utcValidUntil. One day more in milliseconds
    // makes it a new wheel, though its slots and results are the same.
    drop.utcValidUntil += 86'400'000;
    Deal(drop);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::Wheelspin), 1) << "the next wheel";

    trigger->OnPageShown();
    EXPECT_EQ(Engine::FindObjectsOfType<Wheelspin3DScene>(true).size(), 1u) << "no second scene";
    trigger->uiElement->Hide();
    EXPECT_FALSE(Wheelspin3DScene::IsOpen()) << "hiding the page closes the scene";
}

// Hiding the scene shows the menu's arena screen, except while a spin is pending (the reward presentation
// takes the screen then).
TEST_F(WheelEntryTest, HidingTheSceneShowsTheArenaScreenUnlessASpinIsPending) {
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->SetActive(false);
    auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
    auto* arena =
        Engine::GameObject::Create("Arena", canvasObject->transform())->AddComponent<UI::UIElement>();
    arena->mID = 1;
    arena->elementName = "Arena";
    canvas->uiElements.emplace_back(arena);
    canvasObject->AddComponent<MenuNavigation>()->arenaUI = arena;
    canvasObject->SetActive(true);
    Frame(0.02f);
    Settings(true);
    Deal(MakeDrop({{1, 0, 0}, {2, 0, 0}}));
    trigger->OnSceneStart();
    struct Case {
        int pending;
        bool arenaShown;
    };
    for (const Case& c : {Case{3, false}, Case{-1, true}}) {
        // Hidden before each case, so a visible arena afterwards can only come from closing the
        // page.
        arena->Hide();
        Frame(0.02f);
        trigger->uiElement->Show();
        ASSERT_TRUE(Wheelspin3DScene::IsOpen());
        // Sets the pending slot directly, without a purchase. It comes after Show so that -1,
        // meaning no spin, also replaces the 3 of the case before.
        Wheelspin3DScene::Inst()->SetTargetSlot(c.pending);
        trigger->uiElement->Hide();
        Frame(0.02f);
        EXPECT_FALSE(Wheelspin3DScene::IsOpen()) << c.pending;
        EXPECT_EQ(arena->IsVisible(), c.arenaShown) << "pending " << c.pending;
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
