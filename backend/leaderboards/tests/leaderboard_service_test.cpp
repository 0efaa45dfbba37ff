/*
 * Drives the leaderboard service through signed-in test clients and checks what comes back. The
 * helpers send a request through a player's client module, pump until the answer arrives and
 * return either the answer or an error code, with 0 for success. Totals are counted from the
 * inventory, so tests change a player's heroes before posting a total. Daily and MVP scores are
 * fed by calling the service directly, and tests move `now` to get later times or another day.
 */
#include "backend/core/testing/BackendFixture.h"
#include "backend/leaderboards/LeaderboardService.h"
#include "lumio/schema/InternalMessages.h"
#include "models/GDLeaderboards.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Leaderboards {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using namespace Shared::Queries;
using Testing::TestClient;

std::vector<std::byte> Text(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

// Entity ids in order, each with its rank ("B0").
std::vector<std::string> Ranked(const std::vector<LeaderboardEntry>& entries) {
    // An unranked entity gets a dash in place of its rank, as in "Z-".
    std::vector<std::string> out;
    for (const auto& entry : entries) {
        out.push_back(*entry.entityId + (entry.rank ? std::to_string(*entry.rank) : std::string("-")));
    }
    return out;
}

// Players A, B and C each have a client, and a further raw connection sends requests without the
// client module's own checks. The service is a member, so it exists before the constructor body
// connects and signs in the clients.
class LeaderboardTest : public Testing::BackendFixture {
protected:
    LeaderboardTest() {
        for (const char* id : {"A", "B", "C"}) {
            players[id] = &AddClient();
            SignInDirectly(*players[id], id);
        }
        // A second connection signed in as A, so raw requests act with A's rights.
        raw = &AddClient();
        SignInDirectly(*raw, "A");
        // Both listeners write to the same field, so SendRaw can wait for whichever answer comes.
        // Reads that succeed answer with other types and would not end that wait.
        raw->transport.Messages().AddListener<ErrorResponse>(
            [this](const std::int32_t&, const ErrorResponse& error) { rawError = error.code; });
        raw->transport.Messages().AddListener<OkResponse>(
            [this](const std::int32_t&, const OkResponse&) { rawError = 0; });
    }

    Client::Modules::Leaderboards& Of(const std::string& id) { return players.at(id)->client.Leaderboards; }

    // 0 when accepted, else the error code.
    template <class Send>
    std::int32_t Ok(Send send) {
        // Stays empty until one of the callbacks runs. If neither does, the expectation fails and
        // -1 is returned, which matches no code the tests expect.
        std::optional<std::int32_t> code;
        send([&](const OkResponse&) { code = 0; },
             [&](const auto&, const ErrorResponse& e) { code = e.code; });
        EXPECT_TRUE(PumpUntil([&] { return code.has_value(); }));
        return code.value_or(-1);
    }

    // An empty `entity` means the player's own id; naming another one tries to post for somebody
    // else.
    std::int32_t Post(const std::string& id, const std::string& type, const std::string& name, float score,
                      const std::string& entity = "") {
        return Ok([&](auto done, auto failed) {
            Of(id).PostLeaderboardScore(type, name, entity.empty() ? id : entity, score, done, failed);
        });
    }

    // `id` is who asks and `entity` whose score should go, on the total board.
    std::int32_t Remove(const std::string& id, const std::string& entity) {
        return Ok([&](auto done, auto failed) {
            Of(id).RemoveLeaderboardScore("global", "main", entity, done, failed);
        });
    }

    std::int32_t Describe(const std::string& id, LeaderboardDescription description) {
        return Ok([&](auto done, auto failed) {
            Of(id).PostLeaderboardEntityDescription(id, std::move(description), done, failed);
        });
    }

    // Asks as player A. The variant holds the response when the read is accepted and the error
    // code when it is refused, so tests can expect either.
    std::variant<GetLeaderboardResponse, std::int32_t> Get(GetLeaderboardRequest request) {
        std::optional<std::variant<GetLeaderboardResponse, std::int32_t>> answer;
        Of("A").GetLeaderboard(
            std::move(request), [&](const GetLeaderboardResponse& r) { answer = r; },
            [&](const GetLeaderboardRequest&, const ErrorResponse& e) { answer = e.code; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::int32_t{-1});
    }

    // For reads that should succeed. A refusal fails the test but does not stop it, and the caller
    // gets a default response. Inside the fixture this name hides the Board type.
    GetLeaderboardResponse Board(GetLeaderboardRequest request) {
        auto answer = Get(std::move(request));
        EXPECT_TRUE(std::holds_alternative<GetLeaderboardResponse>(answer));
        return std::holds_alternative<GetLeaderboardResponse>(answer)
                   ? std::get<GetLeaderboardResponse>(answer)
                   : GetLeaderboardResponse{};
    }

    // No failure callback is passed, so a refused request shows up as a wait that runs out and an
    // empty list.
    std::vector<LeaderboardEntry> Around(const std::string& entity, std::uint32_t before,
                                         std::uint32_t after) {
        std::optional<GetLeaderboardAroundEntityResponse> answer;
        Of("A").GetLeaderboardAroundEntity(GetLeaderboardAroundEntityRequest("global", "main", entity)
                                               .SetBeforeCount(before)
                                               .SetAfterCount(after),
                                           [&](const GetLeaderboardAroundEntityResponse& r) { answer = r; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer ? answer->entries.value_or(std::vector<LeaderboardEntry>{})
                      : std::vector<LeaderboardEntry>{};
    }

    // The error code of a request the client module would refuse to send.
    // 0 for OkResponse. The same query id again is a resend.
    template <class TRequest>
    std::int32_t SendRaw(TRequest request, bool resend = false) {
        // Cleared before sending, or the answer to an earlier request would end the wait at once.
        rawError.reset();
        // A new request takes the next id, 201 for the first one; a resend repeats the last id, so
        // the backend sees the same query twice.
        request.QueryId = resend ? queryId : ++queryId;
        EXPECT_TRUE(raw->transport.Send(request));
        EXPECT_TRUE(PumpUntil([&] { return rawError.has_value(); }));
        return rawError.value_or(-1);
    }

    // The player's heroes and their trophies, as the backend holds them.
    void SetHeroes(const std::string& id, const std::vector<std::pair<std::string, std::int32_t>>& heroes) {
        // Loads, changes and saves the stored player. The given list replaces all heroes the
        // player had.
        auto player = host.Players().Load(id);
        ASSERT_TRUE(player.has_value());
        player->inventory.heroes.clear();
        for (const auto& [hero, trophies] : heroes) {
            Shared::Models::InventoryHeroItem item;
            item.id = hero;
            item.trophy = trophies;
            player->inventory.heroes.push_back(item);
        }
        host.Players().Save(*player);
    }

    // The player's trophies become `total`, and the player posts it.
    std::int32_t PostTotal(const std::string& id, std::int32_t total) {
        // One hero carries the whole total, so the sum over the inventory equals `total`. Without
        // this step the service would store the old count, whatever number is posted.
        SetHeroes(id, {{"h_panda", total}});
        return Post(id, "global", "main", static_cast<float>(total));
    }

    // B 500, A 300, C 100 on the total board.
    void ThreeScores() {
        ASSERT_EQ(PostTotal("A", 300), 0);
        ASSERT_EQ(PostTotal("B", 500), 0);
        ASSERT_EQ(PostTotal("C", 100), 0);
    }

    LeaderboardService service{host};
    std::map<std::string, TestClient*> players;
    TestClient* raw = nullptr;
    std::optional<std::int32_t> rawError;
    std::uint16_t queryId = 200;
};

// Searches for an entity that has a score and one that has none, then reads parts of the same
// board. The percentage fits A's place: rank 1 of 3 players is 33.333.
TEST_F(LeaderboardTest, RanksFollowTheScores) {
    ThreeScores();
    const auto board =
        Board(GetLeaderboardRequest("global", "main").SetSearchIDs(std::set<std::string>{"A", "Z"}));
    EXPECT_EQ(board.version, 0);
    EXPECT_EQ(board.totalPlayerCount, 3u);
    EXPECT_EQ(board.serverUTC, now);
    EXPECT_EQ(board.nextResetUTC, 0);
    EXPECT_EQ(Ranked(*board.entries), (std::vector<std::string>{"B0", "A1", "C2"}));
    ASSERT_EQ(board.entries->front().score, 500.0f);
    // An entity without a score comes back unranked, after the ranked ones.
    EXPECT_EQ(Ranked(*board.searchResult), (std::vector<std::string>{"A1", "Z-"}));
    EXPECT_FALSE(board.searchResult->back().score.has_value());
    EXPECT_NEAR(TopPercentage(board), 33.333f, 0.001f);

    // Both ends of a range are included, so 1 to 1 gives one entry, while 1 to 0 asks for none.
    // The hero board stays empty although the inventories hold h_panda, because a post to the
    // total board writes to that board alone.
    struct Case {
        const char* name;
        GetLeaderboardRequest request;
        std::vector<std::string> entries;
    } cases[] = {
        {"lower first",
         GetLeaderboardRequest("global", "main").SetOrder(LeaderboardOrder::Ascending),
         {"C0", "A1", "B2"}},
        {"a middle range", GetLeaderboardRequest("global", "main").SetFromRank(1).SetToRank(1), {"A1"}},
        {"a range past the end",
         GetLeaderboardRequest("global", "main").SetFromRank(2).SetToRank(50),
         {"C2"}},
        {"no ranks asked for", GetLeaderboardRequest("global", "main").SetFromRank(1).SetToRank(0), {}},
        {"another board", GetLeaderboardRequest("global", "h_panda"), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ranked(*Board(c.request).entries), c.entries) << c.name;
    }
}

TEST_F(LeaderboardTest, ATotalIsReplacedAndEqualScoresKeepWhoCameFirst) {
    ThreeScores();
    // C draws level with B at 500 and still ranks behind it.
    ASSERT_EQ(PostTotal("C", 500), 0);
    EXPECT_EQ(Ranked(*Board(GetLeaderboardRequest("global", "main")).entries),
              (std::vector<std::string>{"B0", "C1", "A2"}));
    // The clock moves on so that a repeated post would carry a later time. If that time were
    // stored, B would drop behind C.
    now += 1000;
    // Posting the same total again does not lose the place it was reached at.
    ASSERT_EQ(PostTotal("B", 500), 0);
    EXPECT_EQ(Ranked(*Board(GetLeaderboardRequest("global", "main")).entries),
              (std::vector<std::string>{"B0", "C1", "A2"}));
    // A lower total replaces a higher one: B falls from 500 to 50 and from first to last, so a
    // board does not hold on to a player's best.
    ASSERT_EQ(PostTotal("B", 50), 0);
    EXPECT_EQ(Ranked(*Board(GetLeaderboardRequest("global", "main")).entries),
              (std::vector<std::string>{"C0", "A1", "B2"}));
}

// A gains 10 and loses 3, which makes 7, and is MVP in one of the two matches, which makes 1. B
// gets 4, and C's change of 0 leaves no entry.
TEST_F(LeaderboardTest, DailyChangesAddUpWithinTheirDayFromFinishedMatches) {
    const std::int64_t day = now / kPeriodMs;
    service.CountFinishedMatch("A", 10, false, now);
    service.CountFinishedMatch("A", -3, true, now);
    service.CountFinishedMatch("B", 4, false, now);
    service.CountFinishedMatch("C", 0, false, now);
    const auto today = Board(GetLeaderboardRequest("global:daily", "main"));
    EXPECT_EQ(today.version, day);
    EXPECT_EQ(today.nextResetUTC, (day + 1) * kPeriodMs);
    EXPECT_EQ(Ranked(*today.entries), (std::vector<std::string>{"A0", "B1"})) << "a change of 0 ranks nobody";
    EXPECT_EQ(today.entries->front().score, 7.0f);
    const auto mvp = Board(GetLeaderboardRequest("global:mvp", "main"));
    EXPECT_EQ(Ranked(*mvp.entries), std::vector<std::string>{"A0"});
    EXPECT_EQ(mvp.entries->front().score, 1.0f);

    // What a phone posts to these boards is answered and adds nothing, also when sent again.
    ASSERT_EQ(Post("A", "global:daily", "main", 25), 0);
    ASSERT_EQ(Post("B", "global:mvp", "main", 1), 0);
    // Built by hand because the resend must carry the same query id, which SendRaw controls and
    // the client module's call does not offer.
    PostLeaderboardScoreRequest post;
    post.type = "global:daily";
    post.name = "main";
    post.entityId = "A";
    post.score = 2;
    ASSERT_EQ(SendRaw(post), 0);
    ASSERT_EQ(SendRaw(post, true), 0);
    EXPECT_EQ(Board(GetLeaderboardRequest("global:daily", "main")).entries->front().score, 7.0f);
    EXPECT_EQ(Board(GetLeaderboardRequest("global:mvp", "main")).totalPlayerCount, 1u);

    // One full period later the daily board is a new, empty one. Yesterday's scores remain
    // readable through version -1, and the answer names the actual day.
    now += kPeriodMs;
    const auto fresh = Board(GetLeaderboardRequest("global:daily", "main"));
    EXPECT_EQ(fresh.version, day + 1);
    EXPECT_EQ(fresh.totalPlayerCount, 0u);
    const auto yesterday = Board(GetLeaderboardRequest("global:daily", "main")
                                     .SetVersion(-1)
                                     .SetSearchIDs(std::set<std::string>{"B"}));
    EXPECT_EQ(yesterday.version, day);
    EXPECT_EQ(Ranked(*yesterday.searchResult), std::vector<std::string>{"B1"});

    // Asks the service itself, without a client. B had rank 1 of 2 players yesterday, which gives
    // 50 percent.
    const auto standing =
        service.StandingOf("global:daily", "main", -1, "B", LeaderboardOrder::Descending, now);
    ASSERT_TRUE(standing.has_value());
    EXPECT_EQ(standing->version, day);
    EXPECT_EQ(standing->rank, 1);
    EXPECT_EQ(standing->topPercentage, 50.0f);
}

// The order is B, A, C. Asking for two entries before B finds none, and the window is not made up
// with more entries after it. An entity without a score has no window at all.
TEST_F(LeaderboardTest, TheWindowAroundAnEntityStopsAtTheEdges) {
    ThreeScores();
    struct Case {
        const char* entity;
        std::uint32_t before, after;
        std::vector<std::string> entries;
    } cases[] = {
        {"B", 2, 1, {"B0", "A1"}}, {"C", 1, 5, {"A1", "C2"}}, {"A", 1, 1, {"B0", "A1", "C2"}},
        {"A", 0, 0, {"A1"}},       {"Z", 3, 3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ranked(Around(c.entity, c.before, c.after)), c.entries) << c.entity;
    }
}

// The range from 100 to 500 is cut into four parts of 100: B's 500 falls in the first, nobody in
// the second, A's 300 in the third and C's 100 in the last.
TEST_F(LeaderboardTest, TheHistogramSpreadsTheBoard) {
    ThreeScores();
    std::optional<GetLeaderboardHistogramResponse> answer;
    Of("A").GetLeaderboardHistogram(GetLeaderboardHistogramRequest("global", "main").SetGranularity(4),
                                    [&](const GetLeaderboardHistogramResponse& r) { answer = r; });
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->minScore, 100.0f);
    EXPECT_EQ(answer->maxScore, 500.0f);
    EXPECT_EQ(answer->granules, (std::vector<std::int32_t>{1, 0, 1, 1}));
    EXPECT_EQ(answer->scores, (std::vector<float>{500, 400, 300, 200, 100}));
}

// A's attempt on B's entry is refused and the count of 3 shows that nothing went. Once A's own
// entry is removed, C moves up from rank 2 to 1.
TEST_F(LeaderboardTest, OnlyYourOwnScoreIsRemoved) {
    ThreeScores();
    EXPECT_EQ(Remove("A", "B"), 403);
    EXPECT_EQ(Board(GetLeaderboardRequest("global", "main")).totalPlayerCount, 3u);
    EXPECT_EQ(Remove("A", "A"), 0);
    EXPECT_EQ(Ranked(*Board(GetLeaderboardRequest("global", "main")).entries),
              (std::vector<std::string>{"B0", "C1"}));
    // Removing a score that is already gone still succeeds, so a repeated request does no harm.
    EXPECT_EQ(Remove("A", "A"), 0);
}

// A read returns the fields that are both asked for and stored: "name" and "cc" are stored but not
// asked for, and "a" is asked for but not stored yet, so "n" alone comes back.
TEST_F(LeaderboardTest, DescriptionsComeWithTheAskedFields) {
    ThreeScores();
    ASSERT_EQ(Describe("A", {{"n", Text("Anna")}, {"name", Text("Anna")}, {"cc", Text("de")}}), 0);
    const auto board =
        Board(GetLeaderboardRequest("global", "main").SetDescriptionFields(std::set<std::string>{"n", "a"}));
    const auto& a = board.entries->at(1);
    ASSERT_EQ(a.entityId, "A");
    EXPECT_EQ(*a.desctiption, (LeaderboardDescription{{"n", Text("Anna")}}));
    // B never described itself and gets an empty description, not a missing one.
    EXPECT_TRUE(board.entries->at(0).desctiption->empty());
    // A new description replaces the old one whole.
    ASSERT_EQ(Describe("A", {{"a", Text("avatar_3")}}), 0);
    const auto again =
        Board(GetLeaderboardRequest("global", "main").SetDescriptionFields(std::set<std::string>{"n", "a"}));
    EXPECT_EQ(*again.entries->at(1).desctiption, (LeaderboardDescription{{"a", Text("avatar_3")}}));
}

TEST_F(LeaderboardTest, ScoresGoOnlyWhereTheyBelong) {
    // The country makes "de" A's own board. This copy must be saved before SetHeroes loads and
    // saves its own, since saving it later would write the old heroes back.
    auto player = host.Players().Load("A");
    player->account.country = Shared::Models::CountryCode::DE;
    host.Players().Save(*player);
    SetHeroes("A", {{"h_panda", 40}, {"h_wolf", 60}});
    // An empty `entity` posts for A. Code 403 stands for a board or entry that belongs to others,
    // and 400 for a request that makes no sense for the board, such as a hero A doesn't have.
    struct Case {
        const char* name;
        std::string type, board;
        float score;
        std::string entity;
        std::int32_t code;
    } cases[] = {
        {"a total the phone overstates", "global", "main", 9999, "", 0},
        {"own country", "local", "de", 100, "", 0},
        {"another country", "local", "fr", 100, "", 403},
        {"a hero board", "global", "h_panda", 40, "", 0},
        {"a hero not in the inventory", "global", "h_bunny", 10, "", 400},
        {"someone else's entry", "global", "main", 100, "B", 403},
        {"an unknown board", "global", "everything", 100, "", 400},
        {"an unknown type", "weekly", "main", 100, "", 400},
        {"a fraction of a trophy", "global:daily", "main", 10.5f, "", 400},
        {"an MVP worth two", "global:mvp", "main", 2, "", 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Post("A", c.type, c.board, c.score, c.entity), c.code) << c.name;
    }
    // Totals are the backend's own count of the player's trophies.
    const std::pair<const char*, float> stored[] = {{"main", 100.0f}, {"h_panda", 40.0f}};
    for (const auto& [name, score] : stored) {
        const auto board = Board(GetLeaderboardRequest("global", name));
        ASSERT_EQ(board.totalPlayerCount, 1u) << name;
        EXPECT_EQ(board.entries->front().score, score) << name;
    }
    EXPECT_EQ(Board(GetLeaderboardRequest("local", "de")).entries->front().score, 100.0f);
    // The refused MVP post left no entry behind.
    EXPECT_EQ(Board(GetLeaderboardRequest("global:mvp", "main")).totalPlayerCount, 0u);
}

// Refused reads must answer with an error code, not with an empty board, so the test first checks
// which alternative the answer holds.
TEST_F(LeaderboardTest, BadReadsAndDescriptionsAreRefused) {
    struct Case {
        const char* name;
        GetLeaderboardRequest request;
    } reads[] = {
        {"unknown board", GetLeaderboardRequest("global", "nobody")},
        {"a past version of a permanent board", GetLeaderboardRequest("global", "main").SetVersion(-1)},
        {"a future day", GetLeaderboardRequest("global:daily", "main").SetVersion(1 << 30)},
        {"a negative first rank", GetLeaderboardRequest("global", "main").SetFromRank(-1)},
        {"a last rank below -1", GetLeaderboardRequest("global", "main").SetToRank(-2)},
        {"an unknown order",
         GetLeaderboardRequest("global", "main").SetOrder(static_cast<LeaderboardOrder>(7))},
    };
    for (const Case& c : reads) {
        auto answer = Get(c.request);
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(answer)) << c.name;
        EXPECT_EQ(std::get<std::int32_t>(answer), 400) << c.name;
    }
    // What the client module itself refuses must be refused here too.
    EXPECT_EQ(SendRaw(GetLeaderboardRequest("global", "")), 400);
    EXPECT_EQ(SendRaw(GetLeaderboardAroundEntityRequest("global", "main", "")), 400);
    EXPECT_EQ(SendRaw(GetLeaderboardHistogramRequest("global", "main")), 400);
    EXPECT_EQ(SendRaw(GetLeaderboardHistogramRequest("", "main").SetGranularity(3)), 400);

    // An unknown field, a byte that cannot occur in UTF-8 and a value of 600 bytes are each enough
    // to refuse the whole description.
    EXPECT_EQ(Describe("A", {{"secret", Text("x")}}), 400);
    EXPECT_EQ(Describe("A", {{"n", {std::byte{0xFF}}}}), 400);
    EXPECT_EQ(Describe("A", {{"n", std::vector<std::byte>(600, std::byte{'a'})}}), 400);
    // Other phones download an avatar address: a sprite id or an https address, nothing else.
    struct Avatar {
        const char* key;
        const char* value;
        std::int32_t code;
    } avatars[] = {
        {"a", "cos_panda_02", 0},
        {"avatar", "https://pics.example/a.png?s=64", 0},
        {"a", "http://pics.example/a.png", 400},
        {"avatar", "file:///etc/passwd", 400},
        {"a", "https://pics.example/a b.png", 400},
        {"a", "https://", 400},
        {"a", "../avatar", 400},
        {"avatar", "", 400},
        {"n", "http://a name may be anything", 0},
    };
    for (const Avatar& c : avatars) {
        EXPECT_EQ(Describe("A", {{c.key, Text(c.value)}}), c.code) << c.key << " " << c.value;
    }
    // Describe uses one id for both the sender and the entity, so describing B as A needs the
    // direct call.
    EXPECT_EQ(Ok([&](auto done, auto failed) {
                  Of("A").PostLeaderboardEntityDescription("B", {{"n", Text("Bob")}}, done, failed);
              }),
              403);
}

} // namespace
} // namespace Lumio::Backend::Leaderboards
