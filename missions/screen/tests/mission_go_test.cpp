// A mission card's GO!: the mission's playable modes and one of its unlocked heroes are chosen, the arena
// screen shows, and the kinds that name a screen lead on to it (the store's offer groups scrolled to).

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "menu/MenuNavigation.h"
#include "menu/collection/HeroManager.h"
#include "menu/collection/SkinManager.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "missions/screen/tests/MissionsScreenFixture.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/store/ShopManager.h"
#include "services/ShareSheet.h"
#include "social/friends/AddFriendsUI.h"
#include "social/matchmaking/EventsUI.h"
#include "social/signin/SupportWindow.h"
#include "social/team/CreateTeamsUI.h"
#include "ui/UICanvas.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Vorn::Gameplay::Missions::Testing {
namespace {

using Engine::UI::RectTransform;

// The tests build a small menu by hand: a canvas of named elements, an inactive owner for each
// screen, a store scroll view and three game modes. They then click mission cards and read the
// outcome from the maps. Elements, owners and modes are kept by name, so a test can compare plain
// sets of names or take one owner away.
class MissionGoTest : public MissionsScreenFixture {
protected:
    MissionGoTest() {
        std::vector<std::shared_ptr<Lumio::Shared::Models::InventoryHero>> owned;
        // The missions ask for the alien and the shark but never the panda, which makes the panda
        // a starting choice that a working GO! has to replace.
        for (const char* hero : {"h_panda", "h_alien", "h_shark"}) {
            owned.push_back(std::make_shared<Lumio::Shared::Models::InventoryHero>(hero));
            owned.back()->lvl = 1;
        }
        lumio->Inventory.Heroes.UpdateValue(owned);
        // With user data and no trophy road every mode is open.
        lumio->User.Data.UpdateValue(std::make_shared<Lumio::Shared::Models::UserDataModel>());
        Services::ShareSheet::Install(&share);
        SharedUtility::SecurePrefsSettings::Load(); // the selected hero is kept in the secure store
        MakeMenu();
        MakeModes();
    }
    // The body runs before the members are destroyed, so the installed share sheet is withdrawn
    // while the object it points to still exists. The cipher and the cached local data are static
    // and would otherwise carry over to the next test.
    ~MissionGoTest() override {
        Services::ShareSheet::Install(nullptr);
        SharedUtility::SecureCipher::Clear();
        Game::LocalData::ResetCache();
    }

    // The menu's canvas with the arena screen and each screen a GO! can lead to, its owner beside it (kept
    // inactive: only its element matters here).
    void MakeMenu() {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        // Kept off while it is being filled. The canvas and the navigation become active at the
        // end, when the element list and the arena reference are complete.
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<UI::UICanvas>();
        arena = Element("Arena");
        auto* navigation = canvasObject->AddComponent<Game::Menu::MenuNavigation>();
        navigation->arenaUI = arena;
        // The same name is used in two maps: the element under screens, its owner under owners.
        Owner<Game::Menu::CreateTeamsUI>("team")->parentElement = Element("team");
        Owner<Game::Menu::AddFriendsUI>("friends")->parentElement = Element("friends");
        Owner<Game::Menu::SkinManager>("skins")->uiElement = Element("skins");
        Owner<Game::Menu::HeroManager>("heroes")->uiElement = Element("heroes");
        Owner<Game::Menu::LeaderboardManager>("leaderboard")->uiElement = Element("leaderboard");
        Owner<Game::Social::SupportWindow>("support")->uiElement = Element("support");
        // Held in a variable because both the shop's owner and the scroll view's parent need it.
        UI::UIElement* store = Element("shop");
        Owner<Game::Menu::ShopManager>("shop")->uiElement = store;
        MakeStoreScroll(store);
        canvasObject->SetActive(true);
        Frame(0.02f);
    }

    // Needs the canvas to exist already. Each element takes the next number as its id, so the
    // arena gets 1, team 2 and friends 3. Names must differ, or a later element replaces the
    // earlier one in the map and HideAll no longer reaches the first.
    UI::UIElement* Element(const std::string& name) {
        auto* object = Engine::GameObject::Create(name, canvas->transform());
        auto* element = object->AddComponent<UI::UIElement>();
        element->mID = nextId_++;
        element->elementName = name;
        canvas->uiElements.emplace_back(element);
        screens[name] = element;
        return element;
    }

    // The object is switched off before the component is added, so the component is never on an
    // active object. The object is remembered so that a test can destroy it and act as a menu
    // without that screen.
    template <class T>
    T* Owner(const std::string& name) {
        auto* object = Engine::GameObject::Create(name + " owner");
        object->SetActive(false);
        owners[name] = object;
        return object->AddComponent<T>();
    }

    // The store's scroll view with its two offer groups at the view's two ends.
    void MakeStoreScroll(UI::UIElement* store) {
        auto* viewRect = RectTransform::Create("view", nullptr);
        viewRect->transform()->SetParent(store->transform(), false);
        // A view 200 high over content 600 high leaves 400 units to scroll. Moving from 0.5 to 0.9
        // or to 0.1 is then 160 units, far beyond the tolerance of the check.
        viewRect->SetSizeDelta({200, 200});
        storeView = viewRect->gameObject()->AddComponent<Engine::UI::ScrollRect>();
        auto* content = RectTransform::Create("content", viewRect);
        // Anchored across the top edge with no extra width, so the content is as wide as the view
        // and only its height matters.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 600});
        storeView->SetContent(content);
        storeView->SetHorizontal(false);
        // With no limits on movement, nothing springs back or clamps the position that a tween has
        // set.
        storeView->SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
        // The two positions are repeated in the storeScroll column of the test table, so a change
        // here needs the same change there.
        for (const auto& [name, y] :
             {std::pair{"DailyOffersTween", 0.9f}, std::pair{"ChestShelfTween", 0.1f}}) {
            auto* object = Engine::GameObject::Create(name, viewRect->transform());
            auto* tween = object->AddComponent<Game::Menu::ScrollRectTween>();
            tween->scrollRect = storeView;
            tween->targetNormalizedPosition = {0.0f, y};
            // Short enough to end well within the half second that the tests step after a click.
            tween->animationDuration = 0.1f;
            // Called by hand once the scroll view and target are set.
            tween->Init();
        }
    }

    // The mode selection with brawl and football playable and crown locked.
    void MakeModes() {
        auto* root = Engine::GameObject::Create("Events");
        root->SetActive(false);
        auto* events = root->AddComponent<Game::Social::EventsUI>();
        auto* group = root->AddComponent<UI::UIToggleGroup>();
        // Several modes may be on together and any may be turned off. The tests need both, as they
        // start with every unlocked mode on and expect a click to leave just some of them.
        group->allowMultipleActiveElements = true;
        group->allowSwitchOff = true;
        events->toggleGroup = group;
        for (const char* id : {"brawl", "crown", "football"}) {
            auto* object = Engine::GameObject::Create(id, root->transform());
            auto* visualizer = object->AddComponent<Game::Social::SelectGameModeVisualizer>();
            visualizer->gameModeId = id;
            auto* toggle = object->AddComponent<UI::UIToggle>();
            toggle->toggleGroup = group;
            visualizer->toggle = toggle;
            events->visualizers.emplace_back(visualizer);
            modes[id] = visualizer;
        }
        // A second loop, so that the first selection happens when every mode already has its
        // toggle and its place in the group.
        for (auto& [id, mode] : modes) {
            mode->Init();
            mode->SetSelected(true);
        }
        // A locked mode that a mission still asks for shows that GO! leaves it out.
        modes["crown"]->SetDisabled(true);
    }

    std::set<std::string> SelectedModes() const {
        std::set<std::string> selected;
        for (const auto& [id, mode] : modes) {
            if (mode->IsSelected()) {
                selected.insert(id);
            }
        }
        return selected;
    }

    // The arena is left out because it shows after every GO!; the tests check it on its own.
    std::set<std::string> ShownScreens() const {
        std::set<std::string> shown;
        for (const auto& [name, element] : screens) {
            if (name != "Arena" && element->IsVisible()) {
                shown.insert(name);
            }
        }
        return shown;
    }

    void HideAll() {
        for (auto& [name, element] : screens) {
            element->Hide();
        }
        // A frame passes so that the hiding has been handled before the next click.
        Frame(0.02f);
    }

    Services::StandInShareSheet share;
    UI::UICanvas* canvas = nullptr;
    UI::UIElement* arena = nullptr;
    Engine::UI::ScrollRect* storeView = nullptr;
    std::map<std::string, UI::UIElement*> screens;
    std::map<std::string, Engine::GameObject*> owners;
    std::map<std::string, Game::Social::SelectGameModeVisualizer*> modes;

private:
    std::int32_t nextId_ = 1;
};

// All the cases are on the screen at once, one mission per tracker, and each card is found by its
// tracker, so no tracker may appear twice in the table. The same click claims a mission whose
// progress has reached its target, so these must stay unfinished.
TEST_F(MissionGoTest, EachKindChoosesModesAndHeroThenLeadsToItsScreen) {
    struct Case {
        const char* tracker;
        const char* screen; // empty: the arena screen only
        float storeScroll;  // where the store's view ends up; -1 when it is not scrolled
        bool shares;
    };
    const Case cases[] = {
        {"play_x_matches", "", -1, false},
        {"win_x_matches", "", -1, false},
        {"deal_x_damage", "", -1, false},
        {"play_x_matches_in_team", "team", -1, false},
        {"send_team_message", "team", -1, false},
        {"play_x_matches_wearing_skin", "skins", -1, false},
        {"add_x_friends", "friends", -1, false},
        {"invite_x_friends", "friends", -1, true},
        {"upgrade_hero", "heroes", -1, false},
        {"claim_leaderboard_reward", "leaderboard", -1, false},
        {"support_message", "support", -1, false},
        {"open_x_chests", "shop", -1, false},
        {"purchase_anything", "shop", -1, false},
        {"claim_free_daily_item", "shop", 0.9f, false},
        {"purchase_daily_items", "shop", 0.9f, false},
        {"purchase_chests", "shop", 0.1f, false},
    };
    std::vector<Mission> list;
    std::int32_t id = 1;
    for (const auto& c : cases) {
        Mission mission = Make(id++, c.tracker, 0, 3);
        // Of the two modes asked for, crown is locked, so football alone should remain. Of the
        // three heroes, the last is not owned and must never be picked.
        mission.modes = std::vector<std::string>{"football", "crown"};
        mission.heroes = std::vector<std::string>{"h_alien", "h_shark", "h_nobody"};
        list.push_back(mission);
    }
    Set(MissionContainer::DailyKey, list);
    MakeScreen();
    missions->SetActive(true); // the screen found no user data and turned them off
    screen->Visualize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tracker);
        HideAll();
        // Hero, scroll position and modes are put back before each click, so a result left by the
        // case before cannot pass for this one.
        Game::LocalData::SetHero(*lumio->Inventory.Heroes.Find("h_panda"));
        storeView->SetVerticalNormalizedPosition(0.5f);
        for (auto& [mode, toggle] : modes) {
            // Brawl and football start on. Ending with football alone shows that the click also
            // turns off what the mission does not name.
            toggle->SetSelected(!toggle->IsDisabled());
        }
        // The shared texts pile up over the whole loop, so only the growth during this case
        // counts.
        const std::size_t sharedBefore = share.sharedTexts.size();
        MissionVisualizerExtended* card = Card(c.tracker);
        ASSERT_NE(card, nullptr);
        card->OnGoClicked();
        StepFor(0.5f, 0.05f);

        EXPECT_TRUE(arena->IsVisible());
        EXPECT_EQ(SelectedModes(), std::set<std::string>{"football"});
        const auto hero = Game::LocalData::HeroId();
        ASSERT_TRUE(hero.has_value());
        // Either owned hero will do, as the test does not fix which one is picked.
        EXPECT_TRUE(*hero == "h_alien" || *hero == "h_shark") << *hero;
        // An empty name has to become an empty set; building the set from it would give one entry
        // with an empty name.
        const std::set<std::string> expected =
            *c.screen ? std::set<std::string>{c.screen} : std::set<std::string>{};
        EXPECT_EQ(ShownScreens(), expected);
        // A case that does not scroll must find the view where it was put, so -1 turns into 0.5.
        const float scroll = c.storeScroll < 0 ? 0.5f : c.storeScroll;
        EXPECT_NEAR(storeView->verticalNormalizedPosition(), scroll, 1e-3f);
        EXPECT_EQ(share.sharedTexts.size() - sharedBefore, c.shares ? 1u : 0u);
    }
}

TEST_F(MissionGoTest, AMenuWithoutTheNamedScreensStillChoosesModesAndHero) {
    // The store and the support window are not in every menu: GO! then stays on the arena screen.
    for (const char* owner : {"shop", "support"}) {
        // Only the owner goes. The element stays on the canvas, so ShownScreens would still notice
        // if it were shown.
        Engine::Object::DestroyImmediate(owners[owner]);
    }
    Mission mission = Make(1, "purchase_chests", 0, 3);
    // With one hero to choose from, the result is exact. The second mission names none, so the
    // shark must also survive the second click.
    mission.heroes = std::vector<std::string>{"h_shark"};
    Mission support = Make(2, "support_message", 0, 3);
    Set(MissionContainer::DailyKey, {mission, support});
    MakeScreen();
    missions->SetActive(true);
    screen->Visualize();
    HideAll();
    for (const char* tracker : {"purchase_chests", "support_message"}) {
        Card(tracker)->OnGoClicked();
        StepFor(0.5f, 0.05f);
        EXPECT_TRUE(arena->IsVisible()) << tracker;
        EXPECT_TRUE(ShownScreens().empty()) << tracker;
    }
    EXPECT_EQ(Game::LocalData::HeroId(), "h_shark");
    // Other errors are let through; only those whose text contains "Mission" fail the test.
    for (const std::string& error : log.Messages(Engine::LogType::Error)) {
        EXPECT_EQ(error.find("Mission"), std::string::npos) << error;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Missions::Testing
