/*
 * Plays matches through the start and finish reports of a player's client and checks what the
 * backend makes of them: tickets, trophies, the win streak, rewards, boosters and the counter
 * behind the leaderboards. A finish is accepted only for a match that was started and not yet
 * finished, so the tests report in that order and break it on purpose to see the refusal. Results
 * are built by the shared rule and then altered where a test needs a false one. Records are loaded
 * before and after, since a report must be paid once however often it is sent.
 */
#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/core/testing/BackendFixture.h"
#include "backend/economy/Grants.h"
#include "backend/progress/tests/ProgressTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace Lumio::Backend::Progress {
namespace {

using namespace Testing;
using Economy::Balance;
using Shared::Models::MatchStatus;
using Shared::Queries::MatchResult;

// P1 on team 1 against one bot on team 2, each team's total its one score; the authority's own rule makes
// the statuses and the MVP.
MatchResult ResultOf(float ownScore, float botScore, float botTrophies = 0) {
    // With unequal scores the higher one wins and is the MVP: 10 against 5 gives both to P1, 5
    // against 10 gives both to the bot.
    const std::vector<MatchResult::TeamScores> teams{{1, {{"P1", ownScore, 0, 0}}},
                                                     {2, {{"BOT1", botScore, botTrophies, 1}}}};
    return MatchResult::Build(teams);
}

class MatchReportsTest : public Backend::Testing::BackendFixture {
protected:
    MatchReportsTest() { SignInDirectly(player, "P1"); }

    PlayerRecord Stored() { return *host.Players().Load("P1"); }
    Pumper Pump() {
        return [this](const std::function<bool()>& done) { return PumpUntil(done); };
    }
    Client::Modules::UserData& Data() { return player.client.Data; }

    // The match type follows from the id, so a test picks it by prefix: the GS. ids here cost a
    // ticket and move trophies, the R: id is a room match.
    Answer<Q::SetMatchStartedResponse> Start(const std::string& id, const std::string& hero = "h_panda") {
        Q::SetMatchStartedRequest request;
        request.id = id;
        request.type = Q::MatchTypeOfId(id);
        request.endpoint = "127.0.0.1:7101";
        request.mode = "brawl";
        request.heroId = hero;
        return Ask(Pump(), Data().SetMatchStarted, request);
    }
    // Query id 0 means a normal call through the client's module. Another value is sent as it
    // stands, so that using it twice makes a resend, while a call without it is a second report.
    Answer<Q::SetMatchFinishedResponse> Finish(const std::string& id, const MatchResult& result,
                                               std::uint16_t queryId = 0) {
        Q::SetMatchFinishedRequest request;
        request.id = id;
        request.result = result;
        if (queryId == 0) {
            return Ask(Pump(), Data().SetMatchFinished, request);
        }
        request.QueryId = queryId;
        return SendRaw<Q::SetMatchFinishedResponse>(Pump(), player, request);
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test then runs on
    // with the failure recorded.
    void Play(const std::string& id, bool win) {
        ASSERT_EQ(Code(Start(id)), 0);
        ASSERT_EQ(Code(Finish(id, win ? ResultOf(10, 5) : ResultOf(5, 10))), 0);
    }
    // Sets the streak directly, which saves playing the matches that would lead to it.
    void SetStreak(std::int32_t value, Shared::Models::StreakInfo::Status status) {
        PlayerRecord record = Stored();
        record.data.stats.winStreak = {value, status};
        host.Players().Save(record);
    }

    TestClient& player = AddClient();
    ProgressService service{host, {}, 7};
};

TEST_F(MatchReportsTest, EachFinishedMatchIsCountedOnceForTheDailyAndMvpBoards) {
    struct Counted {
        std::string user;
        std::int32_t change;
        bool mvp;
    };
    std::vector<Counted> counted;
    // The counter should run once for a newly finished match and not for a resend or a refused
    // report; the list shows how often it was called.
    service.SetFinishedMatchCounter(
        [&counted](RequestContext&, const std::string& user, std::int32_t change, bool mvp) {
            counted.push_back({user, change, mvp});
        });
    ASSERT_EQ(Code(Start("GS.ABCDE")), 0);
    const auto won = Finish("GS.ABCDE", ResultOf(10, 5), 812);
    ASSERT_EQ(Code(won), 0);
    ASSERT_EQ(Code(Finish("GS.ABCDE", ResultOf(10, 5), 812)), 0) << "the resend is answered from memory";
    EXPECT_NE(Code(Finish("GS.ABCDE", ResultOf(10, 5))), 0) << "a second report of the match";
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].user, "P1");
    EXPECT_EQ(counted[0].change, std::get<Q::SetMatchFinishedResponse>(won).trophyChange);
    // Without this the comparison above would also hold if both values were 0.
    EXPECT_NE(counted[0].change, 0);
    EXPECT_TRUE(counted[0].mvp);

    ASSERT_EQ(Code(Start("GS.FGHIJ")), 0);
    ASSERT_EQ(Code(Finish("GS.FGHIJ", ResultOf(5, 10))), 0);
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_FALSE(counted[1].mvp) << "the bot outscored the player";
}

TEST_F(MatchReportsTest, AWonMatchMovesTrophiesStatsAndStreakAndPaysOnce) {
    const PlayerRecord before = Stored();
    const auto started = Start("GS.ABCDE");
    ASSERT_EQ(Code(started), 0);
    EXPECT_EQ(std::get<Q::SetMatchStartedResponse>(started).currency->at("TI"), Balance(before, "TI") - 1);
    // Starting a match that is already running succeeds again but takes no second ticket, so a
    // client may repeat the report.
    ASSERT_EQ(Code(Start("GS.ABCDE")), 0);
    EXPECT_EQ(Balance(Stored(), "TI"), Balance(before, "TI") - 1) << "a match costs its ticket once";

    const auto finished = Finish("GS.ABCDE", ResultOf(10, 5), 811);
    ASSERT_EQ(Code(finished), 0);
    const auto& answer = std::get<Q::SetMatchFinishedResponse>(finished);
    ASSERT_TRUE(answer.matchInfo && answer.stats && answer.currency && answer.rewards && answer.mvpBonus);
    EXPECT_EQ(answer.matchInfo->id, "GS.ABCDE");
    EXPECT_EQ(answer.matchInfo->status, MatchStatus::Won);
    EXPECT_EQ(answer.heroId, "h_panda");
    // Both sides stand at 0 trophies, so the expected score is 0.5 and the change is 20 * (1 -
    // 0.5) = 10.
    EXPECT_EQ(answer.trophyChange, 10) << "an even Elo win with a factor of 20";
    EXPECT_EQ(answer.stats->totalTrophies, 10);
    EXPECT_EQ(answer.stats->winStreak.value, 1);
    EXPECT_FALSE(answer.rewards->empty());
    EXPECT_FALSE(answer.mvpBonus->empty()) << "the only scorer is the MVP";

    // Taken before the resend, which must leave the currency exactly as it is here.
    const PlayerRecord after = Stored();
    EXPECT_EQ(after.inventory.heroes.at(0).trophy, 10);
    EXPECT_EQ(after.inventory.currency, *answer.currency);
    EXPECT_GT(Balance(after, "CO"), Balance(before, "CO"));
    EXPECT_GT(Balance(after, "KE"), Balance(before, "KE"));

    const auto resent = Finish("GS.ABCDE", ResultOf(10, 5), 811);
    ASSERT_EQ(Code(resent), 0);
    EXPECT_EQ(std::get<Q::SetMatchFinishedResponse>(resent).currency, answer.currency);
    EXPECT_EQ(Stored().inventory.currency, after.inventory.currency) << "a resend is not paid again";
    // The same result without the old query id is a new report of a finished match, so it gets 409
    // and not the remembered answer.
    EXPECT_EQ(Code(Finish("GS.ABCDE", ResultOf(10, 5))), 409) << "a second report of the match";
    EXPECT_EQ(Code(Start("GS.ABCDE")), 409) << "a finished match cannot start again";
}

TEST_F(MatchReportsTest, ReportsThatDoNotHoldTogetherAreRefused) {
    // The match is really started, so the 400s below come from the result and not from a missing
    // start.
    ASSERT_EQ(Code(Start("GS.FGHIJ")), 0);
    MatchResult wrongWinner = ResultOf(10, 5);
    // Now the side with 5 points is marked as the winner over the side with 10, which the scores
    // contradict.
    std::swap(wrongWinner.teams[0].status, wrongWinner.teams[1].status);
    MatchResult twoMvps = ResultOf(10, 10);
    // The flag is set by hand after the result was built, giving the bot an MVP mark beside the
    // player's.
    twoMvps.teams[1].players[0].flags = MatchResult::Player::Flags::Mvp;
    MatchResult withoutPlayer = ResultOf(10, 5);
    withoutPlayer.teams[0].players[0].id = "SOMEONE";
    MatchResult notANumber = ResultOf(10, 5);
    // NaN compares false with every number, so a plain check against a lower or upper limit does
    // not catch it.
    notANumber.teams[0].players[0].score = std::numeric_limits<float>::quiet_NaN();

    struct Case {
        const char* what;
        std::string id;
        MatchResult result;
        std::int32_t code;
    };
    const Case cases[] = {{"statuses against the scores", "GS.FGHIJ", wrongWinner, 400},
                          {"two MVPs", "GS.FGHIJ", twoMvps, 400},
                          {"a result without the player", "GS.FGHIJ", withoutPlayer, 400},
                          {"a score that is not a number", "GS.FGHIJ", notANumber, 400},
                          {"no teams", "GS.FGHIJ", MatchResult{}, 400},
                          {"a match never started", "GS.KLMNO", ResultOf(10, 5), 409}};
    const PlayerRecord before = Stored();
    for (const Case& refused : cases) {
        EXPECT_EQ(Code(Finish(refused.id, refused.result)), refused.code) << refused.what;
    }
    const PlayerRecord after = Stored();
    EXPECT_EQ(after.inventory.currency, before.inventory.currency);
    // None of the refused reports may close the match: it stays started, and a correct report
    // could still finish it.
    EXPECT_EQ(after.data.stats.latestMatches.back().status, MatchStatus::Started);
    // A new match id is used, so the hero is the only thing wrong with the request.
    EXPECT_EQ(Code(Start("GS.PQRST", "h_wolf")), 400) << "a hero the player does not have";
}

TEST_F(MatchReportsTest, ALossBreaksTheStreakAndARestoreIsPaidOnlyWhereTheContentPricesIt) {
    SetStreak(4, Shared::Models::StreakInfo::Status::Active);
    Play("GS.LOSSA", false);
    EXPECT_EQ(Stored().data.stats.winStreak.status, Shared::Models::StreakInfo::Status::Broken);
    // The value survives the loss, because the price of a restore depends on the length of the
    // streak and a restore has to bring it back.
    EXPECT_EQ(Stored().data.stats.winStreak.value, 4);

    // Streaks of 3 to 5 are restored for 10 gems and nothing else.
    Q::MatchFinishedRestoreWinStreakRequest restore;
    restore.storeCurrency = Shared::Models::StoreCurrency::CO;
    // The content gives this streak no price in coins, so the request is refused and the streak
    // stays broken for the gem restore that follows.
    EXPECT_EQ(Code(Ask(Pump(), Data().MatchFinishedRestoreWinStreak, restore)), 409);
    const std::int32_t gems = Balance(Stored(), "GE");
    restore.storeCurrency = Shared::Models::StoreCurrency::GE;
    const auto restored = Ask(Pump(), Data().MatchFinishedRestoreWinStreak, restore);
    ASSERT_EQ(Code(restored), 0);
    EXPECT_EQ(std::get<Q::MatchFinishedRestoreWinStreakResponse>(restored).stats->winStreak.status,
              Shared::Models::StreakInfo::Status::Active);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 10);
    EXPECT_EQ(Code(Ask(Pump(), Data().MatchFinishedRestoreWinStreak, restore)), 409)
        << "nothing broken any more";

    Play("GS.WINSA", true);
    // The restore brought back 4 and the win makes it 5; a streak that was lost would stand at 1.
    EXPECT_EQ(Stored().data.stats.winStreak.value, 5) << "the restored streak goes on";

    // Broken again, but this time the next match comes before any restore: the win starts a new
    // streak at 1 instead of going on to 5.
    SetStreak(4, Shared::Models::StreakInfo::Status::Broken);
    Play("GS.WINSB", true);
    EXPECT_EQ(Stored().data.stats.winStreak.value, 1)
        << "a streak not restored before the next match is gone";
}

// The player wins here, so the unchanged streak and trophies come from the type of the match and
// not from its result.
TEST_F(MatchReportsTest, ARoomMatchCostsNoTicketAndMovesNoTrophies) {
    const PlayerRecord before = Stored();
    ASSERT_EQ(Code(Start("R:ROOM1")), 0);
    const auto finished = Finish("R:ROOM1", ResultOf(10, 5));
    ASSERT_EQ(Code(finished), 0);
    EXPECT_EQ(std::get<Q::SetMatchFinishedResponse>(finished).trophyChange, 0);
    const PlayerRecord after = Stored();
    EXPECT_EQ(Balance(after, "TI"), Balance(before, "TI"));
    EXPECT_EQ(after.data.stats.winStreak.value, 0);
    EXPECT_EQ(after.data.stats.latestMatches.back().type, Shared::Models::MatchType::Room);
}

TEST_F(MatchReportsTest, AKeyDoublerAddsItsKeysUntilItIsUsedUp) {
    PlayerRecord record = Stored();
    Shared::Models::InventoryItem doubler;
    doubler.id = "b_key_doubler";
    // For this booster the count is the number of extra keys left, not the number of boosters
    // held.
    doubler.count = 2;
    record.inventory.boosters.push_back(doubler);
    host.Players().Save(record);

    ASSERT_EQ(Code(Start("GS.BOOST")), 0);
    const auto finished = Finish("GS.BOOST", ResultOf(10, 5));
    ASSERT_EQ(Code(finished), 0);
    const auto& answer = std::get<Q::SetMatchFinishedResponse>(finished);
    // A win pays at least 3 keys, so the doubler's 2 are all used.
    EXPECT_EQ(answer.boostedRewards.at("KE"), 2);
    ASSERT_EQ(answer.boosters->size(), 1u);
    // The used-up booster stays in the list with count 0, so code that reads boosters must look at
    // the count and not just for the entry.
    EXPECT_EQ(answer.boosters->front().count, 0);
    EXPECT_EQ(Stored().inventory.boosters.at(0).count, 0);

    ASSERT_EQ(Code(Start("GS.AFTER")), 0);
    const auto next = Finish("GS.AFTER", ResultOf(10, 5));
    ASSERT_EQ(Code(next), 0);
    // The entry is still there with 0 left, and it must not add an empty KE line to the answer
    // either.
    EXPECT_TRUE(std::get<Q::SetMatchFinishedResponse>(next).boostedRewards.empty()) << "used up";
}

TEST_F(MatchReportsTest, AMatchWithoutATicketIsNotRecorded) {
    PlayerRecord record = Stored();
    // Exactly 0 tickets is the edge: a single one would be enough to start.
    record.inventory.currency["TI"] = 0;
    host.Players().Save(record);
    EXPECT_EQ(Code(Start("GS.NOTIX")), 409);
    // The refusal must leave no started match behind, or a finish report for it could be accepted
    // without a ticket having been paid.
    EXPECT_TRUE(Stored().data.stats.latestMatches.empty());
}

} // namespace
} // namespace Lumio::Backend::Progress
