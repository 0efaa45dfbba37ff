/*
 * Checks how the events screen derives selected and locked modes from the trophy road, and which
 * of those results outlive the screen. The fixture publishes the road, a test sets the claimed
 * progress, and building the screen triggers the first evaluation, which fills the static
 * selection and lock sets. Later progress updates, toggles and claim events act on the live
 * screen. Because the sets are static, they are reset both before and after each test.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/core/GameEvents.h"
#include "online/containers/Title.h"
#include "online/tests/ManagerFixture.h"
#include "social/matchmaking/EventsUI.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Lumio::Shared::Models::TrophyRoadRewardItem;

// The screen with four modes in designer order paint, brawl, crown, race; the trophy road unlocks race at
// 100, crown at 150 and paint at 250 (brawl has no item: always open).
class EventsUITest : public Networking::Testing::ManagerFixture {
protected:
    EventsUITest() {
        EventsUI::ResetStatics();
        manager = MakeManager();
        Lumio::Shared::Models::TrophyRoad road;
        // The coins entry matches none of the four modes, so it stands for a reward that unlocks
        // nothing here; the others name their mode after the game_event_ prefix.
        for (const auto& [id, trophies] :
             std::vector<std::pair<std::string, int>>{{"coins_1", 50},
                                                      {"game_event_race", 100},
                                                      {"game_event_crown", 150},
                                                      {"game_event_paint", 250}}) {
            TrophyRoadRewardItem item;
            item.id = id;
            item.requiredTrophies = trophies;
            road.items.push_back(item);
        }
        Networking::Title::TrophyRoad().UpdateValue(road);
    }
    ~EventsUITest() override { EventsUI::ResetStatics(); }

    // The claimed value is what gets compared with each item's requirement: 200 covers race at 100
    // and crown at 150 but not paint at 250. Set it before MakeScreen, so that the first
    // evaluation already sees it; calling it again publishes a new model and makes a live screen
    // evaluate once more.
    void SetProgress(int trophies) {
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->playerInfo.trophyRoad.maxRewardClaimedTrophies = trophies;
        manager->User.Data.UpdateValue(data);
    }

    // Assembles the whole screen while inactive and activates it last, so start-up finds the
    // group, the toggles and the visualizers wired. The extra frame lets the first evaluation
    // finish before the caller looks.
    EventsUI* MakeScreen() {
        auto* root = Engine::GameObject::Create("Events");
        root->SetActive(false);
        auto* screen = root->AddComponent<EventsUI>();
        auto* group = root->AddComponent<UI::UIToggleGroup>();
        // Several modes must be able to stay on together, and switching one off must be allowed; a
        // single-choice group could not hold brawl, crown and race at once.
        group->allowMultipleActiveElements = true;
        group->allowSwitchOff = true;
        screen->toggleGroup = group;
        auto* list = Engine::GameObject::Create("List", root->transform());
        // Paint comes first and crown stands before race, so an unsorted list cannot pass for a
        // sorted one.
        for (const char* mode : {"paint", "brawl", "crown", "race"}) {
            auto* object = Engine::GameObject::Create(mode, list->transform());
            auto* visualizer = object->AddComponent<SelectGameModeVisualizer>();
            visualizer->gameModeId = mode;
            auto* toggle = object->AddComponent<UI::UIToggle>();
            toggle->toggleGroup = group;
            visualizer->toggle = toggle;
            auto* textObject = Engine::GameObject::Create("Required", object->transform());
            auto* text = textObject->AddComponent<UI::LocalizedUIText>();
            text->text = textObject->AddComponent<Engine::UI::Label>();
            visualizer->requiredTrophies = text;
            screen->visualizers.emplace_back(visualizer);
        }
        root->SetActive(true);
        Frame(0.02f);
        return screen;
    }

    // Reads the sibling order in the hierarchy, which is the order on screen, rather than the
    // order of the visualizers list. The parent is reached through the first visualizer, so the
    // screen needs at least one.
    static std::vector<std::string> Order(const EventsUI* screen) {
        std::vector<std::string> names;
        const Engine::Transform* list = screen->visualizers[0]->transform()->parent();
        for (int i = 0; i < list->childCount(); ++i) {
            names.push_back(list->GetChild(i)->gameObject()->name());
        }
        return names;
    }

    // Gives null for an unknown id; callers dereference the result at once, so pass only one of
    // the four ids built above.
    SelectGameModeVisualizer* Mode(const EventsUI* screen, const std::string& id) const {
        for (const auto& visualizer : screen->visualizers) {
            if (visualizer->gameModeId == id) {
                return visualizer.Get();
            }
        }
        return nullptr;
    }

    Networking::LumioManager* manager = nullptr;
};

TEST_F(EventsUITest, TheFirstEvaluationSelectsEveryUnlockedModeAndLockedOnesSortLastWithTheirRequirement) {
    SetProgress(200);
    EventsUI* screen = MakeScreen();
    EXPECT_EQ(EventsUI::SelectedGameEvents, (std::set<std::string>{"brawl", "crown", "race"}));
    EXPECT_EQ(EventsUI::LockedGameEvents, std::set<std::string>{"paint"});
    // Brawl without a requirement leads, then race at 100 and crown at 150 by rising requirement,
    // and locked paint at 250 ends the list.
    EXPECT_EQ(Order(screen), (std::vector<std::string>{"brawl", "race", "crown", "paint"}));
    SelectGameModeVisualizer* paint = Mode(screen, "paint");
    EXPECT_TRUE(paint->IsDisabled());
    EXPECT_FALSE(paint->IsSelected());
    EXPECT_EQ(paint->requiredTrophies->GetTextValue(),
              "Unlock at <size=45><sprite name=trophy><color=#FEDF19>250</color>");
    EXPECT_TRUE(paint->requiredTrophies->gameObject()->activeSelf());
    EXPECT_FALSE(Mode(screen, "race")->requiredTrophies->gameObject()->activeSelf());
    // The selection is also written into the player's own team status, so both must agree.
    EXPECT_EQ(manager->Teams.MyStatus.selectedModeIds, EventsUI::SelectedGameEvents);

    // A deselected mode stays deselected on later evaluations; a newly unlocked one is not selected.
    Mode(screen, "race")->SetSelected(false);
    EXPECT_EQ(EventsUI::SelectedGameEvents, (std::set<std::string>{"brawl", "crown"}));
    SetProgress(300);
    EXPECT_FALSE(Mode(screen, "paint")->IsDisabled());
    EXPECT_EQ(EventsUI::SelectedGameEvents, (std::set<std::string>{"brawl", "crown"}));
    EXPECT_TRUE(EventsUI::LockedGameEvents.empty());
    // Unlocking paint moves nothing, since its 250 is still the highest requirement.
    EXPECT_EQ(Order(screen), (std::vector<std::string>{"brawl", "race", "crown", "paint"}));
}

TEST_F(EventsUITest, AGameEventClaimLeavesThatModeAloneSelectedAndOtherClaimsChangeNothing) {
    SetProgress(300);
    EventsUI* screen = MakeScreen();
    // Progress of 300 unlocks all four modes, so the selection starts full and a claim that
    // narrows it is plain to see.
    ASSERT_EQ(EventsUI::SelectedGameEvents.size(), 4u);
    TrophyRoadRewardItem coins;
    coins.id = "coins_1";
    GameEvents::OnTrophyRoadItemClaimed.Invoke(coins);
    EXPECT_EQ(EventsUI::SelectedGameEvents.size(), 4u);
    TrophyRoadRewardItem crown;
    crown.id = "game_event_crown";
    // The claimed id leads to crown, and the other three modes are switched off: four selected
    // become one.
    GameEvents::OnTrophyRoadItemClaimed.Invoke(crown);
    EXPECT_EQ(EventsUI::SelectedGameEvents, std::set<std::string>{"crown"});
    (void)screen;
}

TEST_F(EventsUITest, ANewSceneRestoresTheSelectionAndTheLocksEndWithTheScene) {
    SetProgress(200);
    EventsUI* screen = MakeScreen();
    Mode(screen, "brawl")->SetSelected(false);
    // Destroyed at once rather than at the end of a frame, so the statics can be checked right
    // after the screen's teardown.
    Engine::Object::DestroyImmediate(screen->gameObject());
    EXPECT_TRUE(EventsUI::LockedGameEvents.empty());
    EXPECT_EQ(EventsUI::SelectedGameEvents, (std::set<std::string>{"crown", "race"}));
    EventsUI* again = MakeScreen();
    // Brawl is unlocked but stays off: the second screen takes over the kept selection instead of
    // selecting everything unlocked, as a first evaluation does.
    EXPECT_FALSE(Mode(again, "brawl")->IsSelected());
    EXPECT_TRUE(Mode(again, "race")->IsSelected());
    EXPECT_EQ(EventsUI::SelectedGameEvents, (std::set<std::string>{"crown", "race"}));
    // The locks are worked out anew from progress that is still 200, not carried over from the
    // first screen.
    EXPECT_EQ(EventsUI::LockedGameEvents, std::set<std::string>{"paint"});
}

} // namespace
} // namespace Vorn::Game::Social
