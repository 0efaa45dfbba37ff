// The reward queue: reveal order, stage order, the time lock, the queue of waiting descriptions and what
// the end of a presentation changes.
#include "RewardsFixture.h"
#include "engine/core/Time.h"
#include "models/SharedCatalog.h"
#include "online/RewardDescription.h"
#include "ui/NotificationTagManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::TheoreticalItem;

// Reduces the items to their ids in list order, so a comparison checks order and length but not
// class or amount.
std::vector<std::string> Ids(const RewardDescription::Items& items) {
    std::vector<std::string> ids;
    for (const auto& i : items) {
        ids.push_back(i.id);
    }
    return ids;
}

// One row of the sort test: the items as handed over and the ids expected after Sort. The name
// becomes the test's suffix, so it must be unique and use only characters a test name allows.
struct SortCase {
    const char* name;
    RewardDescription::Items items;
    std::vector<std::string> expected;
};

class RewardSortTest : public RewardsFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RewardSortTest, OrdersByClassGroupThenRarityKeepingTies) {
    auto description = RewardDescription::Create(GetParam().items);
    // The same items go in as main and bonus list, so the single Sort call has to order both.
    description.SetBonus(GetParam().items).Sort();
    EXPECT_EQ(Ids(description.items), GetParam().expected);
    EXPECT_EQ(Ids(description.bonusItems), GetParam().expected);
}

// In Mixed the Rare card_axolotl moves ahead of the Legendary card_bulldog, and both stay ahead of
// the Epic hero: the class group decides first, and rarity rises within it. In Ties, GE stays
// ahead of CO only because it was handed over first, so the sort has to be stable.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardSortTest,
    ::testing::Values(
        // skin (Common), card (Legendary), hero (Epic), card (Rare), currency
        SortCase{"Mixed",
                 {{"s_sunglasses", "skin", 1},
                  {"card_bulldog", "card", 5},
                  {"h_wolf", "hero", 1},
                  {"card_axolotl", "card", 5},
                  {"CO", "currency", 100}},
                 {"CO", "card_axolotl", "card_bulldog", "h_wolf", "s_sunglasses"}},
        // chests and boosters sit between currencies and cards; the cosmetics are one group by rarity
        SortCase{"OtherClassesAndCosmetics",
                 {{"e_shark_laugh", "emote", 1},
                  {"card_alien", "card", 1},
                  {"c_wooden", "chest", 1},
                  {"pw_assault", "paint_weapon", 1},
                  {"GE", "currency", 5},
                  {"b_key_doubler", "booster", 1}},
                 {"GE", "c_wooden", "b_key_doubler", "card_alien", "pw_assault", "e_shark_laugh"}},
        // equal group and rarity keep the handed-over order
        SortCase{"Ties",
                 {{"card_panda", "card", 1},
                  {"card_alien", "card", 1},
                  {"GE", "currency", 1},
                  {"CO", "currency", 1}},
                 {"GE", "CO", "card_panda", "card_alien"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RewardsFixture, AdescriptionPassesItsStagesInOrderAndAddsTheItemsAtTheEnd) {
    MakeMenu();
    // With two taps the summary holds until the explicit Next below. The other scripted stages
    // pass at once, so Reward returns with the presentation still open at the summary.
    summary->taps = 2;
    const std::int32_t coins = lumio->Inventory.Coins.Value;
    bool called = false;
    RewardDescription::Create({{"CO", "currency", 100}})
        .SetCallback([&] {
            called = true;
            events.push_back("callback");
        })
        .Reward();
    EXPECT_EQ(stages, (std::vector<std::string>{"chest", "item", "bonus", "summary"}));
    ASSERT_NE(rewards->Current(), nullptr);
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Summary);
    EXPECT_EQ(lumio->Inventory.Coins.Value, coins) << "items are added only after the player saw them";
    rewards->Next();
    EXPECT_TRUE(called);
    EXPECT_EQ(rewards->Current(), nullptr);
    EXPECT_EQ(lumio->Inventory.Coins.Value, coins + 100);
    // The description's own callback runs before the granted event, so code in the callback can't
    // count on listeners of that event having run.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "granted CO"}));
    EXPECT_EQ(summary->hidden, 1);
}

TEST_F(RewardsFixture, SkipSummaryEndsAfterTheBonusStage) {
    MakeMenu();
    // The summary would hold the presentation if it were entered, so a null Current straight after
    // Reward shows that the stage was left out rather than passed.
    summary->taps = 2;
    RewardDescription::Create({{"CO", "currency", 1}}).SetSkipSummary(true).Reward();
    EXPECT_EQ(stages, (std::vector<std::string>{"chest", "item", "bonus"}));
    EXPECT_EQ(rewards->Current(), nullptr);
}

TEST_F(RewardsFixture, TheSecondDescriptionBeginsInsideTheEndOfTheFirst) {
    MakeMenu();
    // The first description stops at its reveal, so the second has to queue. ScheduledCount covers
    // the waiting descriptions only, not the current one, hence 1 and not 2.
    item->taps = 2;
    const std::int32_t coins = lumio->Inventory.Coins.Value;
    RewardDescription::Create({{"CO", "currency", 10}})
        .SetCallback([&] { events.push_back("first callback"); })
        .Reward();
    RewardDescription::Create({{"GE", "currency", 3}})
        .SetCallback([&] { events.push_back("second callback"); })
        .Reward();
    EXPECT_EQ(rewards->ScheduledCount(), 1u);
    EXPECT_EQ(rewards->Current()->items.front().id, "CO");
    // This one call ends the first presentation completely and also starts the second, which runs
    // on to its own item stage before Next returns.
    rewards->Next();
    // The first ended: callback, granted, then the second began and waits at its reveal.
    EXPECT_EQ(events, (std::vector<std::string>{"first callback", "granted CO"}));
    // Only the first reward's 10 coins are in; the GE of the second belongs to a presentation that
    // hasn't ended.
    EXPECT_EQ(lumio->Inventory.Coins.Value, coins + 10);
    ASSERT_NE(rewards->Current(), nullptr);
    EXPECT_EQ(rewards->Current()->items.front().id, "GE");
    EXPECT_EQ(rewards->ScheduledCount(), 0u);
    rewards->Next();
    EXPECT_EQ(events,
              (std::vector<std::string>{"first callback", "granted CO", "second callback", "granted GE"}));
}

TEST_F(RewardsFixture, ARewardHandedOverByTheCallbackWaitsForTheEnd) {
    MakeMenu();
    RewardDescription::Create({{"CO", "currency", 10}})
        .SetCallback([&] {
            // The outer description is still current while its callback runs, so this one is
            // queued instead of started. "callback" is recorded after the inner Reward returns and
            // still comes before both grants, which shows that the inner call presented nothing
            // itself.
            RewardDescription::Create({{"GE", "currency", 1}}).Reward();
            events.push_back("callback");
            EXPECT_EQ(rewards->ScheduledCount(), 1u);
        })
        .Reward();
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "granted CO", "granted GE"}));
}

TEST_F(RewardsFixture, ATapBeforeTheTimeLockDoesNothing) {
    MakeMenu();
    item->taps = 2;
    RewardDescription::Create({{"CO", "currency", 1}}).Reward();
    rewards->LockNextStep(1.0f);
    // A shorter lock set later doesn't shorten the first: the end stays at 1.0 s, not 0.5 s.
    rewards->LockNextStep(0.5f);
    EXPECT_FLOAT_EQ(rewards->NextStepTimelock(), Engine::Time::time() + 1.0f);
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item) << "the lock holds the tap";
    // After 0.6 s the 0.5 s lock would have run out but the 1.0 s one has not. The second step
    // brings the total to 1.2 s, past both.
    StepFor(0.6f);
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
    StepFor(0.6f);
    rewards->Next();
    EXPECT_EQ(rewards->Current(), nullptr);
    // The lock is back at 0 once the presentation has ended, so the next one starts without it.
    EXPECT_EQ(rewards->NextStepTimelock(), 0.0f);
}

// An empty list logs an error and never becomes current. The callback stays silent too, so a
// caller can't wait on it when the list may be empty.
TEST_F(RewardsFixture, NothingToRewardIsDroppedWithoutTheCallback) {
    MakeMenu();
    bool called = false;
    RewardDescription::Create({}).SetCallback([&] { called = true; }).Reward();
    EXPECT_FALSE(called);
    EXPECT_EQ(rewards->Current(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Nothing to reward."});
}

TEST_F(RewardsFixture, ALockedHeroRaisesUnlockedWhenQueuedEvenTwice) {
    MakeMenu();
    item->taps = 2;
    ASSERT_NE(lumio->Inventory.Heroes.Find("h_panda"), nullptr);
    // A level below 0 means locked, while 0 is already an owned hero.
    ASSERT_LT(lumio->Inventory.Heroes.Find("h_panda")->lvl, 0);
    RewardDescription::Create({{"h_panda", "hero", 1}, {"h_nobody", "hero", 1}}).Reward();
    RewardDescription::Create({{"h_panda", "hero", 1}}).Reward();
    // The event is raised when a description is handed over, not when it ends. The first one is
    // still held at its reveal, so h_panda is locked both times and is announced twice; the
    // unknown h_nobody raises nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked h_panda", "unlocked h_panda"}));
    // Ends the first description only. The second then waits at its reveal, so level 0 is the
    // result of a single h_panda.
    rewards->Next();
    EXPECT_EQ(lumio->Inventory.Heroes.Find("h_panda")->lvl, 0);
}

TEST_F(RewardsFixture, DoNotModifyInventoryStillRunsTheCallbackAndTheEvent) {
    MakeMenu();
    const std::int32_t coins = lumio->Inventory.Coins.Value;
    bool called = false;
    auto description =
        RewardDescription::Create({{"CO", "currency", 100}}).SetCallback([&] { called = true; });
    // The granted event below is still raised with this flag, so its listeners can't take it as
    // proof that the inventory changed.
    description.doNotModifyInventory = true;
    description.Reward();
    EXPECT_TRUE(called);
    EXPECT_EQ(events, (std::vector<std::string>{"granted CO"}));
    EXPECT_EQ(lumio->Inventory.Coins.Value, coins);
}

// With no stages to wait for, the whole presentation, including the coins, is over before Reward
// returns.
TEST_F(RewardsFixture, WithoutStagesAPresentationEndsAtOnce) {
    MakeMenu(false);
    const std::int32_t coins = lumio->Inventory.Coins.Value;
    RewardDescription::Create({{"CO", "currency", 7}}).Reward();
    EXPECT_EQ(rewards->Current(), nullptr);
    EXPECT_EQ(lumio->Inventory.Coins.Value, coins + 7);
}

TEST_F(RewardsFixture, TheMenuIsTheHandOffOnlyWhileItLives) {
    MakeMenu();
    item->taps = 2;
    RewardDescription::Create({{"CO", "currency", 1}}).Reward();
    EXPECT_NE(rewards->Current(), nullptr);
    // Read while the first presentation is still open. The expected rise of exactly 5 therefore
    // also shows that its single coin is not added when the menu is destroyed.
    const std::int32_t coins = lumio->Inventory.Coins.Value;
    Engine::Object::DestroyImmediate(shell->gameObject());
    RewardDescription::Create({{"CO", "currency", 5}}).Reward();
    EXPECT_EQ(lumio->Inventory.Coins.Value, coins + 5) << "the default applies at once";
}

} // namespace
} // namespace Vorn::Game::Menu::Testing

namespace Vorn::Game::Menu::Testing {
namespace {

TEST_F(RewardsFixture, TheUpgradeBadgeCountsAffordableUpgradeableHeroes) {
    MakeMenu();
    using UI::NotificationTag;
    using UI::NotificationTagManager;
    auto& inventory = lumio->Inventory;
    inventory.Coins.UpdateValue(1'000'000);
    // Coins and cards are raised far beyond need, so the hero being locked is the one reason left
    // for a count of 0.
    inventory.ModifyItemAmountLocally("card_panda", "card", 10'000, 0);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::HeroesUpgrade), 0) << "a locked hero";
    inventory.ModifyItemAmountLocally("h_panda", "hero", 1, 0);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::HeroesUpgrade), 1);
    // The badge follows the change of coins by itself; nothing here asks for a recount.
    inventory.Coins.UpdateValue(0);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::HeroesUpgrade), 0) << "not affordable";
    // The coins have to come back first, or the final 0 could just as well mean that the upgrade
    // is not affordable.
    inventory.Coins.UpdateValue(1'000'000);
    inventory.ModifyItemAmountLocally("h_panda", "hero", 9, 0);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::HeroesUpgrade), 0) << "at the top level";
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
