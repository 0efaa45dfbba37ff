/*
 * Makes a new player's first claims against the content in assets/backend, to show that the
 * shipped data and the claim code fit together. Expected rewards for the battle pass and trophy
 * road are read from that content, so those checks follow it when amounts change, while the
 * mission rewards are written out here. The fixture sets the clock into the first season before
 * signing in; the tests then adjust the stored record, claim through the client and compare
 * balances before and after.
 */
#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/economy/Grants.h"
#include "backend/progress/ProgressContent.h"
#include "backend/progress/tests/ProgressTestSupport.h"
#include "backend/social/CloudSaveService.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Lumio::Backend::Progress {
namespace {

using namespace Testing;
using Economy::Balance;
using Shared::Models::TheoreticalItem;

Content Shipped() {
    // The path is relative, so the test has to run from the directory that holds assets.
    auto loaded = Content::Load("assets/backend");
    // ASSERT cannot be used in a function that returns a value, so a failed load is recorded here
    // and the fixture goes on with empty content.
    EXPECT_TRUE(loaded) << (loaded ? "" : loaded.GetError().message);
    return loaded ? std::move(loaded).Value() : Content{};
}

// The claims a new player makes, paid from the content the backend ships with.
class ShippedContentTest : public ::testing::Test {
protected:
    ShippedContentTest() {
        const auto seasons = ProgressContent::Read(own->host.GetContent()).seasons;
        // Without a season or time range the clock keeps the host's own start value.
        if (!seasons.empty() && !seasons.front().timeRanges.empty()) {
            // One minute after the start, in milliseconds. The clock is set before the sign-in, so
            // that the player is never seen at a time outside the season.
            own->now = seasons.front().timeRanges.front().fromUtc + 60'000; // inside the first season
        }
        own->SignInDirectly(player, "P1");
    }

    PlayerRecord Stored() { return *own->host.Players().Load("P1"); }
    // Loads a fresh record for each change and saves it whole. Keeping an older copy and saving
    // that would undo whatever a claim had stored in between.
    void Change(const std::function<void(PlayerRecord&)>& change) {
        PlayerRecord record = Stored();
        change(record);
        own->host.Players().Save(record);
    }
    Client::Modules::UserInventory& Inventory() { return player.client.Inventory; }

    std::unique_ptr<OwnHost> own = std::make_unique<OwnHost>(Shipped(), Backend::Testing::TestSettings());
    TestClient& player = own->AddClient();
};

TEST_F(ShippedContentTest, TheFirstBattlePassTierPaysOnceItsKeysAreReached) {
    const auto seasons = ProgressContent::Read(own->host.GetContent()).seasons;
    ASSERT_FALSE(seasons.empty());
    // Refers into the local seasons list, which therefore has to live to the end of the test.
    const auto& tier = seasons.front().tires.at(0);
    Q::ClaimBattlePassItemRequest request;
    request.premium = false;
    EXPECT_EQ(Code(Ask(own->Pump(), Inventory().ClaimBattlePassItem, request)), 409) << "no keys yet";

    // Gives exactly the tier's keys, which shows that reaching the number is enough. The refusal
    // above also needs the shipped first tier to ask for more keys than a new player has.
    Change([&](PlayerRecord& record) { record.inventory.currency["KE"] = tier.keys; });
    // Taken after the keys are set, so that the difference below comes from the claim alone.
    const PlayerRecord before = Stored();
    const auto paid = Ask(own->Pump(), Inventory().ClaimBattlePassItem, request);
    ASSERT_EQ(Code(paid), 0);
    const auto& answer = std::get<Q::ClaimBattlePassItemResponse>(paid);
    ASSERT_TRUE(answer.claimedItems && answer.playerInfo);
    EXPECT_EQ(answer.playerInfo->battlePass.battlePassId, seasons.front().id);
    EXPECT_EQ(answer.playerInfo->battlePass.claimedFreeIdx, 0);
    ASSERT_EQ(answer.claimedItems->size(), 1u);
    EXPECT_EQ(answer.claimedItems->front().id, tier.free.id);
    EXPECT_EQ(Balance(Stored(), tier.free.id), Balance(before, tier.free.id) + tier.free.amount);
    EXPECT_EQ(Code(Ask(own->Pump(), Inventory().ClaimBattlePassItem, request)), 409)
        << "the next tier needs more keys";
}

TEST_F(ShippedContentTest, MissionsOfEachSetPayTheirOwnRewards) {
    // The phone has saved both sets, each with its finished mission.
    Social::CloudSaveService cloudSave(own->host);
    // Both sets use the same tracker, so the reward in the request is what tells the daily mission
    // from the weekly one. Their resets lie an hour ahead of the host's clock.
    StoreMissions(own->Pump(), player, "daily_missions", {StoredMission(1, "win_x_matches", "CO", 80, true)},
                  own->now + 3'600'000, true);
    StoreMissions(own->Pump(), player, "weekly_missions", {StoredMission(2, "win_x_matches", "GE", 10, true)},
                  own->now + 3'600'000, true);
    struct Case {
        const char* tracker;
        TheoreticalItem reward;
        std::int32_t code;
    };
    const Case cases[] = {
        {"win_x_matches", TheoreticalItem("CO", "currency", 80), 0},    // daily
        {"win_x_matches", TheoreticalItem("GE", "currency", 10), 0},    // weekly
        {"win_x_matches", TheoreticalItem("GE", "currency", 500), 400}, // no set pays that
        {"win_every_match", TheoreticalItem("CO", "currency", 80), 400},
    };
    // The record is read again for each case, so every payment is measured by itself: the first
    // adds 80 coins, the second 10 gems, and the refused ones must leave the balance as it was.
    for (const Case& c : cases) {
        const PlayerRecord before = Stored();
        Q::ClaimMissionRewardRequest request;
        request.trackerId = c.tracker;
        request.rewards = std::vector{c.reward};
        EXPECT_EQ(Code(Ask(own->Pump(), Inventory().ClaimMissionReward, request)), c.code) << c.tracker;
        const std::int32_t paid = c.code == 0 ? c.reward.amount : 0;
        EXPECT_EQ(Balance(Stored(), c.reward.id), Balance(before, c.reward.id) + paid) << c.tracker;
    }
}

TEST_F(ShippedContentTest, TheFirstTrophyRoadRewardCanBeClaimed) {
    const auto road = ProgressContent::Read(own->host.GetContent()).trophyRoad;
    // Checked before front() is used, which is undefined on an empty list.
    ASSERT_GE(road.items.size(), 2u);
    const auto& first = road.items.front();
    // One trophy short of the first item has to be refused, and the exact count further down has
    // to pay, which pins the limit from both sides. The player needs a hero from the sign-in, as
    // the trophies are written to the first one.
    Change([&](PlayerRecord& record) { record.inventory.heroes.at(0).trophy = first.requiredTrophies - 1; });
    EXPECT_EQ(Code(Ask(own->Pump(), Inventory().ClaimTrophyRoadItem, Q::ClaimTrophyRoadItemRequest{})), 409);

    Change([&](PlayerRecord& record) { record.inventory.heroes.at(0).trophy = first.requiredTrophies; });
    const PlayerRecord before = Stored();
    const auto paid = Ask(own->Pump(), Inventory().ClaimTrophyRoadItem, Q::ClaimTrophyRoadItemRequest{});
    // Stops here on a refusal, because the next line takes the response out of the answer.
    ASSERT_EQ(Code(paid), 0);
    EXPECT_EQ(std::get<Q::ClaimTrophyRoadItemResponse>(paid).claimedItem->id, first.id);
    EXPECT_EQ(Balance(Stored(), first.id), Balance(before, first.id) + first.amount);
}

} // namespace
} // namespace Lumio::Backend::Progress
