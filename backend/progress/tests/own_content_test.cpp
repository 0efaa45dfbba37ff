/*
 * Runs battle-pass and mission claims end to end: a test client asks, the pumped host answers, and
 * the stored player record shows what was paid. The content carries one season and one daily
 * mission set written here, so expected indexes and amounts can be worked out from the JSON.
 * Between claims the tests edit the stored record or save new mission sets, and the mission test
 * also moves the host's clock. What is already claimed carries over from step to step, so the
 * order inside a test matters.
 */
#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/economy/Grants.h"
#include "backend/progress/tests/ProgressTestSupport.h"
#include "backend/social/CloudSaveService.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Lumio::Backend::Progress {
namespace {

using namespace Testing;
using Economy::Balance;

constexpr std::int64_t Hour = 60LL * 60 * 1000;

// The shared content with a running battle-pass season and one daily mission set of the test's own.
std::unique_ptr<OwnHost> MakeHost() {
    const BackendSettings settings = Backend::Testing::TestSettings();
    Content content = Backend::Testing::TestContent(settings);
    // One reading of the real time feeds both the season's range and the host's clock, so the
    // season is running by construction. It ends 24 hours on, which leaves room for a test to move
    // the clock some hours ahead.
    const std::int64_t now = Utility::Time::UtcNow();
    // The extra tier has a single drop with equal minimum and maximum, so it pays exactly 50 coins
    // and the totals below can be asserted despite the chance and weight fields.
    content.titleData.insert_or_assign("battle_pass_seasons",
                                       R"([{"id": "s1", "keysPerExtraTire": 15,
             "timeRanges": [{"fromUtc": )" +
                                           std::to_string(now - Hour) + R"(, "toUtc": )" +
                                           std::to_string(now + 24 * Hour) + R"(}],
             "tires": [{"keys": 0, "free": {"id": "CO", "amount": 100}, "premium": {"id": "GE", "amount": 10}},
                       {"keys": 10, "free": {"id": ""}, "premium": {"id": "c_wooden", "amount": 1}},
                       {"keys": 20, "free": {"id": "h_shark", "amount": 1}, "premium": {"id": "GE", "amount": 20}}],
             "extraTires": [{"chance": 1, "quantity": {"min": 1, "max": 1},
                             "drops": [{"id": "CO", "weight": 1, "amount": {"min": 50, "max": 50}}]}]}])");
    // play_shark stands only under impossibleGenerators, so a paid claim for it proves that this
    // list is searched as well as the ordinary one.
    content.titleData.insert_or_assign("missions", R"({"daily_missions": {"resetPeriod": 1440,
        "generators": [{"tracker": "win_matches", "rewards": [{"id": "CO", "itemClass": "currency", "amount": 100}]}],
        "impossibleGenerators": [{"tracker": "play_shark", "rewards": [{"id": "KE", "itemClass": "currency", "amount": 5}]}]}})");
    auto host = std::make_unique<OwnHost>(std::move(content), settings);
    host->now = now;
    return host;
}

// Signs in P1 before the test body runs. The members are initialised in declaration order, so own
// has to stay above player, which refers to a client made by it.
class OwnContentTest : public ::testing::Test {
protected:
    OwnContentTest() { own->SignInDirectly(player, "P1"); }

    // Hands out a copy: a change to it reaches the host only through Save. The dereference relies
    // on P1 having a record from the sign-in.
    PlayerRecord Stored() { return *own->host.Players().Load("P1"); }
    // Sets the key count outright instead of adding to it, so a step's number is the whole count
    // the claim is judged by.
    void SetKeys(std::int32_t keys) {
        PlayerRecord record = Stored();
        record.inventory.currency["KE"] = keys;
        own->host.Players().Save(record);
    }
    Answer<Q::ClaimBattlePassItemResponse> ClaimPass(bool premium) {
        Q::ClaimBattlePassItemRequest request;
        request.premium = premium;
        return Ask(own->Pump(), player.client.Inventory.ClaimBattlePassItem, request);
    }
    // The claimed index of the track after a successful claim, else the error code negated.
    std::int32_t ClaimedIndex(bool premium) {
        const auto answer = ClaimPass(premium);
        if (Code(answer) != 0) {
            // Index 0 is a valid success, so a failure needs its own range: a refusal with 409
            // comes back as -409.
            return -Code(answer);
        }
        const auto& progress = std::get<Q::ClaimBattlePassItemResponse>(answer).playerInfo->battlePass;
        return premium ? progress.claimedPremiumIdx : progress.claimedFreeIdx;
    }

    std::unique_ptr<OwnHost> own = MakeHost();
    TestClient& player = own->AddClient();
};

TEST_F(OwnContentTest, BattlePassTracksPayInOrderAsKeysAreReached) {
    EXPECT_EQ(ClaimedIndex(true), -409) << "no premium pass";

    Q::ClaimBattlePassItemRequest free;
    // The fixed query id makes the second send below the same request as the first. With a new id
    // it would be a new claim, refused with 409 because tier 2 is not reached.
    free.QueryId = 700;
    const std::int32_t coins = Balance(Stored(), "CO");
    const auto first = SendRaw<Q::ClaimBattlePassItemResponse>(own->Pump(), player, free);
    ASSERT_EQ(Code(first), 0);
    const auto& answer = std::get<Q::ClaimBattlePassItemResponse>(first);
    ASSERT_TRUE(answer.claimedItems && answer.playerInfo);
    EXPECT_EQ(answer.claimedItems->front().id, "CO");
    EXPECT_EQ(answer.playerInfo->battlePass.battlePassId, "s1") << "the running season is taken up";
    EXPECT_EQ(answer.playerInfo->battlePass.claimedFreeIdx, 0);
    ASSERT_EQ(Code(SendRaw<Q::ClaimBattlePassItemResponse>(own->Pump(), player, free)), 0);
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 100) << "a resend is not paid again";

    // Tier 1 has no free reward; tier 2 needs 20 keys, the first extra 35, the second 50.
    struct Step {
        std::int32_t keys;
        bool premium;
        std::int32_t expected;
    };
    // The free index stands at 0 here. At 25 keys the claim skips the empty tier 1 and lands on 2;
    // at 40 keys it takes the first extra as index 3, and a further claim is refused because 40 is
    // below 50.
    const Step steps[] = {
        {0, false, -409}, {25, false, 2}, {25, false, -409}, {40, false, 3}, {40, false, -409}};
    for (const Step& step : steps) {
        SetKeys(step.keys);
        EXPECT_EQ(ClaimedIndex(step.premium), step.expected) << step.keys << " keys";
    }
    // 100 coins from tier 0 and 50 from the one extra; tier 2 paid the hero instead.
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 150);
    EXPECT_TRUE(Economy::Owns(Stored(), "h_shark", "hero", own->now));

    // The last step left 40 keys, enough for all three premium tiers. The fourth claim is refused
    // although the free track gave an extra at the same count.
    PlayerRecord record = Stored();
    record.data.playerInfo.battlePass.isPremium = true;
    own->host.Players().Save(record);
    for (const std::int32_t expected : {0, 1, 2, -409}) {
        EXPECT_EQ(ClaimedIndex(true), expected);
    }
    // The record copied before the premium claims serves as the baseline: 10 gems from tier 0 and
    // 20 from tier 2, while tier 1 pays c_wooden.
    EXPECT_EQ(Balance(Stored(), "GE"), Balance(record, "GE") + 30);
}

TEST_F(OwnContentTest, AMissionPaysOncePerStoredFinishedMission) {
    // Being local to the test body, the service is destroyed before the fixture's host that it
    // refers to.
    Social::CloudSaveService cloudSave(own->host);
    const auto store = [&](const std::string& key, std::vector<Custom::Mission> missions, std::int64_t reset,
                           bool deflated) {
        StoreMissions(own->Pump(), player, key, std::move(missions), reset, deflated);
    };
    const auto claim = [&](const std::string& tracker, const std::string& currency, std::int32_t amount) {
        Q::ClaimMissionRewardRequest request;
        request.trackerId = tracker;
        request.rewards = std::vector{Shared::Models::TheoreticalItem(currency, "currency", amount)};
        return Code(Ask(own->Pump(), player.client.Inventory.ClaimMissionReward, request));
    };
    const std::int32_t coins = Balance(Stored(), "CO");
    // The two refusals differ: 400 means the content knows no such tracker and reward pair, 409
    // that the pair is known but no finished, unpaid mission backs it.
    EXPECT_EQ(claim("win_matches", "CO", 1000), 400) << "not its rewards";
    EXPECT_EQ(claim("win_anything", "CO", 100), 400) << "no such tracker";
    EXPECT_EQ(claim("win_matches", "CO", 100), 409) << "no stored mission is finished";

    const std::int64_t reset = own->now + 10 * Hour;
    store("daily_missions",
          {StoredMission(1, "win_matches", "CO", 100, true),
           StoredMission(2, "win_matches", "CO", 100, false),
           StoredMission(9, "win_matches", "CO", 1000, true)},
          reset, true);
    // One finished mission is paid once; the unfinished one and a made-up reward never are.
    for (const std::int32_t expected : {0, 409, 409}) {
        EXPECT_EQ(claim("win_matches", "CO", 100), expected);
    }
    // Mission 9 is stored as finished with 1000 coins, yet the content's own reward is 100, so
    // what the phone saved cannot raise the payment.
    EXPECT_EQ(claim("win_matches", "CO", 1000), 400);
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 100);

    // A reroll draws the claimed template again the same day: a new mission, paid again.
    store(
        "daily_missions",
        {StoredMission(1, "win_matches", "CO", 100, true), StoredMission(3, "win_matches", "CO", 100, true)},
        reset, false);
    // Mission 1 was paid before the reroll and stays paid, so only mission 3 is left to back a
    // claim, and the second one is refused. This set is also stored with the deflated flag off,
    // unlike the first.
    EXPECT_EQ(claim("win_matches", "CO", 100), 0);
    EXPECT_EQ(claim("win_matches", "CO", 100), 409);
    // The next day's set may draw the same id again.
    own->now += 11 * Hour;
    // The clock has passed the old reset, which lay 10 hours after the start, by one hour. The new
    // set carries a later reset, and id 1 counts as unpaid again.
    store("daily_missions", {StoredMission(1, "win_matches", "CO", 100, true)}, reset + 24 * Hour, true);
    EXPECT_EQ(claim("win_matches", "CO", 100), 0);
    EXPECT_EQ(claim("win_matches", "CO", 100), 409);
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 300);

    // Templates for locked heroes pay too; a set of a key the content has no bucket for pays nothing.
    store("weekly_missions", {StoredMission(5, "win_matches", "CO", 100, true)}, reset + 96 * Hour, true);
    // The refusal is 409 and not 400 because tracker and reward match the daily generator; the
    // finished mission in the weekly set just does not count.
    EXPECT_EQ(claim("win_matches", "CO", 100), 409);
    store("daily_missions", {StoredMission(4, "play_shark", "KE", 5, true)}, reset + 96 * Hour, true);
    const std::int32_t keys = Balance(Stored(), "KE");
    EXPECT_EQ(claim("play_shark", "KE", 5), 0);
    EXPECT_EQ(claim("play_shark", "KE", 5), 409);
    EXPECT_EQ(Balance(Stored(), "KE"), keys + 5);
}

} // namespace
} // namespace Lumio::Backend::Progress
