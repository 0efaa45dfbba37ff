/*
 * Checks how combined user data reaches listeners, whether it comes as the answer to a request or
 * as a push. Listeners write a name and the data's serverUtc to a shared list, which shows who was
 * called, for which message and in what order.
 */
#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SignInMessages.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Shared::Messages::CombinedDataMessage;
using Shared::Queries::GetCombinedDataRequest;
using Shared::Queries::GetCombinedDataResponse;
using Utility::LogType;

CombinedDataMessage DataAt(std::int64_t serverUtc) {
    CombinedDataMessage data;
    data.serverUtc = serverUtc;
    return data;
}

class UserDataTest : public ClientFixture {
protected:
    void Listen(const std::string& name) {
        client.Data.OnCombinedDataMessage.Add([this, name](const CombinedDataMessage& data) {
            calls.push_back(name + " " + std::to_string(data.serverUtc));
        });
    }

    std::vector<std::string> calls;
};

TEST_F(UserDataTest, CombinedAnswerReachesTheCallerThenEveryListener) {
    Connect();
    GetCombinedDataResponse answer;
    answer.result = DataAt(77);
    peer.Answer<GetCombinedDataRequest, GetCombinedDataResponse>(answer);
    // Listeners are added before the request is made, yet the caller's entry must come first; the
    // listeners follow in the order they were added.
    Listen("first");
    Listen("second");
    client.Data.GetCombined.Execute([this](const GetCombinedDataResponse& response) {
        calls.push_back("caller " + std::to_string(response.result->serverUtc));
    });
    ASSERT_TRUE(PumpUntil([this] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"caller 77", "first 77", "second 77"}));
}

TEST_F(UserDataTest, PushWithoutListenersIsDroppedQuietly) {
    Connect();
    std::size_t records = 0;
    // Counts records at the transport, since no listener can show that the first push has arrived;
    // without this wait "late" could be added in time to receive it.
    transport.Messages().OnMessageReceived.Add([&](const std::int32_t&) { ++records; });
    ASSERT_TRUE(peer.Push(DataAt(1)));
    ASSERT_TRUE(PumpUntil([&] { return records == 1; }));
    Listen("late");
    ASSERT_TRUE(peer.Push(DataAt(2)));
    ASSERT_TRUE(PumpUntil([this] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"late 2"});
    EXPECT_TRUE(LinesOf(LogType::Error).empty());
    EXPECT_TRUE(LinesOf(LogType::Exception).empty());
}

TEST_F(UserDataTest, ThrowingListenerEndsThatRaisingOnly) {
    Connect();
    bool thrown = false;
    // Added ahead of "after", so the exception on the first push keeps that message from it. The
    // second push does not throw and must get through, which is why only "after 2" is expected.
    client.Data.OnCombinedDataMessage.Add([&](const CombinedDataMessage&) {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("container failed");
        }
    });
    Listen("after");
    ASSERT_TRUE(peer.Push(DataAt(1)));
    ASSERT_TRUE(peer.Push(DataAt(2)));
    ASSERT_TRUE(PumpUntil([this] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"after 2"});
    EXPECT_EQ(CountLines(LogType::Exception, "container failed"), 1u);
}

} // namespace
} // namespace Lumio::Client::Testing
