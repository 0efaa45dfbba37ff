/*
 * Tests when the query operator sends, holds, resends, times out or drops requests as the auth
 * state changes. The fixture joins a client with a scripted transport, a hand-moved clock and an
 * auth state container which the operator watches. Go walks the state through a connection's
 * stages, and Run moves the clock and updates the client frame by frame. Outcomes are read from
 * the count of accepted frames, the last error code and the collected warnings.
 */
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"
#include "lumio/messaging/ScriptedClock.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/Logger.h"
#include "online/LumioClientNetworkQueryOperator.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Lumio::Messaging::InternalMessages::ErrorResponse;
using Lumio::Shared::Queries::GetCombinedDataRequest;
using Lumio::Shared::Queries::GetCombinedDataResponse;
using Lumio::Shared::Queries::LogInResponse;
using Lumio::Shared::Queries::LogInWithDeviceIDRequest;
using State = LumioAuth::AuthState;

// A client end whose transport takes frames only while `online`.
class ScriptedClient final : public Lumio::Messaging::NetworkClient {
public:
    using NetworkClient::NetworkClient;
    // Connecting does nothing here: tests set the auth state and `online` separately, so the two
    // can disagree on purpose.
    void Connect(const std::string&, std::uint16_t) override {}
    void Disconnect() override {}
    // Returning false is how a request ends up as unable to send; refused frames are not counted.
    bool TransportSend(std::int32_t, std::span<const std::uint8_t>) override {
        if (online) {
            ++sent;
        }
        return online;
    }

    bool online = false;
    int sent = 0;
};

class QueryOperatorTest : public ::testing::Test {
protected:
    QueryOperatorTest() {
        client.SetClock(clock);
        queryOperator->Watch(&state);
        // The sink is global and captures `this`, so the destructor has to reset it.
        Lumio::Utility::Logger::SetSink([this](Lumio::Utility::LogType type, std::string_view line) {
            if (type == Lumio::Utility::LogType::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    ~QueryOperatorTest() override {
        queryOperator->Unwatch(&state);
        Lumio::Utility::Logger::Reset();
    }

    // A combined-data query with the client's usual 15-second time-out; its error code lands in `failed`.
    void Request() {
        client.Queries().Request<GetCombinedDataRequest, GetCombinedDataResponse>(
            GetCombinedDataRequest{}, [](const GetCombinedDataResponse&) {},
            [this](const GetCombinedDataRequest&, const ErrorResponse& error) { failed = error.code; }, 0,
            15.0);
    }

    // Each state is set in turn because the operator reacts to the changes, not only to the last
    // state.
    void Go(std::initializer_list<State> states) {
        for (const State next : states) {
            state.TryUpdateValue(next);
        }
    }

    // Frames of 0.05 s until `seconds` have passed.
    void Run(double seconds) {
        // The small margin absorbs rounding in the repeated addition, so Run(0.25) makes five
        // frames and not six.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            clock->Advance(0.05);
            client.Update();
        }
    }

    std::shared_ptr<Lumio::Messaging::ScriptedClock> clock =
        std::make_shared<Lumio::Messaging::ScriptedClock>(100);
    std::shared_ptr<LumioClientNetworkQueryOperator> queryOperator =
        std::make_shared<LumioClientNetworkQueryOperator>();
    // Declared after the operator it is built with, and so destroyed before it.
    ScriptedClient client{queryOperator};
    DataContainer<State> state;
    std::optional<std::int32_t> failed;
    std::vector<std::string> warnings;
};

TEST_F(QueryOperatorTest, RequestWhileDisconnectedWaitsForSignInThenTimesOutFromItsResend) {
    Request();
    Run(60);
    Go({State::Connecting, State::Connected, State::Authenticating});
    Run(30);
    // Ninety seconds have passed, six times the time-out, yet a request that was never sent does
    // not expire.
    EXPECT_FALSE(failed);
    EXPECT_EQ(client.sent, 0);

    client.online = true;
    Go({State::Authenticated});
    EXPECT_EQ(client.sent, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "Warning! A pending <Lumio.Shared.Queries.GetCombinedDataRequest> request with status "
              "[UnableToSend] was detected from the previous connection. Resending the request.");

    // The time-out counts from the resend: nothing at 14.95 seconds, an error by 15.2.
    Run(14.95);
    EXPECT_FALSE(failed);
    Run(0.25);
    EXPECT_EQ(failed, 408);
}

TEST_F(QueryOperatorTest, QuerySentOnTheCurrentConnectionIsNotSentTwice) {
    client.online = true;
    Go({State::Connected, State::Authenticating});
    Run(1);
    Request();
    Run(1);
    Go({State::Authenticated});
    // The query went out while authenticating on this same connection, so reaching Authenticated
    // neither resends it nor warns.
    EXPECT_EQ(client.sent, 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(QueryOperatorTest, WhileSigningInOnlyTheLogInTimesOut) {
    client.online = true;
    Go({State::Connected, State::Authenticating});
    Run(1);
    Request();
    std::optional<std::int32_t> logInFailed;
    client.Queries().Request<LogInWithDeviceIDRequest, LogInResponse>(
        LogInWithDeviceIDRequest{}, [](const LogInResponse&) {},
        [&](const LogInWithDeviceIDRequest&, const ErrorResponse& error) { logInFailed = error.code; }, 0,
        15.0);
    Run(15.3);
    EXPECT_EQ(logInFailed, 408);
    // The data query is older than the log-in but is held until sign-in ends.
    EXPECT_FALSE(failed);
    Go({State::Authenticated});
    Run(0.25);
    // Its age was not reset: at about 15.5 seconds it fails soon after sign-in, without another
    // 15-second wait.
    EXPECT_EQ(failed, 408);
}

TEST_F(QueryOperatorTest, QueryLeftFromALostConnectionIsResentOnlyWithinTheReplayWindow) {
    struct Case {
        const char* name;
        double disconnectedSeconds;
        bool resent;
    };
    const Case cases[] = {
        {"one minute", 60, true},
        {"six minutes", 360, false},
    };
    for (const Case& c : cases) {
        failed.reset();
        client.sent = 0;
        client.online = true;
        // The leading None ends the connection left over from the previous case.
        Go({State::None, State::Connected, State::Authenticating, State::Authenticated});
        Request();
        ASSERT_EQ(client.sent, 1) << c.name;
        client.online = false;
        Go({State::None});
        Run(c.disconnectedSeconds);
        client.online = true;
        Go({State::Connected, State::Authenticating, State::Authenticated});
        EXPECT_EQ(client.sent, c.resent ? 2 : 1) << c.name;
        // The query that is too old fails with 408 on sign-in itself, with no frame run in
        // between.
        EXPECT_EQ(failed, c.resent ? std::nullopt : std::optional<std::int32_t>(408)) << c.name;
        // Lets a resent query time out, so that nothing pending reaches the next case.
        Run(16);
    }
}

TEST_F(QueryOperatorTest, LogInPendingAtADisconnectionIsDroppedWithoutCallbacks) {
    client.online = true;
    Go({State::Connected, State::Authenticating});
    bool called = false;
    client.Queries().Request<LogInWithDeviceIDRequest, LogInResponse>(
        LogInWithDeviceIDRequest{}, [&](const LogInResponse&) { called = true; },
        [&](const LogInWithDeviceIDRequest&, const ErrorResponse&) { called = true; }, 0, 15.0);
    Go({State::None, State::Connected, State::Authenticating, State::Authenticated});
    // Longer than the log-in's 15 seconds, so a late time-out would have called back.
    Run(20);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.sent, 1);
}

} // namespace
} // namespace Vorn::Networking

namespace Vorn::Networking {
namespace {

// Each manager installs a time provider that counts from its own zero; the shared operator must not keep
// waiting for a sweep time of the last one.
TEST_F(QueryOperatorTest, NextManagerOnAFreshClockStillSweeps) {
    client.online = true;
    Go({State::Connected, State::Authenticating, State::Authenticated});
    Run(30);
    queryOperator->Unwatch(&state);
    // The clock falls from about 130 to 0. A sweep time kept from before would lie far beyond the
    // 16.3 seconds run below, and the query would never time out.
    clock->Set(0);
    DataContainer<State> next;
    queryOperator->Watch(&next);
    next.TryUpdateValue(State::Authenticated);
    Run(1);
    Request();
    Run(15.3);
    EXPECT_EQ(failed, 408);
    // `next` is a local, so it must be unwatched before it goes; `state` is watched again because
    // the destructor unwatches it.
    queryOperator->Unwatch(&next);
    queryOperator->Watch(&state);
}

} // namespace
} // namespace Vorn::Networking
