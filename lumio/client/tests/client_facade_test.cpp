#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;

using ClientFacadeTest = ClientFixture;

TEST_F(ClientFacadeTest, RequestSettingsAndTheWrappersThatTakeTheirOwnTimeOut) {
    EXPECT_EQ(client.RequestTimeout, 15.0);
    EXPECT_EQ(client.MaxRequestRetryAttempts, 0);
    EXPECT_EQ(client.Inventory.PurchaseItem.Timeout, 30.0);
    EXPECT_EQ(client.Attribution.ReportAppleAdServicesAttributionToken.Timeout, 25.0);
    EXPECT_EQ(client.Attribution.ReportGooglePlayInstallReferrer.Timeout, 15.0);
    EXPECT_EQ(client.Inventory.OpenChest.Timeout, 15.0);
    EXPECT_EQ(client.Inventory.OpenChest.MaxRetryAttempts, 0);
}

// A later change of RequestTimeout reaches directly sent requests, not the wrappers already made.
TEST_F(ClientFacadeTest, ChangedTimeOutReachesDirectRequestsOnly) {
    Connect();
    HoldOffKeepAlive();
    client.RequestTimeout = 5.0;

    std::optional<double> logInFailedAfter;
    std::optional<double> wrapperFailedAfter;
    const double start = clock->Now();
    client.Auth.LogIn(Shared::Queries::LogInWithCustomIDRequest{}, {}, [&](const ErrorResponse& error) {
        EXPECT_EQ(error.code, 408);
        logInFailedAfter = clock->Now() - start;
    });
    client.Events.Log.Execute(Shared::Queries::LogUserEventRequest{}, {},
                              [&](const Shared::Queries::LogUserEventRequest&, const ErrorResponse& error) {
                                  EXPECT_EQ(error.code, 408);
                                  wrapperFailedAfter = clock->Now() - start;
                              });
    ASSERT_TRUE(PumpUntil([this] { return peer.Records().size() == 2; }));

    AdvanceUntil([&] { return wrapperFailedAfter.has_value(); }, 20.0);
    ASSERT_TRUE(logInFailedAfter && wrapperFailedAfter);
    EXPECT_GE(*logInFailedAfter, 5.0);
    EXPECT_LE(*logInFailedAfter, 5.6);
    EXPECT_GE(*wrapperFailedAfter, 15.0);
    EXPECT_LE(*wrapperFailedAfter, 15.6);
}

// Not connected: the request cannot be sent, and the pump still decides its fate.
TEST_F(ClientFacadeTest, UpdateWithoutAConnectionStillRunsTheQueryOperator) {
    std::vector<std::int32_t> codes;
    client.Sessions.GetUserSessions({"a"}, {},
                                    [&](const Shared::Queries::GetUserSessionsRequest&,
                                        const ErrorResponse& error) { codes.push_back(error.code); });
    EXPECT_TRUE(codes.empty());
    AdvanceUntil([&] { return !codes.empty(); }, 1.0);
    EXPECT_EQ(codes, std::vector<std::int32_t>{503});
}

TEST_F(ClientFacadeTest, StartRefusesAnEndpointWithoutAPort) {
    EXPECT_FALSE(client.Start("127.0.0.1"));
    EXPECT_FALSE(client.Start("127.0.0.1:port"));
    EXPECT_FALSE(transport.Connected());
}

// Modules stay across connections: a new Start after a loss signs in again on the same facade.
TEST_F(ClientFacadeTest, FacadeSurvivesADisconnection) {
    Connect();
    SignIn("user-1");
    transport.Disconnect();
    ASSERT_TRUE(PumpUntil([this] { return !transport.Connection() && peer.ConnectionCount() == 0; }));
    EXPECT_FALSE(client.Auth.IsLoggedIn());
    Connect();
    SignIn("user-1");
    EXPECT_TRUE(client.Auth.IsLoggedIn());
}

} // namespace
} // namespace Lumio::Client::Testing
