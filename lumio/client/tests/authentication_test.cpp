#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/TicketMessages.h"

#include <cctype>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using Shared::Queries::LogInResponse;
using Shared::Queries::LogInWithCustomIDRequest;
using Shared::Queries::LogInWithDeviceIDRequest;
using Utility::LogType;

class AuthenticationTest : public ClientFixture {
protected:
    // Every event of the module, in the order they ran.
    void Trace() {
        client.Auth.OnLoggedIn.Add([this] { events.push_back("OnLoggedIn"); });
        client.Auth.OnLoggedOut.Add([this] { events.push_back("OnLoggedOut"); });
        client.Auth.OnLogInResponse.Add(
            [this](const LogInResponse&) { events.push_back("OnLogInResponse"); });
        client.Auth.OnLogInError.Add([this](const ErrorResponse& error) {
            events.push_back("OnLogInError " + std::to_string(error.code));
        });
    }

    void AnswerLogIn(const std::string& userId) {
        LogInResponse answer;
        answer.userId = userId;
        peer.Answer<LogInWithCustomIDRequest, LogInResponse>(answer);
    }

    void LogIn() {
        client.Auth.LogIn(
            LogInWithCustomIDRequest{}, [this](const LogInResponse&) { events.push_back("callback"); },
            [this](const ErrorResponse& error) {
                events.push_back("errorCallback " + std::to_string(error.code));
            });
    }

    bool WaitFor(std::size_t eventCount) {
        return PumpUntil([&] { return events.size() >= eventCount; });
    }

    std::vector<std::string> events;
};

TEST_F(AuthenticationTest, SuccessRaisesLoggedInThenCallbackThenResponse) {
    Connect();
    Trace();
    AnswerLogIn("user-1");
    LogIn();
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoggedIn", "callback", "OnLogInResponse"}));
    EXPECT_TRUE(client.Auth.IsLoggedIn());
    EXPECT_EQ(client.Auth.UserId(), "user-1");
}

TEST_F(AuthenticationTest, LogInWhileSignedInSignsOutWhenSentAndInAgainOnSuccess) {
    Connect();
    SignIn("user-1");
    Trace();
    AnswerLogIn("user-2");
    LogIn();
    EXPECT_EQ(events, std::vector<std::string>{"OnLoggedOut"});
    EXPECT_FALSE(client.Auth.IsLoggedIn());
    ASSERT_TRUE(WaitFor(4));
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoggedOut", "OnLoggedIn", "callback", "OnLogInResponse"}));
    EXPECT_EQ(client.Auth.UserId(), "user-2");
}

TEST_F(AuthenticationTest, FailureWhileSignedOutReportsWithoutLoggedOut) {
    Connect();
    Trace();
    peer.Fail<LogInWithCustomIDRequest>(403, "banned");
    LogIn();
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(events, (std::vector<std::string>{"errorCallback 403", "OnLogInError 403"}));
    EXPECT_EQ(CountLines(LogType::Error, "Authentication error : ErrorCode (403) Message : banned"), 1u);
    EXPECT_FALSE(client.Auth.IsLoggedIn());
}

TEST_F(AuthenticationTest, FailureWhileSignedInSignsOutFirstAndKeepsTheUserId) {
    Connect();
    SignIn("user-1");
    Trace();
    peer.Fail<LogInWithCustomIDRequest>(401);
    LogIn();
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoggedOut", "errorCallback 401", "OnLogInError 401"}));
    EXPECT_EQ(client.Auth.UserId(), "user-1");
}

TEST_F(AuthenticationTest, SecondLogInWhilePendingWarnsOnceAndBothAreSent) {
    Connect();
    client.Auth.LogIn(LogInWithCustomIDRequest{});
    EXPECT_EQ(CountLines(LogType::Warning, "Warning: There is an already ongoing login request"), 0u);
    client.Auth.LogIn(LogInWithDeviceIDRequest{});
    EXPECT_EQ(CountLines(LogType::Warning, "Warning: There is an already ongoing login request"), 1u);
    ASSERT_TRUE(PumpUntil([this] {
        return peer.Count<LogInWithCustomIDRequest>() == 1 && peer.Count<LogInWithDeviceIDRequest>() == 1;
    }));
}

TEST_F(AuthenticationTest, RequestCarriesAProofTheBackendAccepts) {
    Connect();
    client.Auth.LogIn(LogInWithCustomIDRequest{});
    ASSERT_TRUE(PumpUntil([this] { return peer.Count<LogInWithCustomIDRequest>() == 1; }));
    const LogInWithCustomIDRequest sent = peer.Received<LogInWithCustomIDRequest>().front();
    ASSERT_TRUE(sent.key && sent.hash);

    const std::string& key = *sent.key;
    const auto colon = key.find(':');
    ASSERT_NE(colon, std::string::npos);
    EXPECT_GT(colon, 0u);
    for (std::size_t i = 0; i < colon; ++i) {
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(key[i]))) << key;
    }
    const std::string nonce = key.substr(colon + 1);
    EXPECT_EQ(nonce.size(), 12u);
    for (const char c : nonce) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << key;
    }

    const auto settings = TestSignInSettings();
    const std::string alphabet(settings.alphabet.begin(), settings.alphabet.end());
    EXPECT_EQ(sent.hash->size(), 16u);
    EXPECT_EQ(sent.hash->find_first_not_of(alphabet), std::string::npos) << *sent.hash;
    EXPECT_TRUE(sent.VerifyHash(settings.secret, settings.alphabet, settings.rolling, 60'000));
}

// Every sign-in of one client names the same run, whichever kind it is; another client names its own.
TEST_F(AuthenticationTest, EverySignInOfAClientCarriesItsOneRunId) {
    Connect();
    client.Auth.LogIn(LogInWithCustomIDRequest{});
    client.Auth.LogIn(LogInWithDeviceIDRequest{});
    client.Auth.LogIn(LogInWithCustomIDRequest{});
    ASSERT_TRUE(PumpUntil([this] {
        return peer.Count<LogInWithCustomIDRequest>() == 2 && peer.Count<LogInWithDeviceIDRequest>() == 1;
    }));
    const auto custom = peer.Received<LogInWithCustomIDRequest>();
    const auto device = peer.Received<LogInWithDeviceIDRequest>();
    ASSERT_TRUE(custom[0].runId && custom[1].runId && device[0].runId);
    EXPECT_FALSE(custom[0].runId->empty());
    EXPECT_EQ(*custom[0].runId, client.Auth.RunId());
    EXPECT_EQ(*custom[1].runId, client.Auth.RunId());
    EXPECT_EQ(*device[0].runId, client.Auth.RunId());

    Messaging::TcpClientTransport otherTransport;
    LumioClient other(otherTransport, TestSignInSettings());
    EXPECT_NE(other.Auth.RunId(), client.Auth.RunId());
}

TEST_F(AuthenticationTest, UnusableSignInSettingsFailTheLogInWithoutSending) {
    Utility::SignInHashSettings unusable = TestSignInSettings();
    unusable.alphabet.clear();
    LumioClient misconfigured{transport, unusable};
    Connect();
    std::vector<std::int32_t> codes;
    misconfigured.Auth.LogIn(LogInWithCustomIDRequest{}, {},
                             [&](const ErrorResponse& error) { codes.push_back(error.code); });
    EXPECT_EQ(codes, std::vector<std::int32_t>{400});
    EXPECT_EQ(CountLines(LogType::Error, "Authentication error : ErrorCode (400)"), 1u);
    Pump();
    EXPECT_EQ(peer.Count<LogInWithCustomIDRequest>(), 0u);
}

// A listener that throws is the game's fault; the sign-in must still complete for everyone else.
TEST_F(AuthenticationTest, ThrowingListenerDoesNotStopTheSignIn) {
    Connect();
    client.Auth.OnLoggedIn.Add([] { throw std::runtime_error("listener failed"); });
    Trace();
    AnswerLogIn("user-1");
    LogIn();
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoggedIn", "callback", "OnLogInResponse"}));
    EXPECT_EQ(CountLines(LogType::Exception, "listener failed"), 1u);
    // Nothing is left pending: the next log-in gives no warning.
    LogIn();
    EXPECT_EQ(CountLines(LogType::Warning, "Warning: There is an already ongoing login request"), 0u);
}

TEST_F(AuthenticationTest, LogOutWhileConnectedTellsTheBackend) {
    Connect();
    SignIn("user-1");
    Trace();
    client.Auth.LogOut();
    EXPECT_EQ(events, std::vector<std::string>{"OnLoggedOut"});
    ASSERT_TRUE(PumpUntil([this] { return peer.Count<Shared::Messages::LogOutMessage>() == 1; }));
    EXPECT_EQ(client.Auth.UserId(), "user-1");
}

TEST_F(AuthenticationTest, DisconnectWhileSignedInSignsOutOnceAndSendsNothing) {
    Connect();
    SignIn("user-1");
    Trace();
    peer.Server().TransportDisconnect(peer.Connection());
    ASSERT_TRUE(PumpUntil([this] { return !transport.Connection(); }));
    for (int i = 0; i < 10; ++i) {
        Pump();
    }
    EXPECT_EQ(events, std::vector<std::string>{"OnLoggedOut"});
    EXPECT_FALSE(client.Auth.IsLoggedIn());
    EXPECT_EQ(peer.Count<Shared::Messages::LogOutMessage>(), 0u);
}

TEST_F(AuthenticationTest, LogOutWhileNotConnectedStillSignsOut) {
    Trace();
    client.Auth.SetIsLoggedIn(true);
    client.Auth.LogOut();
    client.Auth.LogOut();
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoggedIn", "OnLoggedOut"}));
}

// The game subscribes after the facade is built, so by the time its sign-in handler runs the modules
// have reacted: the matchmaker has asked for the ticket the backend may still hold.
TEST_F(AuthenticationTest, SignInFetchesTheTicketBeforeTheGameHears) {
    Connect();
    Shared::Queries::FetchTicketResponse held;
    held.ticket.emplace().id = "ticket-1";
    peer.Answer<Shared::Queries::FetchTicketRequest, Shared::Queries::FetchTicketResponse>(held);
    bool fetchSentFirst = false;
    client.Auth.OnLoggedIn.Add([&] {
        fetchSentFirst =
            transport.Queries().FindPublisher(Shared::Queries::FetchTicketRequest::kTypeId) != nullptr;
    });
    std::vector<std::string> assigned;
    client.Matchmaker.OnTicketAssigned.Add(
        [&](const Shared::Queries::Ticket& ticket) { assigned.push_back(ticket.id.value_or("")); });
    SignIn("user-1");
    EXPECT_TRUE(fetchSentFirst);
    ASSERT_TRUE(PumpUntil([&] { return !assigned.empty(); }));
    EXPECT_EQ(assigned, std::vector<std::string>{"ticket-1"});
    EXPECT_EQ(peer.Count<Shared::Queries::FetchTicketRequest>(), 1u);
}

} // namespace
} // namespace Lumio::Client::Testing
