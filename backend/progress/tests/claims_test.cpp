/*
 * Exercises the claims a signed-in player can make: trophy road items, leaderboard periods,
 * referral rewards and an offered bonus. The tests share one shape: bring the stored record or the
 * standings into a known state, send the claim from the player's client, then compare the answer
 * with the record loaded again from the host. Repeats matter as much as first claims, because a
 * reward may be paid only once and a fresh request for it must end in 409. The service gets its
 * standings from a map that a test fills before it claims.
 */
#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/core/testing/BackendFixture.h"
#include "backend/economy/BonusOffer.h"
#include "backend/economy/Grants.h"
#include "backend/progress/tests/ProgressTestSupport.h"
#include "models/GD.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace Lumio::Backend::Progress {
namespace {

using namespace Testing;
using Economy::Balance;
using Economy::WriteBonusOffer;
using Shared::Models::TheoreticalItem;

// Returns the count of the first entry with this id. A missing entry reads as 0, just like one
// that is used up, so callers need not check first that it exists.
std::int32_t CountOf(const std::vector<Shared::Models::InventoryItem>& items, const std::string& id) {
    for (const auto& item : items) {
        if (item.id == id) {
            return item.count;
        }
    }
    return 0;
}

// The shared content's rules, one signed-in player, and leaderboard standings the test sets.
class ClaimsTest : public Backend::Testing::BackendFixture {
protected:
    // The members below are built before this body runs, so the client and the service already
    // exist when the player signs in.
    ClaimsTest() { SignInDirectly(player, "P1"); }

    // Returns a copy, so edits to it reach the host only through Save. A record must exist under
    // the id, since the result of Load is dereferenced at once.
    PlayerRecord Stored(const std::string& id = "P1") { return *host.Players().Load(id); }
    // Writes the whole record back, so nothing else may alter the same player inside the callback:
    // the save would overwrite it.
    void Change(const std::function<void(PlayerRecord&)>& change, const std::string& id = "P1") {
        PlayerRecord record = Stored(id);
        change(record);
        host.Players().Save(record);
    }
    // Sets the trophies on the first hero, which is where the road's progress comes from in these
    // tests; at(0) relies on the player having a hero.
    void SetTrophies(std::int32_t trophies) {
        Change([&](PlayerRecord& record) { record.inventory.heroes.at(0).trophy = trophies; });
    }
    // Lets the free helpers Ask and SendRaw drive the fixture's loop while they wait for an
    // answer.
    Pumper Pump() {
        return [this](const std::function<bool()>& done) { return PumpUntil(done); };
    }
    Client::Modules::UserInventory& Inventory() { return player.client.Inventory; }

    // Keyed by board and period version. Declared ahead of the service, whose callback reads it,
    // so it is built earlier and destroyed later.
    std::map<std::pair<RewardBoard, std::int32_t>, PeriodStanding> standings;
    TestClient& player = AddClient();
    ProgressService service{host,
                            [this](RequestContext&, RewardBoard board, const std::string& userId,
                                   std::int32_t version) -> std::optional<PeriodStanding> {
                                // Only P1 has standings; another user or an unlisted period gives
                                // nullopt, which the service must treat as nothing to pay. The end
                                // check also guards the dereference below.
                                const auto found = standings.find({board, version});
                                if (userId != "P1" || found == standings.end()) {
                                    return std::nullopt;
                                }
                                return found->second;
                            },
                            7};
};

TEST_F(ClaimsTest, TrophyRoadRewardsArePaidOnceEachInRoadOrderAndOnlyWhenReached) {
    // The road pays coins at 10, a wooden chest at 50 and the missions unlock at 100; 150 is out of reach.
    SetTrophies(120);
    Q::ClaimTrophyRoadItemRequest request;
    // A fixed query id makes it possible to send the very same request twice. The second send must
    // get the first answer back, not the next item on the road.
    request.QueryId = 900;
    const auto first = SendRaw<Q::ClaimTrophyRoadItemResponse>(Pump(), player, request);
    ASSERT_EQ(Code(first), 0);
    const auto& answer = std::get<Q::ClaimTrophyRoadItemResponse>(first);
    ASSERT_TRUE(answer.claimedItem && answer.playerInfo);
    EXPECT_EQ(answer.claimedItem->id, "CO");
    EXPECT_EQ(answer.playerInfo->trophyRoad.maxRewardClaimedTrophies, 10);
    const std::int32_t coins = Balance(Stored(), "CO");

    const auto resent = SendRaw<Q::ClaimTrophyRoadItemResponse>(Pump(), player, request);
    ASSERT_EQ(Code(resent), 0);
    EXPECT_EQ(std::get<Q::ClaimTrophyRoadItemResponse>(resent).claimedItem->id, "CO");
    EXPECT_EQ(Balance(Stored(), "CO"), coins) << "a resend is not paid again";

    // A new request moves on to the next reward above the mark. With 120 trophies the mark goes
    // 10, 50, 100, and the claim after that fails because 150 is not reached.
    const auto chest = Ask(Pump(), Inventory().ClaimTrophyRoadItem, Q::ClaimTrophyRoadItemRequest{});
    ASSERT_EQ(Code(chest), 0);
    EXPECT_EQ(std::get<Q::ClaimTrophyRoadItemResponse>(chest).claimedItem->id, "c_wooden");
    EXPECT_EQ(CountOf(Stored().inventory.chests, "c_wooden"), 1);

    const PlayerRecord beforeUnlock = Stored();
    const auto unlock = Ask(Pump(), Inventory().ClaimTrophyRoadItem, Q::ClaimTrophyRoadItemRequest{});
    ASSERT_EQ(Code(unlock), 0);
    EXPECT_EQ(std::get<Q::ClaimTrophyRoadItemResponse>(unlock).claimedItem->id, "unlockable_missions");
    EXPECT_EQ(Stored().inventory.currency, beforeUnlock.inventory.currency) << "an unlock adds nothing";
    EXPECT_EQ(Stored().data.playerInfo.trophyRoad.maxRewardClaimedTrophies, 100);

    EXPECT_EQ(Code(Ask(Pump(), Inventory().ClaimTrophyRoadItem, Q::ClaimTrophyRoadItemRequest{})), 409);
    EXPECT_EQ(Stored().data.playerInfo.trophyRoad.maxRewardClaimedTrophies, 100);
}

// The percentage is the first number of the standing over the second: 0 of 200 is 0 %, 4 of 200 is
// 2 %, 150 of 200 is 75 %.
TEST_F(ClaimsTest, LeaderboardPeriodsPayByTheRecordedStandingOnce) {
    standings[{RewardBoard::Daily, 5}] = {0, 200};   // top 0 %: 50 gems
    standings[{RewardBoard::Daily, 6}] = {150, 200}; // 75 %: no tier
    standings[{RewardBoard::Mvp, 5}] = {4, 200};     // 2 %: 20 gems
    const std::int32_t gems = Balance(Stored(), "GE");

    Q::ClaimDailyLeaderboardRewardRequest daily;
    daily.version = 5;
    daily.topRank = 150; // what the client says does not matter
    const auto paid = Ask(Pump(), Inventory().ClaimDailyLeaderboardReward, daily);
    ASSERT_EQ(Code(paid), 0);
    const auto& answer = std::get<Q::ClaimDailyLeaderboardRewardResponse>(paid);
    ASSERT_TRUE(answer.claimedItems && answer.playerStats && answer.playerInfo);
    ASSERT_EQ(answer.claimedItems->size(), 1u);
    EXPECT_EQ(answer.claimedItems->front().id, "GE");
    EXPECT_EQ(answer.playerStats->lastDailyLeaderboardReward, 5);
    EXPECT_EQ(Balance(Stored(), "GE"), gems + 50);

    struct Case {
        const char* what;
        std::int32_t version;
        std::int32_t code;
    };
    for (const Case& refused : {Case{"the same period again", 5, 409}, Case{"an older period", 4, 409},
                                Case{"a standing without a tier", 6, 409},
                                Case{"a period without a standing", 7, 409}, Case{"no period", 0, 400}}) {
        daily.version = refused.version;
        // Even a claim to the very top is refused, since the tier comes from the recorded standing
        // and not from these fields.
        daily.topRank = 0;
        daily.topPercentage = 0;
        EXPECT_EQ(Code(Ask(Pump(), Inventory().ClaimDailyLeaderboardReward, daily)), refused.code)
            << refused.what;
    }
    EXPECT_EQ(Balance(Stored(), "GE"), gems + 50);

    Q::ClaimMVPLeaderboardRewardRequest mvp;
    // Version 5 was already claimed on the daily board, so a mark shared by both boards would
    // refuse this. The gems add up to 50 + 20 = 70.
    mvp.version = 5;
    ASSERT_EQ(Code(Ask(Pump(), Inventory().ClaimMVPLeaderboardReward, mvp)), 0)
        << "each board keeps its own mark";
    EXPECT_EQ(Balance(Stored(), "GE"), gems + 70);
    EXPECT_EQ(Stored().data.stats.lastMVPLeaderboardReward, 5);
}

TEST_F(ClaimsTest, AReferralPaysOncePerFriendWhoJoinedThroughThePlayer) {
    SignInDirectly(AddClient(), "P2");
    SignInDirectly(AddClient(), "P3");
    // The link is read from the friend's record, not the claimer's. P3 gets none, so a claim for
    // P3 is refused below although that player exists.
    Change([](PlayerRecord& record) { record.data.playerInfo.referrerUserId = "P1"; }, "P2");
    const std::int32_t coins = Balance(Stored(), "CO");

    Q::ClaimReferredUserRewardRequest request;
    request.referredUserId = "P2";
    const auto paid = Ask(Pump(), Inventory().ClaimReferredUserReward, request);
    ASSERT_EQ(Code(paid), 0);
    EXPECT_EQ(std::get<Q::ClaimReferredUserRewardResponse>(paid).claimedItems->size(), 3u);
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 1000);
    EXPECT_EQ(Stored().data.playerInfo.referredUsers, std::vector<std::string>{"P2"});

    struct Case {
        const char* referred;
        std::int32_t code;
    };
    // An unknown user gives 404, while the player's own id and an empty id are invalid requests
    // and give 400.
    for (const Case& refused :
         {Case{"P2", 409}, Case{"P3", 409}, Case{"NOBODY", 404}, Case{"P1", 400}, Case{"", 400}}) {
        request.referredUserId = refused.referred;
        EXPECT_EQ(Code(Ask(Pump(), Inventory().ClaimReferredUserReward, request)), refused.code)
            << refused.referred;
    }
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 1000);
}

TEST_F(ClaimsTest, ABonusPaysWhatWasOfferedOnceAndIsPaidFor) {
    Q::ClaimBonusRequest request;
    request.token = Shared::Models::Token::GE;
    request.bonusItems =
        std::vector{TheoreticalItem("card_panda", "card", 2), TheoreticalItem("CO", "currency", 30)};
    EXPECT_EQ(Code(Ask(Pump(), Inventory().ClaimBonus, request)), 409) << "nothing on offer";

    // The offer lists the same items as the request in the opposite order, so the claim at the end
    // also shows that order does not matter.
    Change([](PlayerRecord& record) {
        WriteBonusOffer(record.data.playerInfo,
                        {TheoreticalItem("CO", "currency", 30), TheoreticalItem("card_panda", "card", 2)});
    });
    const PlayerRecord before = Stored();
    auto asked = request;
    // Item 1 is the coins, raised from 30 to 3000. A claim that does not match must leave the
    // offer in place, or the honest claim below would fail too.
    asked.bonusItems->at(1).amount = 3000;
    EXPECT_EQ(Code(Ask(Pump(), Inventory().ClaimBonus, asked)), 409) << "not the offer";
    EXPECT_EQ(Stored().data.playerInfo.variables, before.data.playerInfo.variables) << "the offer stands";

    const auto paid = Ask(Pump(), Inventory().ClaimBonus, request);
    ASSERT_EQ(Code(paid), 0);
    EXPECT_EQ(std::get<Q::ClaimBonusResponse>(paid).claimedItems->size(), 2u);
    const PlayerRecord after = Stored();
    EXPECT_EQ(Balance(after, "GE"), Balance(before, "GE") - 10) << "the gem price of a bonus";
    EXPECT_EQ(Balance(after, "CO"), Balance(before, "CO") + 30);
    EXPECT_EQ(CountOf(after.inventory.cards, "card_panda"), 2);
    EXPECT_EQ(Code(Ask(Pump(), Inventory().ClaimBonus, request)), 409) << "taken";
}

} // namespace
} // namespace Lumio::Backend::Progress
