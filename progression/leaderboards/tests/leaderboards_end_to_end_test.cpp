// The leaderboard client against the stand-in backend in this process: a finished match's posts, the
// boards and histogram read back through the cache, and the player's description.
#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/PersistentInt.h"
#include "lumio/schema/MatchResult.h"
#include "match/MatchBackendManager.h"
#include "models/UserAccountInfo.h"
#include "online/tests/EndToEndFixture.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardsRegistration.h"
#include "progression/leaderboards/PlayerDescription.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::CountryCode;
using Lumio::Shared::Queries::GetLeaderboardHistogramRequest;
using Lumio::Shared::Queries::GetLeaderboardHistogramResponse;
using Lumio::Shared::Queries::GetLeaderboardRequest;
using Lumio::Shared::Queries::GetLeaderboardResponse;

// Runs LeaderboardClient and the description transport through a real sign-in and real requests.
// SignIn gives a signed-in manager, and Board sends one request and hands back its answer. Answers
// arrive while the engine is stepped, so each call is followed by a StepUntil on the value its
// callback sets. A finished match reaches the client through the static
// LatestSetMatchFinishedResponse, so the client must exist and have run some frames before that
// value is updated. Leaderboard types are registered in the constructor, ahead of any component a
// test adds.
class LeaderboardsEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    LeaderboardsEndToEndTest() { RegisterLeaderboardTypes(); }
    ~LeaderboardsEndToEndTest() override {
        // The response is static and outlives the fixture. Dropping it here keeps one test's
        // finished match from reaching the client of the next.
        Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.Destroy();
    }

    // Stores the endpoint before the manager that signs in is made, then steps until the sign-in
    // is done. A timeout is recorded as a failure but the manager is still returned, because
    // ASSERT macros need a function returning void.
    Networking::LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        Networking::LumioManager* manager = MakeSigningInManager(deviceId);
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); }));
        return manager;
    }

    // Turns the callback into a return value by stepping until it has run. If no answer arrives in
    // time the result is empty, so callers check it before reading.
    std::optional<GetLeaderboardResponse> Board(LeaderboardClient* client, GetLeaderboardRequest request) {
        std::optional<GetLeaderboardResponse> answer;
        // The 0 is the age a cached answer may have, so each call asks the backend again instead
        // of returning a board read before the last change.
        client->GetLeaderboard(0, std::move(request),
                               [&answer](const GetLeaderboardResponse& r) { answer = r; });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer;
    }
};

TEST_F(LeaderboardsEndToEndTest, AFinishedMatchReachesTheBoardsTheBackendCounts) {
    Networking::LumioManager* manager = SignIn("leaderboards-e2e");
    ASSERT_NE(manager, nullptr);
    const std::string userId = manager->Client.Auth.UserId();
    // Edits the user on the backend's side. With 40 trophies on one hero and 0 on the others, the
    // player's total and that hero's board must both read 40.
    Administer(userId, [](Lumio::Admin::UserExport& user) {
        user.account->country = CountryCode::DE;
        for (auto& hero : user.inventory->heroes) {
            hero.trophy = hero.id == "h_panda" ? 40 : 0;
        }
    });
    // The client's own copy of the account gets the same country as the backend's, so both sides
    // agree on which local board the player belongs to.
    auto account = std::make_shared<Lumio::Shared::Models::UserAccountInfo>();
    account->country = CountryCode::DE;
    manager->User.Account.UpdateValue(account);

    auto* client = Engine::GameObject::Create("Leaderboards")->AddComponent<LeaderboardClient>();
    // About five frames, so that the new component has started before the finished match is
    // published below.
    StepFor(0.1f, 0.02f);
    Lumio::Shared::Queries::SetMatchFinishedResponse finished;
    Lumio::Shared::Models::PlayerMatchInfo info;
    info.id = "GS.LBE2E";
    finished.matchInfo = info;
    // A change of 5 that must not show up anywhere: the boards below still read 40, not 45, and
    // the daily board stays empty.
    finished.trophyChange = 5;
    finished.heroId = "h_panda";
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.UpdateValue(finished);

    const std::set<std::string> me{userId};
    struct Case {
        const char* type;
        const char* name;
        // No score means the board is expected to have no players at all, rather than a player
        // with a score of 0.
        std::optional<float> score;
    };
    // The totals are the backend's own count; the phone's daily change is not counted.
    for (const Case& c : {Case{"global", "main", 40.0f}, Case{"local", "de", 40.0f},
                          Case{"global", "h_panda", 40.0f}, Case{"global:daily", "main", std::nullopt}}) {
        const auto board = Board(client, GetLeaderboardRequest(c.type, c.name).SetSearchIDs(me));
        ASSERT_TRUE(board.has_value()) << c.type << " " << c.name;
        if (c.score) {
            // The size is asserted before front() is read, since front() on an empty vector is
            // undefined.
            ASSERT_TRUE(board->searchResult && board->searchResult->size() == 1u) << c.type << " " << c.name;
            // Ranks count from 0, so this is first place.
            EXPECT_EQ(board->searchResult->front().rank, 0) << c.type << " " << c.name;
            EXPECT_EQ(board->searchResult->front().score, *c.score) << c.type << " " << c.name;
        } else {
            EXPECT_EQ(board->totalPlayerCount, 0u) << c.type;
        }
    }

    // The description goes up once and comes back with the board.
    PlayerDescription description(std::make_shared<LumioLeaderboardTransport>());
    description.Update(userId, "Anna", "cos_panda_01", CountryCode::DE);
    // The hash is saved once the post has succeeded and reads 0 until then. Waiting for it makes
    // sure the description has arrived before the board is read back.
    const SharedUtility::PersistentInt stored(PlayerDescription::LastPostedDescriptionHashKey, 0);
    ASSERT_TRUE(StepUntil([&] { return stored.Value() != 0; }));
    const auto named =
        Board(client, GetLeaderboardRequest("global", "main")
                          .SetDescriptionFields(std::set<std::string>{"n", "a", "cc", "name", "avatar"}));
    ASSERT_TRUE(named && named->entries && named->entries->size() == 1u);
    const auto& entry = named->entries->front();
    ASSERT_TRUE(entry.desctiption.has_value());
    // The five fields asked for are the five that Update posts, so a field lost on the way changes
    // the count.
    EXPECT_EQ(entry.desctiption->size(), 5u);

    std::optional<GetLeaderboardHistogramResponse> histogram;
    // Four granules are expected although the board has a single player, so the granularity sets
    // their number, not the scores. The highest score is that player's 40.
    client->GetLeaderboardHistogram(
        15, GetLeaderboardHistogramRequest("global", "main").SetGranularity(4),
        [&histogram](const GetLeaderboardHistogramResponse& r) { histogram = r; });
    ASSERT_TRUE(StepUntil([&] { return histogram.has_value(); }));
    ASSERT_TRUE(histogram->granules.has_value());
    EXPECT_EQ(histogram->granules->size(), 4u);
    EXPECT_EQ(histogram->maxScore, 40.0f);
}

TEST_F(LeaderboardsEndToEndTest, TheDailyAndMvpBoardsCountTheBackendsOwnFinishedMatch) {
    Networking::LumioManager* manager = SignIn("leaderboards-e2e-daily");
    ASSERT_NE(manager, nullptr);
    const std::string userId = manager->Client.Auth.UserId();
    auto* client = Engine::GameObject::Create("Leaderboards")->AddComponent<LeaderboardClient>();
    StepFor(0.1f, 0.02f);

    // The match as the phone reports it: started, then finished with the player ahead of a bot.
    Lumio::Shared::Queries::SetMatchStartedRequest start;
    start.id = "GS.DAILY";
    // The type is derived from the same id, so the two cannot disagree in the request.
    start.type = Lumio::Shared::Queries::MatchTypeOfId("GS.DAILY");
    start.endpoint = "127.0.0.1:7101";
    start.mode = "brawl";
    start.heroId = "h_panda";
    bool started = false;
    manager->Client.Data.SetMatchStarted.Execute(start, [&started](const auto&) { started = true; });
    // The finish is sent after the start has been answered, so the backend already knows the match
    // it refers to.
    ASSERT_TRUE(StepUntil([&] { return started; }));
    // The player's 10 against the bot's 5 puts the player on top, which the MVP board at the end
    // depends on.
    const std::vector<Lumio::Shared::Queries::MatchResult::TeamScores> teams{{1, {{userId, 10, 0, 0}}},
                                                                             {2, {{"BOT1", 5, 0, 1}}}};
    Lumio::Shared::Queries::SetMatchFinishedRequest finish;
    finish.id = "GS.DAILY";
    finish.result = Lumio::Shared::Queries::MatchResult::Build(teams);
    std::optional<Lumio::Shared::Queries::SetMatchFinishedResponse> finished;
    manager->Client.Data.SetMatchFinished.Execute(finish, [&finished](const auto& r) { finished = r; });
    ASSERT_TRUE(StepUntil([&] { return finished.has_value(); }));
    // The daily score is compared with this change below. A change of 0 would not show whether the
    // match was counted.
    ASSERT_NE(finished->trophyChange, 0);
    // The game hands the answer on; the client's own posts to the period boards add nothing.
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.UpdateValue(*finished);

    const std::set<std::string> me{userId};
    const auto daily = Board(client, GetLeaderboardRequest("global:daily", "main").SetSearchIDs(me));
    ASSERT_TRUE(daily && daily->searchResult && daily->searchResult->size() == 1u);
    // Equality catches double counting: if the client's own post were added too, a change of 8
    // would read 16.
    EXPECT_EQ(daily->searchResult->front().score, static_cast<float>(finished->trophyChange));
    const auto mvp = Board(client, GetLeaderboardRequest("global:mvp", "main").SetSearchIDs(me));
    ASSERT_TRUE(mvp && mvp->searchResult && mvp->searchResult->size() == 1u);
    // One match won as best player counts 1, so a second count from the client would show as 2.
    EXPECT_EQ(mvp->searchResult->front().score, 1.0f) << "the player outscored the bot";
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
