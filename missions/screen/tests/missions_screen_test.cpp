// The missions screen built from its template: list order, headers and offers, the reroll buttons, the
// reroll window's allowance and its one applied draw, the shared bonus allowance and the availability.

#include "engine/core/GameObject.h"
#include "missions/screen/MissionBonusCreator.h"
#include "missions/screen/MissionRerollUI.h"
#include "missions/screen/RerollAllowance.h"
#include "missions/screen/tests/MissionsScreenFixture.h"
#include "models/UserDataModel.h"
#include "online/containers/Title.h"
#include "ui/NotificationTagManager.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Missions::Testing {
namespace {

using Networking::Title;

// Fills the daily and weekly sets, builds the missions screen over them and reads back the names
// shown, the button states, the captions and the badge counts. Visualize draws the list and the
// offers from the current title data and stored allowance, and a container's update event rebuilds
// the list too. A mission drawn in the reroll window waits there and reaches its container only
// when the window closes or the screen is destroyed.
class MissionsScreenTest : public MissionsScreenFixture {
protected:
    static bool Active(const Engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
};

// The locked mission at 3/4 goes below quarter at 1/4, since being locked outweighs progress, and
// zero_target at 0/0 leads even 4/4. The weekly set is empty, so its header is missing while its
// offer remains.
TEST_F(MissionsScreenTest, ListsHighestFractionFirstWithLockedMissionsLastAndEmptySetsWithoutHeader) {
    auto locked = Make(3, "locked", 3, 4);
    // No hero is unlocked without an inventory.
    locked.heroes = std::vector<std::string>{"h_nobody"};
    Set(MissionContainer::DailyKey, {Make(1, "quarter", 1, 4), locked, Make(2, "three", 3, 4),
                                     Make(4, "done", 4, 4), Make(5, "zero_target", 0, 0)});
    MakeScreen();
    screen->Visualize();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"DailyHeader", "zero_target", "done", "three", "quarter",
                                                 "locked", "DailyBonus", "WeeklyBonus"}));

    // Both offers go when the title data allows no bonus mission.
    Title::Settings::Ads().Value.bonusMissionsPerDay = 0;
    screen->Visualize();
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"DailyHeader", "zero_target", "done", "three", "quarter", "locked"}));
}

TEST_F(MissionsScreenTest, ACollectionUpdateRebuildsTheListAndTheBadges) {
    Set(MissionContainer::DailyKey, {Make(1, "a", 1, 2)});
    Set(MissionContainer::WeeklyKey, {Make(2, "b", 2, 2), Make(3, "c", 5, 5)});
    MakeScreen();
    // Badges count the finished missions of each set and are already filled once the screen is
    // made: 1/2 gives 0, while 2/2 and 5/5 give 2.
    EXPECT_EQ(UI::NotificationTagManager::GetValue(UI::NotificationTag::CompletedMissions_Daily), 0);
    EXPECT_EQ(UI::NotificationTagManager::GetValue(UI::NotificationTag::CompletedMissions_Weekly), 2);
    missions->Container(MissionContainer::DailyKey)->Missions()[0].progress = 2;
    // The progress was written straight into the stored mission, so the container has to announce
    // the change before the badge is read again.
    missions->Container(MissionContainer::DailyKey)->RaiseOnUpdated();
    EXPECT_EQ(UI::NotificationTagManager::GetValue(UI::NotificationTag::CompletedMissions_Daily), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"DailyHeader", "a", "DailyBonus", "WeeklyHeader", "b", "c",
                                                 "WeeklyBonus"}));
}

// A false reroll parameter wins over everything, even on a locked mission. Any other locked
// mission shows the button in both toggle states, and an unlocked one shows it only with the
// toggle on and the target not reached, so finished at 3/3 stays without it.
TEST_F(MissionsScreenTest, RerollButtonsFollowTheToggleUnlessTheMissionForbidsIt) {
    auto forbidden = Make(2, "forbidden", 0, 3);
    (*forbidden.parameters)["reroll"] = "FALSE";
    auto lockedForbidden = Make(4, "locked_forbidden", 0, 3);
    (*lockedForbidden.parameters)["reroll"] = "False";
    lockedForbidden.heroes = std::vector<std::string>{"h_nobody"};
    auto locked = Make(5, "locked", 0, 3);
    locked.heroes = std::vector<std::string>{"h_nobody"};
    Set(MissionContainer::DailyKey,
        {Make(1, "open", 0, 3), forbidden, Make(3, "finished", 3, 3), lockedForbidden, locked});
    MakeScreen();
    screen->rerollToggle->SetState(UI::ToggleState::Off);
    screen->Visualize();
    struct Case {
        const char* tracker;
        bool off;
        bool on;
    };
    const Case cases[] = {{"open", false, true},
                          {"forbidden", false, false},
                          {"finished", false, false},
                          {"locked_forbidden", false, false},
                          {"locked", true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Active(Card(c.tracker)->rerollButton.Get()), c.off) << c.tracker << " off";
    }
    // Visualize is not called again: switching the toggle has to update the buttons by itself.
    screen->rerollToggle->SetState(UI::ToggleState::On);
    for (const auto& c : cases) {
        EXPECT_EQ(Active(Card(c.tracker)->rerollButton.Get()), c.on) << c.tracker << " on";
    }
}

TEST_F(MissionsScreenTest, TwoRerollsInOneOpeningApplyOnlyTheLastDrawnMissionInPlace) {
    ASSERT_TRUE(MissionsTitle::Missions().UpdateJsonValue(
        R"({"daily_missions":{"generators":[{"tracker":"p"},{"tracker":"q"},{"tracker":"r"}]}})"));
    // Two free rerolls of four in all: the caption counts from the start.
    Title::Settings::Ads().Value.freeMissionRerollsPerDay = 2;
    Title::Settings::Ads().Value.maxMissionRerollsPerDay = 2;
    Set(MissionContainer::DailyKey,
        {Make(1, "first", 0, 3), Make(2, "second", 0, 3), Make(3, "third", 0, 3)});
    MakeScreen();
    screen->Visualize();
    MissionRerollUI* window = screen->reroll.Get();
    window->Visualize(Card("second"));
    ASSERT_TRUE(window->uiElement->IsVisible());
    EXPECT_EQ(window->rerollsText->GetTextValue(), "Reroll 0/4");
    window->FreeReroll();
    Frame(0.02f);
    ASSERT_TRUE(window->RerollResult().has_value());
    const std::int32_t firstDraw = window->RerollResult()->id;
    window->FreeReroll();
    Frame(0.02f);
    ASSERT_TRUE(window->RerollResult().has_value());
    const Mission last = *window->RerollResult();
    // The two draws carry different ids, so the checks below can tell which one was applied even
    // if both took the same tracker.
    ASSERT_NE(last.id, firstDraw);
    // Both draws use up the allowance although only one mission will be applied: two free of two,
    // plus two unused paid ones, read 2/4.
    EXPECT_EQ(RerollAllowance::StoredHistory().free, 2);
    EXPECT_EQ(window->rerollsText->GetTextValue(), "Reroll 2/4");
    // Nothing changes before the window closes.
    EXPECT_EQ(missions->Container(MissionContainer::DailyKey)->Missions()[1].id, 2);

    // Closing the window applies the draw. The rerolled mission sat in the middle, so finding ids
    // 1 and 3 still around the new one shows that it took over the slot and was not appended.
    window->uiElement->Hide();
    const auto& list = missions->Container(MissionContainer::DailyKey)->Missions();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[1].id, last.id);
    EXPECT_EQ(list[2].id, 3);
    // The saved version equals a fresh serialization, so the replacement was saved and not just
    // changed in memory.
    EXPECT_EQ(missions->Container(MissionContainer::DailyKey)->savedVersion,
              missions->Container(MissionContainer::DailyKey)->Serialize());
    EXPECT_FALSE(window->RerollResult().has_value());
}

// The window is not hidden here, so Destroy has to apply the waiting draw; otherwise the reroll
// would be spent and the old mission kept. The pool's single template makes the result certain: p
// replaces first.
TEST_F(MissionsScreenTest, ADrawnRerollIsAppliedWhenTheScreenIsTornDownWithTheWindowOpen) {
    ASSERT_TRUE(
        MissionsTitle::Missions().UpdateJsonValue(R"({"daily_missions":{"generators":[{"tracker":"p"}]}})"));
    Set(MissionContainer::DailyKey, {Make(1, "first", 0, 3)});
    MakeScreen();
    screen->Visualize();
    screen->reroll->Visualize(Card("first"));
    screen->reroll->FreeReroll();
    Frame(0.02f);
    screen->Destroy();
    EXPECT_EQ(missions->Container(MissionContainer::DailyKey)->Missions()[0].tracker, "p");
}

// One stored count feeds both offers, and it is stored before Visualize so that the texts and
// buttons pick it up. At 5 of 5 the offers stay in place with their text, but neither the gems
// button nor the ad button can be clicked.
TEST_F(MissionsScreenTest, BothOffersDrawOnOneDailyAllowance) {
    Set(MissionContainer::DailyKey, {Make(1, "a", 0, 3)});
    MakeScreen();
    struct Case {
        std::int32_t used;
        const char* text;
        bool clickable;
    };
    const Case cases[] = {{0, " (0/5)", true}, {3, " (3/5)", true}, {5, " (5/5)", false}};
    for (const auto& c : cases) {
        RerollAllowance::StoreBonusCount(c.used);
        screen->Visualize();
        for (MissionBonusCreator* offer :
             {screen->dailyBonusCreator.Get(), screen->weeklyBonusCreator.Get()}) {
            EXPECT_EQ(offer->getNewMission->GetTextValue(), "Get a bonus mission" + std::string(c.text));
            EXPECT_EQ(offer->gemsButton->IsClickable(), c.clickable) << c.used;
            EXPECT_EQ(offer->adButton->IsClickable(), c.clickable) << c.used;
        }
    }
}

// Without user data the missions stay off. After that the road's unlock item sets an inclusive
// threshold: 99 of 100 trophies fails and 100 passes. A road without the item asks for nothing, so
// 0 trophies are enough. The manager's Active must agree with the screen in each case.
TEST_F(MissionsScreenTest, MissionsNeedUserDataAndTheUnlockItemsTrophies) {
    MakeScreen();
    EXPECT_FALSE(screen->MissionsAvailable());
    EXPECT_FALSE(missions->Active());

    Lumio::Shared::Models::TrophyRoad road;
    road.items.emplace_back();
    road.items.back().id = "unlockable_missions";
    road.items.back().requiredTrophies = 100;
    struct Case {
        bool withItem;
        std::int32_t trophies;
        bool available;
    };
    const Case cases[] = {{true, 99, false}, {true, 100, true}, {false, 0, true}};
    for (const auto& c : cases) {
        // The road is replaced before the user data is published, so the last update of each round
        // finds both in place.
        Title::TrophyRoad().UpdateValue(c.withItem ? road : Lumio::Shared::Models::TrophyRoad{});
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->playerInfo.trophyRoad.maxRewardClaimedTrophies = c.trophies;
        lumio->User.Data.UpdateValue(data);
        EXPECT_EQ(screen->MissionsAvailable(), c.available) << c.withItem << " " << c.trophies;
        EXPECT_EQ(missions->Active(), c.available);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Missions::Testing
