/*
 * Checks leaderboard reads, posts and text conversion against a scripted peer. Incomplete reads
 * run through one parameterised fixture twice, once with an error callback and once without, and
 * both runs end by pumping and confirming that the peer received no bytes. For complete reads the
 * answers are prepared first, then the client is pumped until the results show up; posts are
 * checked by what the peer recorded. The text tests need no connection and call the static
 * conversions directly.
 */
#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/LeaderboardMessages.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using Modules::Leaderboards;
using namespace Shared::Queries;

// A read the module must refuse; `send` runs it with an error callback, or without one when given null.
struct RefusalCase {
    std::string name;
    std::function<void(Leaderboards&, std::function<void(std::int32_t)>)> send;
};

// Takes the read as a member pointer, from which both the request and the response type are
// deduced, so one helper serves the three different reads in the case table. A successful answer
// is itself a test failure here.
template <class TRequest, class TResponse>
void Read(void (Leaderboards::*read)(TRequest, ResponseCallback<TResponse>, RequestErrorCallback<TRequest>),
          Leaderboards& boards, TRequest request, const std::function<void(std::int32_t)>& failed) {
    RequestErrorCallback<TRequest> onError;
    // With a null `failed` the callback stays empty and the module sees a caller that gave none;
    // wrapping it regardless would hand over a callable that throws std::bad_function_call when
    // invoked.
    if (failed) {
        onError = [failed](const TRequest&, const ErrorResponse& error) { failed(error.code); };
    }
    (boards.*read)(
        std::move(request), [](const TResponse&) { ADD_FAILURE() << "answered"; }, onError);
}

class LeaderboardRefusalTest : public ClientFixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Pumps a while so that anything sent would have arrived.
    void Settle() {
        // The absence of traffic has no event to wait for, so the loop runs a fixed number of
        // pumps instead of polling a condition.
        for (int i = 0; i < 50; ++i) {
            Pump();
        }
    }
};

TEST_P(LeaderboardRefusalTest, RefusedAtOnceWith400AndNothingSent) {
    Connect();
    // Added before the read so that a refusal routed through the hook would fail the test: a
    // locally refused read is reported to its caller alone.
    CloudRequestEvents::OnErrorResponse.Add(
        [](const Messaging::Request&, const ErrorResponse&) { ADD_FAILURE() << "reached the global hook"; });
    std::vector<std::int32_t> codes;
    GetParam().send(client.Leaderboards, [&](std::int32_t code) { codes.push_back(code); });
    // Compared before any pumping, so the callback must have run inside `send`. Matching the whole
    // vector also catches a second call, which would give {400, 400}.
    EXPECT_EQ(codes, std::vector<std::int32_t>{400});
    Settle();
    EXPECT_EQ(peer.ReceivedBytes(), 0u);
}

TEST_P(LeaderboardRefusalTest, WithoutAnErrorCallbackTheRefusalIsSilent) {
    Connect();
    GetParam().send(client.Leaderboards, nullptr);
    Settle();
    EXPECT_EQ(peer.ReceivedBytes(), 0u);
    EXPECT_TRUE(LinesOf(Utility::LogType::Error).empty());
}

// Each case spoils one field and keeps the rest valid, so a 400 can be tied to that field.
// HistogramNoBars, for example, passes a type and a name but does not call SetGranularity. An
// absent type is covered in both forms, as nullopt and as an empty string.
INSTANTIATE_TEST_SUITE_P(
    Reads, LeaderboardRefusalTest,
    ::testing::Values(RefusalCase{"EmptyName",
                                  [](Leaderboards& boards, std::function<void(std::int32_t)> failed) {
                                      Read(&Leaderboards::GetLeaderboard, boards,
                                           GetLeaderboardRequest("global", ""), failed);
                                  }},
                      RefusalCase{"MissingType",
                                  [](Leaderboards& boards, std::function<void(std::int32_t)> failed) {
                                      Read(&Leaderboards::GetLeaderboard, boards,
                                           GetLeaderboardRequest(std::nullopt, "main"), failed);
                                  }},
                      RefusalCase{"AroundNoEntity",
                                  [](Leaderboards& boards, std::function<void(std::int32_t)> failed) {
                                      Read(&Leaderboards::GetLeaderboardAroundEntity, boards,
                                           GetLeaderboardAroundEntityRequest("global", "main", ""), failed);
                                  }},
                      RefusalCase{"AroundEmptyName",
                                  [](Leaderboards& boards, std::function<void(std::int32_t)> failed) {
                                      Read(&Leaderboards::GetLeaderboardAroundEntity, boards,
                                           GetLeaderboardAroundEntityRequest("global", "", "player"), failed);
                                  }},
                      RefusalCase{"HistogramNoBars",
                                  [](Leaderboards& boards, std::function<void(std::int32_t)> failed) {
                                      Read(&Leaderboards::GetLeaderboardHistogram, boards,
                                           GetLeaderboardHistogramRequest("global", "main"), failed);
                                  }},
                      RefusalCase{"HistogramEmptyType",
                                  [](Leaderboards& boards, std::function<void(std::int32_t)> failed) {
                                      Read(&Leaderboards::GetLeaderboardHistogram, boards,
                                           GetLeaderboardHistogramRequest("", "main").SetGranularity(8),
                                           failed);
                                  }}),
    [](const ::testing::TestParamInfo<RefusalCase>& testCase) { return testCase.param.name; });

using LeaderboardsTest = ClientFixture;

TEST_F(LeaderboardsTest, CompleteReadsAreSentAndAnswered) {
    Connect();
    GetLeaderboardResponse board;
    board.totalPlayerCount = 12;
    peer.Answer<GetLeaderboardRequest, GetLeaderboardResponse>(board);
    GetLeaderboardHistogramResponse histogram;
    histogram.maxScore = 99.5f;
    peer.Answer<GetLeaderboardHistogramRequest, GetLeaderboardHistogramResponse>(histogram);

    // Zero stands for "not answered yet", which is why the prepared answers hold 12 and 99.5: an
    // answer of zero would leave the wait below running until it gives up.
    std::uint32_t players = 0;
    float maxScore = 0;
    client.Leaderboards.GetLeaderboard(
        GetLeaderboardRequest("global", "main").SetToRank(9),
        [&](const GetLeaderboardResponse& answer) { players = answer.totalPlayerCount; });
    client.Leaderboards.GetLeaderboardHistogram(
        GetLeaderboardHistogramRequest("global", "main").SetGranularity(8),
        [&](const GetLeaderboardHistogramResponse& answer) { maxScore = answer.maxScore; });
    ASSERT_TRUE(PumpUntil([&] { return players != 0 && maxScore != 0; }));
    EXPECT_EQ(players, 12u);
    EXPECT_EQ(maxScore, 99.5f);
    EXPECT_EQ(peer.Received<GetLeaderboardRequest>().front().toRank, 9);
}

TEST_F(LeaderboardsTest, PostsAreBuiltFromTheArguments) {
    Connect();
    client.Leaderboards.PostLeaderboardScore("global:mvp", "main", "player-1", 1.5f, {});
    LeaderboardDescription description;
    description.insert_or_assign("n", Leaderboards::EncodeString("Nova").Value());
    client.Leaderboards.PostLeaderboardEntityDescription("player-1", description, {});
    client.Leaderboards.RemoveLeaderboardScore("local", "de", "player-1", {});
    // No answers are prepared for the posts, so the test waits for the peer's records; the three
    // calls must give three records before the lookups below.
    ASSERT_TRUE(PumpUntil([this] { return peer.Records().size() == 3; }));

    const auto score = peer.Received<PostLeaderboardScoreRequest>().at(0);
    EXPECT_EQ(score.type, "global:mvp");
    EXPECT_EQ(score.name, "main");
    EXPECT_EQ(score.entityId, "player-1");
    EXPECT_EQ(score.score, 1.5f);
    const auto posted = peer.Received<PostLeaderboardEntityDescriptionRequest>().at(0);
    ASSERT_TRUE(posted.description);
    EXPECT_EQ(Leaderboards::DecodeString(*posted.description->Find("n")).Value(), "Nova");
    const auto removed = peer.Received<RemoveLeaderboardScoreRequest>().at(0);
    EXPECT_EQ(removed.type, "local");
    EXPECT_EQ(removed.name, "de");
}

TEST(LeaderboardTextTest, EncodeThenDecodeGivesTheTextBack) {
    for (const std::string text : {"", "Nova", "Zo\u00eb", "\u65e5\u672c", "\U0001F3C6 cup"}) {
        const auto bytes = Leaderboards::EncodeString(text);
        ASSERT_TRUE(bytes) << text;
        // The byte count must equal that of the source text: the two-character input of six UTF-8
        // bytes stays at six, where an added three-byte mark would make it nine.
        EXPECT_EQ(bytes.Value().size(), text.size()) << "no byte-order mark";
        const auto back = Leaderboards::DecodeString(bytes.Value());
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back.Value(), text);
    }
}

TEST(LeaderboardTextTest, InvalidUtf8IsAnError) {
    const std::vector<std::vector<unsigned char>> invalid = {
        {0xFF}, {0xC0, 0xAF}, {0xED, 0xA0, 0x80}, {0xE6, 0x97}, {'o', 'k', 0x80}};
    for (const auto& raw : invalid) {
        std::vector<std::byte> bytes;
        for (const unsigned char b : raw) {
            bytes.push_back(static_cast<std::byte>(b));
        }
        // The last input starts with the valid text "ok", so decoding must refuse the whole input
        // and not return the readable part.
        const auto text = Leaderboards::DecodeString(bytes);
        ASSERT_FALSE(text);
        EXPECT_EQ(text.GetError().kind, Utility::ErrorKind::InvalidData);
        EXPECT_FALSE(Leaderboards::EncodeString(std::string(raw.begin(), raw.end())));
    }
}

} // namespace
} // namespace Lumio::Client::Testing
