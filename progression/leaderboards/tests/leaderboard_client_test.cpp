// The leaderboard client: answers shared through the request cache, the scores a finished match posts,
// and the rank percentage the screens and claims use.
#include "LeaderboardFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchBackendManager.h"
#include "match/MatchResultMessage.h"
#include "progression/leaderboards/LeaderboardUtility.h"

#include <gtest/gtest.h>
#include <optional>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::CountryCode;
using Lumio::Shared::Queries::SetMatchFinishedResponse;
using Post = RecordingTransport::Post;

// Builds a fresh request on each call, so two requests made here can match only by their field
// values, not by identity. The setters chain, and a test can change one more field on the returned
// value, as SetVersion(0) does below.
GetLeaderboardRequest DailyTop() {
    return GetLeaderboardRequest("global:daily", "main").SetToRank(200).SetVersion(-1);
}

// The player count is the mark by which a test tells which answer reached its callback; type and
// name are fixed to the board that DailyTop asks for.
GetLeaderboardResponse Board(std::uint32_t players) {
    GetLeaderboardResponse response;
    response.type = "global:daily";
    response.name = "main";
    response.totalPlayerCount = players;
    return response;
}

using CacheTest = LeaderboardFixture;

TEST_F(CacheTest, EqualRequestsBuiltApartShareOneEntry) {
    std::vector<std::uint32_t> answers;
    auto record = [&answers](const GetLeaderboardResponse& r) { answers.push_back(r.totalPlayerCount); };
    client->GetLeaderboard(60, DailyTop(), record);
    ASSERT_EQ(transport->boards.size(), 1u);
    // The transport answers only when a test calls the stored callback, so between request and
    // answer a test can look at the state in flight. The caller's callback runs inside this call.
    transport->boardAnswers[0](Board(300));
    EXPECT_EQ(answers, std::vector<std::uint32_t>{300});

    // This callback also has to run before GetLeaderboard returns, because nothing further is
    // delivered by hand.
    client->GetLeaderboard(60, DailyTop(), record);
    EXPECT_EQ(transport->boards.size(), 1u) << "answered from the cache";
    EXPECT_EQ(answers, (std::vector<std::uint32_t>{300, 300}));
    EXPECT_EQ(client->CachedResults.size(), 1u);

    // Any field that differs makes another request; the histogram of the same board is another kind.
    client->GetLeaderboard(60, DailyTop().SetVersion(0), record);
    EXPECT_EQ(transport->boards.size(), 2u);
    EXPECT_NE(LeaderboardClient::KeyOf(DailyTop()), LeaderboardClient::KeyOf(DailyTop().SetFromRank(201)));
}

// An age limit is strict: the entry stored a moment ago is 0 seconds old, and 0 is not below 0, so
// the second call goes out as well.
TEST_F(CacheTest, AgeZeroAlwaysAsksAndStillStores) {
    client->GetLeaderboard(0, DailyTop(), {});
    transport->boardAnswers[0](Board(10));
    client->GetLeaderboard(0, DailyTop(), {});
    EXPECT_EQ(transport->boards.size(), 2u);
    int cached = 0;
    // The second request was never answered, so this hit can only come from the first answer.
    client->GetLeaderboard(5, DailyTop(), [&cached](const GetLeaderboardResponse&) { ++cached; });
    EXPECT_EQ(cached, 1) << "the answer stored for later callers";
    EXPECT_EQ(transport->boards.size(), 2u);
}

// The age in seconds must be below the asked limit: 59.999 passes for 60, and 60.000 does not.
// Whatever the caller allows, an entry over 1200 seconds is dropped, so 1200.000 still answers a
// limit of 5000 while 1200.001 leaves the cache empty.
TEST_F(CacheTest, AnAnswerIsUsedOnlyWhileYoungerThanAskedAndPurgedPast1200Seconds) {
    client->GetLeaderboard(60, DailyTop(), {});
    transport->boardAnswers[0](Board(10));
    struct Case {
        std::int64_t agedMs;
        float maxAge;
        bool fromCache;
        std::size_t entriesAfter;
    };
    // Each row ages the same entry further; the last one is past the hard limit.
    for (const Case& c : {Case{59'999, 60, true, 1}, Case{60'000, 60, false, 1},
                          Case{1'200'000, 5000, true, 1}, Case{1'200'001, 5000, false, 0}}) {
        const auto asked = transport->boards.size();
        // The stamp is read from the entry itself, so the ages are absolute and do not add up from
        // row to row. Requests sent by the loop stay unanswered, which keeps the stamp unchanged.
        // Only the last row may empty the cache, since begin() needs an entry.
        const auto made = client->CachedResults.begin()->second.utc;
        now = made + c.agedMs;
        client->GetLeaderboard(c.maxAge, DailyTop(), {});
        EXPECT_EQ(transport->boards.size() == asked, c.fromCache) << c.agedMs;
        // The earlier purge (or not) shows before any answer arrives.
        EXPECT_EQ(client->CachedResults.size(), c.entriesAfter) << c.agedMs;
    }
}

TEST_F(CacheTest, TheAuthoredTemplateHoldsTheClient) {
    const auto* prefab =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/Leaderboards/LeaderboardClient");
    ASSERT_NE(prefab, nullptr);
    EXPECT_NE(Engine::Instantiate(prefab)->GetComponent<LeaderboardClient>(), nullptr);
}

// Age is signed and in seconds, while the clock counts milliseconds. A step of 1500 gives 1.5;
// going back 4000 from there leaves the clock 2500 ms before the stamp, and that negative age is
// below any positive limit.
TEST_F(CacheTest, CachedResultAgeFollowsThePhoneClock) {
    const LeaderboardClient::CachedResult<int> entry(7);
    EXPECT_EQ(entry.Age(), 0.0);
    now += 1500;
    EXPECT_DOUBLE_EQ(entry.Age(), 1.5);
    now -= 4000;
    EXPECT_LT(entry.Age(), 0.0) << "a clock set back makes the entry look fresh";
}

// The kind of request is part of what separates entries: the board asked for at the end has the
// same type and name as the cached histogram and must still reach the transport.
TEST_F(CacheTest, HistogramsShareTheCacheUnderTheirOwnKeys) {
    auto request = GetLeaderboardHistogramRequest("global", "main").SetGranularity(100);
    std::vector<float> maxima;
    auto record = [&maxima](const GetLeaderboardHistogramResponse& r) { maxima.push_back(r.maxScore); };
    client->GetLeaderboardHistogram(30, request, record);
    GetLeaderboardHistogramResponse answer;
    answer.maxScore = 900;
    transport->histogramAnswers[0](answer);
    client->GetLeaderboardHistogram(30, GetLeaderboardHistogramRequest("global", "main").SetGranularity(100),
                                    record);
    EXPECT_EQ(transport->histograms.size(), 1u);
    EXPECT_EQ(maxima, (std::vector<float>{900, 900}));
    client->GetLeaderboard(30, GetLeaderboardRequest("global", "main"), {});
    EXPECT_EQ(transport->boards.size(), 1u) << "a board is not answered with a histogram";
}

// The exception must not leave the answer handler, and it must not cost later callers the stored
// answer. It ends up as one Exception line in the log.
TEST_F(CacheTest, AThrowingCallbackIsLoggedAndTheAnswerStillStored) {
    client->GetLeaderboard(60, DailyTop(),
                           [](const GetLeaderboardResponse&) { throw std::runtime_error("x"); });
    transport->boardAnswers[0](Board(3));
    EXPECT_EQ(client->CachedResults.size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
}

// Sets up two heroes with 40 and 25 trophies, so the account total expected by the posts is 65,
// and a country for the local board. Both frames have to pass before a delivered response is
// posted by a listening client.
class ScorePostTest : public LeaderboardFixture {
protected:
    ScorePostTest() {
        SetHeroTrophies("h_brick", 40);
        SetHeroTrophies("h_zip", 25);
        SetCountry(CountryCode::DE);
        // The client subscribes two frames after it woke.
        Engine::Application::Step(0.02f);
        Engine::Application::Step(0.02f);
    }
    // The latest response is static and outlives the test. Left in place, it would be picked up by
    // the client of the next test once that one subscribes.
    ~ScorePostTest() override { Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.Destroy(); }

    // Passing std::nullopt as hero gives a response without a hero id, which is different from an
    // id the inventory does not know.
    static SetMatchFinishedResponse Finished(const std::string& matchId, std::int32_t change,
                                             std::optional<std::string> hero = "h_brick") {
        SetMatchFinishedResponse response;
        Lumio::Shared::Models::PlayerMatchInfo info;
        info.id = matchId;
        response.matchInfo = info;
        response.trophyChange = change;
        response.heroId = std::move(hero);
        return response;
    }

    static void Deliver(const SetMatchFinishedResponse& response) {
        Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.UpdateValue(response);
    }
};

TEST_F(ScorePostTest, AFinishedMatchPostsDailyTotalCountryAndHeroOncePerMatch) {
    Deliver(Finished("M1", 5));
    // The daily board receives the change of this match, 5. The others receive standings: 40 + 25
    // = 65 for the global and country boards, and 40 for the hero that played. The country code
    // becomes a lower-case board name.
    const std::vector<Post> expected{{"global:daily", "main", "P1", 5.0f},
                                     {"global", "main", "P1", 65.0f},
                                     {"local", "de", "P1", 65.0f},
                                     {"global", "h_brick", "P1", 40.0f}};
    EXPECT_EQ(transport->posts, expected);
    Deliver(Finished("M1", 5));
    EXPECT_EQ(transport->posts.size(), 4u) << "the same match posts once";
    // A loss is posted too, as a negative daily score. Indexes 4 and 7 are the first and last of
    // the second group of four, the daily and the hero post.
    Deliver(Finished("M2", -3, "h_zip"));
    ASSERT_EQ(transport->posts.size(), 8u) << "another match posts again";
    EXPECT_EQ(transport->posts[4], (Post{"global:daily", "main", "P1", -3.0f}));
    EXPECT_EQ(transport->posts[7], (Post{"global", "h_zip", "P1", 25.0f}));
}

TEST_F(ScorePostTest, WhatAMatchLeavesOut) {
    struct Case {
        const char* name;
        CountryCode country;
        SetMatchFinishedResponse response;
        std::vector<std::string> types;
        std::vector<std::string> errors;
    };
    // Each row has its own match id, because a repeated id posts nothing and would hide the case.
    // A change of 0 stops all posts without an error, an unknown country silently drops only the
    // local one, and a missing or unknown hero drops only the hero post and logs it.
    const std::vector<Case> cases{
        {"no change", CountryCode::DE, Finished("A", 0), {}, {}},
        {"no country", CountryCode::Unknown, Finished("B", 2), {"global:daily", "global", "global"}, {}},
        {"no hero",
         CountryCode::DE,
         Finished("C", 2, std::nullopt),
         {"global:daily", "global", "local"},
         {"OnSetMatchFinishedResponse: Hero id is Null"}},
        {"unknown hero",
         CountryCode::DE,
         Finished("D", 2, "h_nobody"),
         {"global:daily", "global", "local"},
         {"OnSetMatchFinishedResponse: no hero h_nobody in the inventory"}},
    };
    for (const Case& c : cases) {
        transport->posts.clear();
        log.Clear();
        SetCountry(c.country);
        Deliver(c.response);
        std::vector<std::string> types;
        for (const auto& post : transport->posts) {
            types.push_back(std::get<0>(post));
        }
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors) << c.name;
    }
}

TEST_F(ScorePostTest, AResponseStoredBeforeTheClientListenedIsPostedOnce) {
    // With the fixture's client gone, nobody is listening at the delivery, so the response is
    // merely stored. The new client has to find it when it subscribes on its second frame.
    Engine::Object::DestroyImmediate(client->gameObject());
    Deliver(Finished("EARLY", 4));
    auto* again = Engine::GameObject::Create("Again")->AddComponent<LeaderboardClient>();
    again->SetTransport(transport);
    Engine::Application::Step(0.02f);
    EXPECT_TRUE(transport->posts.empty()) << "not before the two frames";
    Engine::Application::Step(0.02f);
    EXPECT_EQ(transport->posts.size(), 4u);
}

// No match response is delivered here, so the score comes from the flags in the result message.
// The local player is P1: without the Mvp flag nothing happens, and a result that lacks P1 posts
// nothing and logs one error.
TEST_F(ScorePostTest, AnMvpResultPostsOneFromTheResultAlone) {
    struct Case {
        const char* player;
        Lumio::Shared::Queries::MatchResult::Player::Flags flags;
        std::size_t posts;
        std::size_t errors;
    };
    using Flags = Lumio::Shared::Queries::MatchResult::Player::Flags;
    for (const Case& c :
         {Case{"P1", Flags::Mvp, 1, 0}, Case{"P1", Flags::None, 0, 0}, Case{"P2", Flags::Mvp, 0, 1}}) {
        transport->posts.clear();
        log.Clear();
        Gameplay::MatchResultMessage message;
        Lumio::Shared::Queries::MatchResult::Team team;
        team.id = 1;
        Lumio::Shared::Queries::MatchResult::Player player;
        player.id = c.player;
        player.flags = c.flags;
        team.players.push_back(player);
        message.result.teams.push_back(team);
        SharedUtility::Tools::SafeInvoke(GameEvents::OnMatchResultReceived, message);
        EXPECT_EQ(transport->posts.size(), c.posts) << c.player;
        // The guard keeps posts[0] from being read in the rows that post nothing.
        if (c.posts == 1) {
            EXPECT_EQ(transport->posts[0], (Post{"global:mvp", "main", "P1", 1.0f}));
        }
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), c.errors) << c.player;
    }
}

// Larger percentages keep fewer decimals: 7/300 gives 2.33, 100/700 gives 14.3 and 300/700 gives
// 43. Halves go to the even neighbour, so 37.5 becomes 38 but 62.5 becomes 62. A missing rank or a
// total of 0 yields -1, while rank 0 is valid and yields 0.
TEST(RankPercentageTest, RoundsByMagnitudeHalvesToEven) {
    struct Case {
        std::optional<std::int32_t> rank;
        std::uint32_t total;
        bool round;
        float expected;
    };
    for (const Case& c :
         {Case{7, 300, true, 2.33f}, Case{7, 300, false, 7.0f / 300.0f * 100.0f}, Case{100, 700, true, 14.3f},
          Case{300, 700, true, 43.0f}, Case{0, 300, true, 0.0f}, Case{std::nullopt, 300, true, -1.0f},
          Case{5, 0, true, -1.0f}, Case{5, 0, false, -1.0f}, Case{1, 8, true, 12.5f}, Case{1, 40, true, 2.5f},
          Case{3, 8, true, 38.0f}, Case{5, 8, true, 62.0f}}) {
        // The comparison is exact, not approximate, so the unrounded row writes out its float
        // division and multiplication in full.
        EXPECT_EQ(LeaderboardUtility::GetRankPercentage(c.rank, c.total, c.round), c.expected)
            << c.rank.value_or(-9) << "/" << c.total;
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
