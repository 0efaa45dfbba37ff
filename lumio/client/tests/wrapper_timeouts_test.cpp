/*
 * Verifies the time-outs of several request wrappers by leaving their requests unanswered and
 * moving the fixture's clock. Each case supplies a wrapper call and its expected time-out; the
 * shared test body sends the request, advances time until the error callback runs, and checks the
 * code and the elapsed time.
 */
#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;

// Each case executes one wrapper with an error callback that reports the code it got.
struct TimeoutCase {
    std::string name;
    // The callable must start exactly one request, because the test waits until the peer has one
    // record.
    std::function<void(LumioClient&, std::function<void(std::int32_t)>)> execute;
    double timeout;
};

class WrapperTimeoutTest : public ClientFixture, public ::testing::WithParamInterface<TimeoutCase> {};

// An unanswered request fails with 408 at its time-out (the operator sweeps every half second), never
// before.
TEST_P(WrapperTimeoutTest, UnansweredRequestFailsWith408AtItsTimeOut) {
    Connect();
    HoldOffKeepAlive();
    std::optional<std::int32_t> code;
    // Taken before the request starts, so the measured time cannot come out shorter than the real
    // wait.
    const double start = clock->Now();
    std::optional<double> failedAfter;
    GetParam().execute(client, [&](std::int32_t failure) {
        code = failure;
        failedAfter = clock->Now() - start;
    });
    // Makes sure the request has reached the peer before time is moved, so the failure is that of
    // a sent request and not of one still waiting locally.
    ASSERT_TRUE(PumpUntil([this] { return peer.Records().size() == 1; }));

    AdvanceUntil([&] { return code.has_value(); }, GetParam().timeout + 5.0);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 408);
    // A sweep every half second can report the failure up to 0.5 late, and 0.6 leaves a little
    // more than that: for a time-out of 25.0, values from 25.0 to 25.6 pass.
    EXPECT_GE(*failedAfter, GetParam().timeout);
    EXPECT_LE(*failedAfter, GetParam().timeout + 0.6);
}

// Default requests are enough because no answer is prepared or read. The generic lambdas accept
// whatever request type the wrapper passes, so the cases need not name it.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, WrapperTimeoutTest,
    ::testing::Values(TimeoutCase{"PurchaseItem",
                                  [](LumioClient& client, std::function<void(std::int32_t)> failed) {
                                      client.Inventory.PurchaseItem.Execute(
                                          {}, {}, [failed](const auto&, const ErrorResponse& error) {
                                              failed(error.code);
                                          });
                                  },
                                  30.0},
                      TimeoutCase{"AppleAttribution",
                                  [](LumioClient& client, std::function<void(std::int32_t)> failed) {
                                      client.Attribution.ReportAppleAdServicesAttributionToken.Execute(
                                          {}, {}, [failed](const auto&, const ErrorResponse& error) {
                                              failed(error.code);
                                          });
                                  },
                                  25.0},
                      TimeoutCase{"PlayInstallReferrer",
                                  [](LumioClient& client, std::function<void(std::int32_t)> failed) {
                                      client.Attribution.ReportGooglePlayInstallReferrer.Execute(
                                          {}, {}, [failed](const auto&, const ErrorResponse& error) {
                                              failed(error.code);
                                          });
                                  },
                                  15.0},
                      TimeoutCase{"UnlockItem",
                                  [](LumioClient& client, std::function<void(std::int32_t)> failed) {
                                      client.Inventory.UnlockItem.Execute(
                                          {}, {}, [failed](const auto&, const ErrorResponse& error) {
                                              failed(error.code);
                                          });
                                  },
                                  15.0}),
    [](const ::testing::TestParamInfo<TimeoutCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace Lumio::Client::Testing
