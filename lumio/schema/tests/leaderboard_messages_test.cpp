#include "lumio/schema/LeaderboardMessages.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {
namespace {

using namespace Messaging::RecordBytes;

std::vector<std::byte> Utf8(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

TEST(LeaderboardMessages, FixedBytes) {
    GetLeaderboardRequest board("global", "main");
    board.QueryId = 1;

    LeaderboardEntry unranked;
    unranked.entityId = "p";

    LeaderboardEntry ranked;
    ranked.entityId = "p";
    ranked.score = 1.0f;
    ranked.rank = 4;
    ranked.desctiption = LeaderboardDescription{{"n", Utf8("Al")}, {"a", Utf8("x")}};

    PostLeaderboardEntityDescriptionRequest description;
    description.QueryId = 3;
    description.entityId = "p";
    description.description = LeaderboardDescription{{"cc", Utf8("de")}};

    GetLeaderboardHistogramRequest histogram("global", "main");
    histogram.QueryId = 2;
    histogram.SetGranularity(10);

    GetLeaderboardAroundEntityRequest around("local", "de", "p");
    around.SetBeforeCount(2).SetAfterCount(300);

    PostLeaderboardScoreRequest score;
    score.QueryId = 4;
    score.type = "global:mvp";
    score.name = "main";
    score.entityId = "p";
    score.score = 1.0f;

    struct Case {
        const char* name;
        Bytes bytes;
        Bytes expected;
    };
    const Case cases[] = {
        {"board", Encoded(board), Hex("9a 01 a6 676c6f62616c a4 6d61696e 00 00 ff 00 00 c0 c0")},
        {"entry without score and rank", Encoded(unranked), Hex("94 a1 70 c0 c0 80")},
        // Description values are bin, in the order they were filled.
        {"entry", Encoded(ranked), Hex("94 a1 70 ca 3f800000 04 82 a1 6e c4 02 416c a1 61 c4 01 78")},
        {"description, positions 2 and 3 nil", Encoded(description),
         Hex("95 03 a1 70 c0 c0 81 a2 6363 c4 02 6465")},
        {"empty description request", Encoded(PostLeaderboardEntityDescriptionRequest{}),
         Hex("95 00 c0 c0 c0 c0")},
        {"histogram", Encoded(histogram), Hex("99 02 a6 676c6f62616c a4 6d61696e 00 00 ff 0a 00 00")},
        {"around", Encoded(around), Hex("9a 00 a5 6c6f63616c a2 6465 00 02 cd 012c 00 00 a1 70 c0")},
        {"score", Encoded(score), Hex("95 04 aa 676c6f62616c3a6d7670 a4 6d61696e a1 70 ca 3f800000")},
        {"remove", Encoded(RemoveLeaderboardScoreRequest{}), Hex("94 00 c0 c0 c0")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.name;
    }
}

TEST(LeaderboardMessages, UnrankedEntryReadsBackAsNoValue) {
    const auto entry = Decoded<LeaderboardEntry>(Hex("94 a1 70 c0 c0 80"));
    EXPECT_FALSE(entry.score.has_value());
    EXPECT_FALSE(entry.rank.has_value());
    const auto zero = Decoded<LeaderboardEntry>(Hex("93 a1 70 00 00"));
    EXPECT_EQ(zero.score, 0.0f);
    EXPECT_EQ(zero.rank, 0);
    // Key 3 absent keeps the empty description a new entry holds.
    ASSERT_TRUE(zero.desctiption.has_value());
    EXPECT_TRUE(zero.desctiption->empty());
}

TEST(LeaderboardMessages, ConstructorsAndSettersFillTheRequest) {
    const GetLeaderboardRequest empty;
    EXPECT_EQ(empty.toRank, -1);
    EXPECT_FALSE(empty.type.has_value());
    EXPECT_EQ(GetLeaderboardHistogramRequest{}.toRank, -1);
    EXPECT_EQ(GetLeaderboardAroundEntityRequest{}.beforeCount, 0U);

    GetLeaderboardRequest board("global:daily", "main");
    GetLeaderboardRequest& chained = board.SetVersion(-1)
                                         .SetFromRank(1)
                                         .SetToRank(0)
                                         .SetOrder(LeaderboardOrder::Ascending)
                                         .SetFlags(LeaderboardFlags::NoCaching)
                                         .SetSearchIDs(std::set<std::string>{"me"})
                                         .SetDescriptionFields(std::set<std::string>{"n", "cc"});
    EXPECT_EQ(&chained, &board);
    EXPECT_EQ(board.type, "global:daily");
    EXPECT_EQ(board.version, -1);
    EXPECT_EQ(board.fromRank, 1);
    EXPECT_EQ(board.toRank, 0);
    EXPECT_EQ(board.order, LeaderboardOrder::Ascending);
    EXPECT_EQ(board.flags, LeaderboardFlags::NoCaching);
    EXPECT_EQ(board.searchIds, (std::set<std::string>{"me"}));
    EXPECT_EQ(board.descriptionFields, (std::set<std::string>{"cc", "n"}));

    GetLeaderboardAroundEntityRequest around("global", "main", "p");
    around.SetVersion(-1).SetOrder(LeaderboardOrder::Ascending).SetFlags(LeaderboardFlags::NoCaching);
    around.SetDescriptionFields(std::nullopt);
    EXPECT_EQ(around.entityId, "p");
    EXPECT_EQ(around.version, -1);
    EXPECT_EQ(around.order, LeaderboardOrder::Ascending);
    EXPECT_FALSE(around.descriptionFields.has_value());

    GetLeaderboardHistogramRequest histogram("global", "h_a");
    histogram.SetVersion(3).SetGranularity(20).SetOrder(LeaderboardOrder::Ascending);
    EXPECT_EQ(histogram.name, "h_a");
    EXPECT_EQ(histogram.version, 3);
    EXPECT_EQ(histogram.granularity, 20);
    EXPECT_EQ(histogram.fromRank, 0);
    EXPECT_EQ(histogram.toRank, -1);
}

TEST(LeaderboardMessages, PopulateCopiesOnlyTheAskedFieldsThatExist) {
    LeaderboardEntry entry;
    entry.desctiption = LeaderboardDescription{{"n", Utf8("old")}, {"x", Utf8("kept")}};
    const LeaderboardDescription source{{"n", Utf8("new")}, {"a", Utf8("pic")}, {"cc", Utf8("fr")}};
    entry.Populate(source, {"n", "a", "name"});
    const LeaderboardDescription expected{{"n", Utf8("new")}, {"x", Utf8("kept")}, {"a", Utf8("pic")}};
    EXPECT_EQ(*entry.desctiption, expected);

    // An entry read with a nil description still takes the fields.
    LeaderboardEntry nilDescription = Decoded<LeaderboardEntry>(Hex("94 c0 c0 c0 c0"));
    ASSERT_FALSE(nilDescription.desctiption.has_value());
    nilDescription.Populate(source, {"cc"});
    EXPECT_EQ(*nilDescription.desctiption, (LeaderboardDescription{{"cc", Utf8("fr")}}));
}

TEST(LeaderboardMessages, TopPercentage) {
    struct Case {
        std::optional<std::int32_t> rank;
        std::uint32_t total;
        float expected;
    };
    const Case cases[] = {
        {4, 200, 2.0f},
        {0, 200, 0.0f},
        {7, 300, 7.0f / 300.0f * 100.0f},
        {std::nullopt, 200, -1.0f},
        // An empty board has no percentage rather than an infinite one.
        {3, 0, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopPercentage(c.rank, c.total), c.expected) << c.rank.value_or(-1) << " of " << c.total;
    }

    GetLeaderboardResponse previous;
    previous.totalPlayerCount = 200;
    EXPECT_EQ(TopPercentage(previous), -1.0f);
    previous.searchResult.emplace(2);
    EXPECT_EQ(TopPercentage(previous), -1.0f);
    (*previous.searchResult)[0].rank = 4;
    (*previous.searchResult)[1].rank = 100;
    EXPECT_EQ(TopPercentage(previous), 2.0f);
}

TEST(LeaderboardMessages, ResponsesReadTheirEntries) {
    GetLeaderboardResponse response;
    response.QueryId = 9;
    response.type = "global";
    response.version = 12;
    response.entries.emplace(1);
    (*response.entries)[0].entityId = "a";
    (*response.entries)[0].rank = 0;
    response.totalPlayerCount = 70000;
    response.serverUTC = 1700000000000;
    response.nextResetUTC = 1700000086400;
    const auto back = Decoded<GetLeaderboardResponse>(Encoded(response));
    EXPECT_EQ(back.version, 12);
    ASSERT_TRUE(back.entries.has_value());
    EXPECT_EQ((*back.entries)[0].entityId, "a");
    EXPECT_FALSE(back.searchResult.has_value());
    EXPECT_EQ(back.totalPlayerCount, 70000U);
    EXPECT_EQ(back.nextResetUTC, 1700000086400);

    GetLeaderboardHistogramResponse histogram;
    histogram.minScore = 1.0f;
    histogram.granules = std::vector<std::int32_t>{5, 0};
    histogram.scores = std::vector<float>{1.0f};
    EXPECT_EQ(Encoded(histogram), Hex("98 00 c0 c0 00 ca 3f800000 ca 00000000 92 05 00 91 ca 3f800000"));
}

} // namespace
} // namespace Lumio::Shared::Queries
