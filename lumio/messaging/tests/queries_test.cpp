/*
 * Tests the query layer, which pairs requests with responses by QueryId on top of the scripted
 * client and server. A request gets the next id, is sent, and then waits until a response, an
 * error from the peer or a local failure ends it. Local failures, 408 for a time-out and 503 for a
 * refused send, are reported during Update, so tests must run frames to see them. Query ids are
 * counted outside the fixtures, which is why the client fixture resets them before each test.
 */
#include "lumio/messaging/NetworkQueries.h"
#include "lumio/messaging/tests/LogCapture.h"
#include "lumio/messaging/tests/ScriptedEnds.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Messaging {
namespace {

using namespace InternalMessages;
using namespace Testing;

class EchoRequest final : public Request {
public:
    LUMIO_MESSAGE("Test.Queries.EchoRequest")
    std::string text;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("text", self.text, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Adds no fields of its own but still carries the inherited QueryId. It serves as a second request
// type, to show that responses are matched across request types.
class OtherRequest final : public Request {
public:
    LUMIO_MESSAGE("Test.Queries.OtherRequest")
};

class EchoResponse final : public Response {
public:
    LUMIO_MESSAGE("Test.Queries.EchoResponse")
    std::string text;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("text", self.text, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// A response type that EchoRequest does not expect, used to provoke a type mismatch.
class CountResponse final : public Response {
public:
    LUMIO_MESSAGE("Test.Queries.CountResponse")
};

// Only deviceId is on the redaction list, so the log test can check that it is hidden while
// platform stays readable. The list's element is spelled as a string_view because the array's type
// is deduced from it.
class DeviceSignInRequest final : public Request {
public:
    LUMIO_MESSAGE("Test.Queries.DeviceSignInRequest")
    static constexpr std::array kRedactedMembers{std::string_view{"deviceId"}};
    std::optional<std::string> deviceId;
    std::string platform;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("deviceId", self.deviceId, Utility::Key(1));
        visit("platform", self.platform, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// What a query's callbacks saw.
struct Outcome {
    // Optional, so that a response with empty text still differs from no response at all.
    std::optional<std::string> response;
    std::optional<ErrorResponse> error;
    std::int32_t connection = -1;
    // The scripted time of the error callback; -1 lies before the first frame, so it cannot pass
    // for a real time.
    double at = -1;
};

// A connected client end, time moving in 0.1 s frames.
struct Queries : ::testing::Test {
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    ScriptedClient client{clock};
    LogCapture log;
    // Time is kept as a whole number of tenths and divided when needed, since adding up 0.1 again
    // and again would drift.
    int tick = 0;

    void SetUp() override {
        // Makes the first request of each test get QueryId 1, the number that the tests below
        // write out.
        TypeIdProvider::ResetQueryIdsForTesting();
        client.RaiseOnConnected();
    }

    // Takes an absolute time, not a duration, and does nothing if that time has already been
    // reached. RunUntil(0.5) on a fresh fixture runs five frames, 0.1 to 0.5; the 1e-9 keeps a
    // rounding error in the target from adding a sixth.
    void RunUntil(double seconds) {
        while (tick / 10.0 < seconds - 1e-9) {
            ++tick;
            // The clock moves before Update, so that the sweep for time-outs sees the new time.
            clock->Set(tick / 10.0);
            client.Update();
            // Keep the connection fresh, so that only the queries are being tested.
            client.Connection()->LastInboundTimestamp = clock->Now();
        }
    }

    // Returns whether the request was sent. The callbacks hold outcome by reference, so it must
    // live until the query has ended or no more frames or messages follow. With retries at 0 the
    // first time-out is final.
    bool Echo(Outcome& outcome, std::string text, std::int32_t retries = 0, double timeout = 15) {
        EchoRequest request;
        request.text = std::move(text);
        return client.Queries().Request<EchoRequest, EchoResponse>(
            request, [&](const EchoResponse& response) { outcome.response = response.text; },
            [&](const EchoRequest&, const ErrorResponse& error) {
                outcome.error = error;
                outcome.at = clock->Now();
            },
            retries, timeout);
    }

    // Builds a response by hand with the id of the query it should answer, which lets a test aim
    // at a finished query or at one of another type.
    template <class T>
    T Answer(std::uint16_t queryId) {
        T response;
        response.QueryId = queryId;
        return response;
    }
};

TEST_F(Queries, ARequestGoesOutWithTheNextQueryIdAndItsResponseArrives) {
    Outcome outcome;
    ASSERT_TRUE(Echo(outcome, "hi"));
    const auto sent = client.Sent<EchoRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryId, 1);
    EXPECT_EQ(sent[0].text, "hi");
    auto response = Answer<EchoResponse>(1);
    response.text = "back";
    client.Receive(response);
    EXPECT_EQ(outcome.response, "back");
    // Answered once: the same response again finds no query.
    client.Receive(response);
    EXPECT_TRUE(log.Contains("Query response has no listener messageId : "));
}

TEST_F(Queries, TimeOutsFailWith408InTheHalfSecondAfterTheirTime) {
    struct Case {
        std::optional<double> timeout; // none: the query layer's own default
        double expected;
    };
    // The clock is not reset between the two cases, so times are measured from start: the second
    // case begins at 16 and its default of 30 seconds ends at 46.
    for (const Case c : {Case{15.0, 15.0}, Case{std::nullopt, 30.0}}) {
        Outcome outcome;
        const double start = clock->Now();
        EchoRequest request;
        auto onError = [&](const EchoRequest&, const ErrorResponse& error) {
            outcome.error = error;
            outcome.at = clock->Now();
        };
        if (c.timeout) {
            client.Queries().Request<EchoRequest, EchoResponse>(request, {}, onError, 0, *c.timeout);
        } else {
            client.Queries().Request<EchoRequest, EchoResponse>(request, {}, onError);
        }
        // The extra second covers the half second by which a failure may come late. The query must
        // end here, because its callback refers to variables of this loop pass.
        RunUntil(start + c.expected + 1);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->code, 408);
        EXPECT_GE(outcome.at - start, c.expected);
        // Failures are found by a periodic sweep and not at the exact moment: a time-out of 15 may
        // be reported up to 15.5. The 1e-9 allows for rounding in the subtraction.
        EXPECT_LE(outcome.at - start, c.expected + 0.5 + 1e-9);
    }
}

// Sent at 0, the query times out between 15 and 15.5 and is sent again instead of failing. The
// second wait starts from that resend, so the error can come no earlier than 30 and is there by
// 31.5.
TEST_F(Queries, ARetryResendsAndRestartsTheTimeOut) {
    Outcome outcome;
    ASSERT_TRUE(Echo(outcome, "again", 1, 15));
    RunUntil(15.6);
    EXPECT_EQ(client.Sent<EchoRequest>().size(), 2u);
    EXPECT_FALSE(outcome.error.has_value());
    RunUntil(31.5);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->code, 408);
    EXPECT_GE(outcome.at, 30.0);
}

TEST_F(Queries, AnUnsendableRequestFailsWith503WithinHalfASecond) {
    client.refuseSends = true;
    Outcome outcome;
    // False tells the caller that nothing went out, yet the query still ends through its error
    // callback, so code that waits for a callback is not left hanging.
    EXPECT_FALSE(Echo(outcome, "lost"));
    RunUntil(0.5);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->code, 503);
    EXPECT_FALSE(outcome.error->message.has_value());
}

TEST_F(Queries, ALateResponseIsOnlyLogged) {
    Outcome outcome;
    ASSERT_TRUE(Echo(outcome, "slow"));
    // Past the 15 second time-out and its half second, so the query has failed and been removed
    // before the response comes.
    RunUntil(16);
    ASSERT_TRUE(outcome.error.has_value());
    auto late = Answer<EchoResponse>(1);
    late.text = "late";
    client.Receive(late);
    EXPECT_FALSE(outcome.response.has_value());
    EXPECT_TRUE(log.HasLine(Utility::LogType::Error, "Query response has no listener messageId : " +
                                                         std::to_string(EchoResponse::kTypeId) +
                                                         " queryId : 1"));
}

TEST_F(Queries, AResponseFindsItsQueryInAnyRequestTypesPublisher) {
    std::optional<std::string> other;
    client.Queries().Request<OtherRequest, EchoResponse>(
        OtherRequest{}, [&](const EchoResponse& response) { other = response.text; });
    Outcome echo;
    ASSERT_TRUE(Echo(echo, "x")); // QueryId 2
    auto response = Answer<EchoResponse>(1);
    response.text = "for the other";
    // Both pending queries expect an EchoResponse, so the type cannot decide between them; id 1
    // leads to the OtherRequest, whose publisher is a different one.
    client.Receive(response);
    EXPECT_EQ(other, "for the other");
    EXPECT_FALSE(echo.response.has_value());
}

TEST_F(Queries, AResponseOfAnotherTypeFailsThePendingQueryWithAWord) {
    // CountResponse becomes a listened-to type through another request type.
    client.Queries().Request<OtherRequest, CountResponse>(OtherRequest{}, {});
    Outcome echo;
    ASSERT_TRUE(Echo(echo, "x")); // QueryId 2, expects EchoResponse
    // Id 2 does match a pending query, but the type is wrong. The query fails at once with code 0
    // instead of waiting for its time-out.
    client.Receive(Answer<CountResponse>(2));
    EXPECT_FALSE(echo.response.has_value());
    ASSERT_TRUE(echo.error.has_value());
    EXPECT_EQ(echo.error->QueryId, 2);
    EXPECT_EQ(echo.error->code, 0);
    EXPECT_TRUE(log.Contains("Query response type mismatch : queryId : 2"));
    // The query has ended: its sweep never reports it again.
    echo = {};
    RunUntil(16);
    EXPECT_FALSE(echo.error.has_value());
}

TEST_F(Queries, ThePeersErrorResponseReachesTheQuery) {
    Outcome outcome;
    ASSERT_TRUE(Echo(outcome, "x"));
    auto error = ErrorResponse::Create(423, std::string("locked"), std::nullopt);
    // Create leaves the id at 0, so the test sets it to the query's; without it the error would
    // reach no query, as the next test shows.
    error.QueryId = 1;
    client.Receive(error);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->code, 423);
    EXPECT_EQ(outcome.error->message, "locked");
}

// The pending query has id 1 and the error carries 0, so two lines are logged and the query goes
// on waiting.
TEST_F(Queries, AnErrorResponseForNoQueryIsOnlyLogged) {
    Outcome outcome;
    ASSERT_TRUE(Echo(outcome, "x"));
    client.Receive(ErrorResponse::Create(500));
    EXPECT_TRUE(log.HasLine(Utility::LogType::Error, "QueryId is not defined"));
    EXPECT_TRUE(
        log.HasLine(Utility::LogType::Error, "QueryError for connection (0) QueryId (0) ErrorCode (500)"));
    EXPECT_FALSE(outcome.error.has_value());
}

TEST_F(Queries, WithoutAnErrorCallbackTheFailureIsLoggedWithTheShortTypeName) {
    client.refuseSends = true;
    // Neither callback is given; the failure then falls back to a log line that says EchoRequest
    // rather than the full Test.Queries.EchoRequest.
    client.Queries().Request<EchoRequest, EchoResponse>(EchoRequest{}, {});
    RunUntil(1);
    EXPECT_TRUE(log.HasLine(Utility::LogType::Error, "EchoRequest QueryError QueryId (0) ErrorCode (503)"));
}

TEST_F(Queries, RespondAnswersOnlyRequestsThatExpectAnAnswer) {
    EchoRequest request;
    // QueryId 0 marks a request that wants no answer, so nothing is sent. The extra parentheses
    // keep the comma between the template arguments from splitting the macro's argument.
    EXPECT_FALSE((client.Queries().Respond<EchoRequest, EchoResponse>(0, EchoResponse{}, request)));
    EXPECT_TRUE(client.sent.empty());
    request.QueryId = 77;
    EXPECT_TRUE((client.Queries().Respond<EchoRequest, EchoResponse>(0, EchoResponse{}, request)));
    const auto responses = client.Sent<EchoResponse>();
    ASSERT_EQ(responses.size(), 1u);
    // Respond puts the request's id on the response, which was built without one.
    EXPECT_EQ(responses[0].QueryId, 77);
}

// On an end with many connections, the operator's outcomes carry the connection the query went to, and
// the logged request hides its credentials.
struct ServerQueries : ::testing::Test {
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    ScriptedServer server{clock};
    LogCapture log;

    // Connection 7 and not 0, so that an id passed through to a callback can be told from a
    // default value.
    void SetUp() override { server.RaiseOnConnected(7); }
    int tick = 0;
    // Runs `seconds` more of 0.1 s frames.
    void Run(double seconds) {
        // The end is worked out once, from the current tick: Run(31) adds 310 frames, and a later
        // Run goes on from there.
        for (const int end = tick + static_cast<int>(seconds * 10); tick < end;) {
            ++tick;
            clock->Set(tick / 10.0);
            server.Update();
        }
    }
};

TEST_F(ServerQueries, LocalFailuresCarryTheQueriesConnection) {
    struct Case {
        bool sendable;
        std::int32_t code;
    };
    for (const Case c : {Case{true, 408}, Case{false, 503}}) {
        // Set on each pass, because the server is shared and the second case needs its sends
        // refused.
        server.refuseSends = !c.sendable;
        std::int32_t connection = -1;
        std::int32_t code = 0;
        server.Queries().Request<EchoRequest, EchoResponse>(
            7, EchoRequest{}, {}, [&](std::int32_t conn, const EchoRequest&, const ErrorResponse& error) {
                connection = conn;
                code = error.code;
            });
        // Long enough for the default 30 seconds and the half second of the sweep, so both cases
        // have ended before the captured variables go out of scope.
        Run(31);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(connection, 7);
    }
}

TEST_F(ServerQueries, TheDefaultLogOfAFailedRequestRedactsCredentials) {
    server.refuseSends = true;
    DeviceSignInRequest request;
    request.deviceId = "device-secret-42";
    request.platform = "android";
    // Without an error callback the failure goes to the default log, which writes out the whole
    // request; this is where the credential could leak.
    server.Queries().Request<DeviceSignInRequest, EchoResponse>(7, request, {});
    Run(1);
    // The checked text stops before the query id, since this fixture does not reset the ids to a
    // known start.
    EXPECT_TRUE(log.Contains("QueryError for connection (7) QueryId ("));
    EXPECT_TRUE(log.Contains("Request: Test.Queries.DeviceSignInRequest { QueryId: "));
    EXPECT_TRUE(log.Contains("deviceId: <redacted>, platform: android }"));
    EXPECT_FALSE(log.Contains("device-secret-42"));
}

TEST_F(ServerQueries, AMissingConnectionRegistersNothing) {
    EXPECT_FALSE((server.Queries().Request<EchoRequest, EchoResponse>(
        static_cast<const NetworkConnection*>(nullptr), EchoRequest{}, {})));
    EXPECT_TRUE(log.Contains("Connection is NULL"));
    // Unlike a refused send, which is registered and fails later with 503, a null connection
    // leaves no publisher behind, so the returned false is the caller's only answer.
    EXPECT_TRUE(server.Queries().Publishers().empty());
}

} // namespace
} // namespace Lumio::Messaging
