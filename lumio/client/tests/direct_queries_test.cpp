#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using namespace Shared::Queries;
using Utility::LogType;

using DirectQueriesTest = ClientFixture;

TEST_F(DirectQueriesTest, ShortenAndUnshortenCallBackWithTheText) {
    Connect();
    peer.Answer<ShortenStringRequest, ShortenStringResponse>([](const ShortenStringRequest& request) {
        ShortenStringResponse answer;
        answer.shortString = request.longString->substr(0, static_cast<std::size_t>(request.targetLength));
        return answer;
    });
    peer.Answer<UnshortenStringRequest, UnshortenStringResponse>([](const UnshortenStringRequest& request) {
        UnshortenStringResponse answer;
        answer.longString = *request.shortString + "-long";
        return answer;
    });
    std::vector<std::string> texts;
    client.ShortenString.Shorten("player-id-123", 6, std::nullopt,
                                 [&](const std::string& text) { texts.push_back(text); });
    client.ShortenString.Unshorten("ABC123", "codes",
                                   [&](const std::string& text) { texts.push_back(text); });
    ASSERT_TRUE(PumpUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"player", "ABC123-long"}));
    EXPECT_FALSE(peer.Received<ShortenStringRequest>().front().databaseName.has_value());
    EXPECT_EQ(peer.Received<UnshortenStringRequest>().front().databaseName, "codes");
}

TEST_F(DirectQueriesTest, SessionLookUpCarriesTheIds) {
    Connect();
    peer.Answer<GetLastUserSessionsRequest, GetLastUserSessionsResponse>(
        [](const GetLastUserSessionsRequest& request) {
            GetLastUserSessionsResponse answer;
            answer.userIds = request.userIds;
            answer.lastActiveTimestamps = std::vector<std::int64_t>(request.userIds->size(), 42);
            return answer;
        });
    std::vector<std::int64_t> seen;
    client.Sessions.GetLastUserSessions(
        {"a", "b"}, [&](const GetLastUserSessionsResponse& answer) { seen = *answer.lastActiveTimestamps; });
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{42, 42}));
}

// Failures of direct queries go to their callers only; without an error callback, to the default log.
TEST_F(DirectQueriesTest, FailuresSkipTheGlobalHook) {
    Connect();
    CloudRequestEvents::OnErrorResponse.Add(
        [](const Messaging::Request&, const ErrorResponse&) { ADD_FAILURE() << "reached the global hook"; });
    peer.Fail<GetUserSessionsRequest>(423);
    peer.Fail<LoadCloudSaveRequest>(4032);
    std::vector<std::int32_t> codes;
    client.Sessions.GetUserSessions({"a"}, {});
    client.CloudSave.Load(
        LoadCloudSaveRequest{}, {},
        [&](const LoadCloudSaveRequest&, const ErrorResponse& error) { codes.push_back(error.code); });
    ASSERT_TRUE(PumpUntil([&] { return !codes.empty() && CountLines(LogType::Error, "QueryError") == 1; }));
    EXPECT_EQ(codes, std::vector<std::int32_t>{4032});
    EXPECT_EQ(CountLines(LogType::Error, "GetUserSessionsRequest QueryError QueryId ("), 1u);
}

TEST_F(DirectQueriesTest, CloudSaveRoundTrip) {
    Connect();
    peer.Answer<LoadCloudSaveRequest, LoadCloudSaveResponse>([](const LoadCloudSaveRequest& request) {
        LoadCloudSaveResponse answer;
        answer.data.emplace();
        for (const auto& key : *request.keys) {
            answer.data->insert_or_assign(key, std::vector<std::byte>{std::byte{7}});
        }
        return answer;
    });
    LoadCloudSaveRequest request;
    request.keys = std::vector<std::string>{"missions"};
    std::size_t loaded = 0;
    client.CloudSave.Load(request,
                          [&](const LoadCloudSaveResponse& answer) { loaded = answer.data->size(); });
    ASSERT_TRUE(PumpUntil([&] { return loaded != 0; }));
    EXPECT_EQ(loaded, 1u);
}

} // namespace
} // namespace Lumio::Client::Testing
