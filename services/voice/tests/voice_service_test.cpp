#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "services/voice/StandInMicrophonePermission.h"
#include "services/voice/StandInTokenIssuer.h"
#include "services/voice/StandInVoiceClient.h"
#include "services/voice/VoiceToken.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Services::Voice {
namespace {

// The server and the issuers made in Token share this key, so what one signs the other accepts.
constexpr const char* kKey = "test-signing-key";

// Membership as a plain set of (group, user) pairs; a pair that is not listed is no member. Tests
// fill it before asking for join tokens.
class GroupSet final : public VoiceMembership {
public:
    bool IsMember(const std::string& groupId, const std::string& userId) override {
        return members.contains({groupId, userId});
    }
    std::set<std::pair<std::string, std::string>> members;
};

class VoiceServiceTest : public ::testing::Test {
protected:
    VoiceServiceTest() {
        // The clock reads the field on each call, so a test moves time just by changing `now`.
        Engine::Time::SetUtcClock([this] { return now; });
    }
    void Frame() { Engine::Application::Step(0.02f); }

    AccountId Account(const std::string& name) const { return {server.Issuer(), name, "domain", name}; }
    static ChannelId Channel(const std::string& name) { return {"vorn", name, "domain", false}; }

    // Asks for a login token when `channel` is null, otherwise for a join token. `user` is the
    // player the issuer takes to be signed in, which may differ from `account` to provoke a
    // refusal; a refusal comes back as an empty string.
    std::string Token(const AccountId& account, const ChannelId* channel, std::string user) {
        StandInTokenIssuer issuer(
            kKey, server.Issuer(), [user] { return user; }, &groups);
        std::string token;
        const auto keep = [&](const std::optional<std::string>& got, const std::string&) {
            token = got.value_or("");
        };
        if (channel != nullptr) {
            issuer.RequestJoinToken(account, *channel, keep);
        } else {
            issuer.RequestLoginToken(account, keep);
        }
        // The answer must arrive before the return, since `keep` writes to locals by reference.
        // This also moves the test on by one frame.
        Frame();
        return token;
    }

    // Declared first, so it is set up before the server and the groups and torn down after them.
    Engine::Testing::EngineScope engine;
    std::int64_t now = 1'800'000'000'000;
    StandInVoiceServer server{kKey};
    GroupSet groups;
};

TEST_F(VoiceServiceTest, TokensVerifyOnlyUnderTheirKeyAndUnchanged) {
    // The account contains a colon to show that the length, not the next colon, ends a field. The
    // expiry of 42 is long past, yet the token verifies, because VerifyToken leaves expiry to its
    // caller.
    const TokenClaims claims{"join", "vorn", "p:1|x", "T_abc", 42};
    const std::string token = SignToken(kKey, claims);
    EXPECT_EQ(VerifyToken(kKey, token), claims);
    EXPECT_FALSE(VerifyToken("other-key", token));
    std::string tampered = token;
    // Picks a letter that differs from the present one, so the payload half really changes
    // whatever it held.
    tampered[3] = tampered[3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(VerifyToken(kKey, tampered));
    EXPECT_FALSE(VerifyToken(kKey, token.substr(0, token.find('.'))));
    EXPECT_FALSE(VerifyToken(kKey, ""));
}

TEST_F(VoiceServiceTest, ChannelNamesMapToTheirGroups) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"T_abc", "T:abc"},   {"R_x1", "R:x1"},       {"T_a_b", "T:a_b"}, {"X_abc", std::nullopt},
        {"T_", std::nullopt}, {"Tabc", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [name, group] : cases) {
        EXPECT_EQ(GroupIdOfChannel(name), group) << name;
    }
}

TEST_F(VoiceServiceTest, IssuerRefusesOtherAccountsAndOtherGroupsChannels) {
    groups.members = {{"T:abc", "p1"}};
    const AccountId p1 = Account("p1");
    const ChannelId own = Channel("T_abc");
    const ChannelId other = Channel("T_def");
    const ChannelId plain = Channel("lobby");
    EXPECT_FALSE(Token(p1, nullptr, "p1").empty());
    // The signed-in player is p2 but the account is p1. Further down, "lobby" names no group, and
    // p2 is asking for its own account but is not in T:abc.
    EXPECT_TRUE(Token(p1, nullptr, "p2").empty());
    EXPECT_FALSE(Token(p1, &own, "p1").empty());
    EXPECT_TRUE(Token(p1, &other, "p1").empty());
    EXPECT_TRUE(Token(p1, &plain, "p1").empty());
    EXPECT_TRUE(Token(Account("p2"), &own, "p2").empty());
}

TEST_F(VoiceServiceTest, AnswersArriveInTheNextFrameNotInsideTheCall) {
    StandInVoiceClient client(server);
    bool done = false;
    client.BeginInitialize({server.Uri(), "domain", "vorn"}, [&](const std::string& error) {
        EXPECT_EQ(error, "");
        done = true;
    });
    // Still false here: the completion must not run inside BeginInitialize.
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(client.IsInitialized());
}

TEST_F(VoiceServiceTest, ServerChecksEveryLoginAndJoinToken) {
    groups.members = {{"T:abc", "p1"}, {"T:abc", "p2"}};
    StandInVoiceClient one(server);
    StandInVoiceClient two(server);
    const ChannelId channel = Channel("T_abc");
    // "pending" tells an answer that never came from a success, which is an empty text. The token
    // argument is made before the call, and making it steps a frame of its own.
    const auto logIn = [&](StandInVoiceClient& client, const std::string& name, const std::string& token) {
        auto session = client.GetLoginSession(Account(name));
        std::string result = "pending";
        session->BeginLogin(server.Uri(), token, [&](const std::string& error) { result = error; });
        Frame();
        return std::pair(session, result);
    };
    // A token of another account, an expired one, then a good one.
    EXPECT_EQ(logIn(one, "p1", Token(Account("p2"), nullptr, "p2")).second,
              "Token not valid for this request");
    const std::string stale = Token(Account("p1"), nullptr, "p1");
    // Moves the clock by exactly the lifetime, 180000 ms, so this also pins the boundary: a token
    // is already expired at its last instant.
    now += VoiceTokenIssuer::TokenLifetimeMs;
    EXPECT_EQ(logIn(one, "p1", stale).second, "Token expired");
    auto [session1, ok1] = logIn(one, "p1", Token(Account("p1"), nullptr, "p1"));
    EXPECT_EQ(ok1, "");
    EXPECT_EQ(session1->State(), LoginState::LoggedIn);
    auto [session2, ok2] = logIn(two, "p2", Token(Account("p2"), nullptr, "p2"));
    ASSERT_EQ(ok2, "");

    std::vector<std::string> heardByOne;
    auto& channel1 = session1->GetChannelSession(channel);
    channel1.OnParticipantAdded.Add(
        Engine::Action<Participant&>([&](Participant& p) { heardByOne.push_back(p.Account().name); }));
    std::string joined = "pending";
    // A join token for another channel is refused by the server too.
    const ChannelId elsewhere = Channel("T_def");
    // p1 joins the other group so that the issuer does sign a token for it; the refusal below can
    // then only come from the server.
    groups.members.insert({"T:def", "p1"});
    channel1.BeginConnect(true, false, true, Token(Account("p1"), &elsewhere, "p1"),
                          [&](const std::string& error) { joined = error; });
    Frame();
    EXPECT_EQ(joined, "Token not valid for this request");
    EXPECT_EQ(channel1.State(), ConnectionState::Disconnected);
    channel1.BeginConnect(true, false, true, Token(Account("p1"), &channel, "p1"),
                          [&](const std::string& error) { joined = error; });
    Frame();
    EXPECT_EQ(joined, "");
    auto& channel2 = session2->GetChannelSession(channel);
    channel2.BeginConnect(true, false, true, Token(Account("p2"), &channel, "p2"), [](const std::string&) {});
    Frame();
    EXPECT_EQ(server.Members("T_abc"), (std::vector<std::string>{"p1", "p2"}));
    // The first entry is p1 itself: a session reports its own participant as added too.
    EXPECT_EQ(heardByOne, (std::vector<std::string>{"p1", "p2"}));

    // Speaking reaches the listener; a muted input sends nothing.
    EXPECT_TRUE(server.Speak("p2", 0.5));
    // An ASSERT, because the next line indexes the second participant, p2, who joined after p1.
    ASSERT_EQ(channel1.Participants().size(), 2u);
    EXPECT_DOUBLE_EQ(channel1.Participants()[1]->AudioEnergy(), 0.5);
    two.SetInputMuted(true);
    EXPECT_FALSE(server.Speak("p2", 0.9));

    // Logging out takes the account out of its channels.
    session2->Logout();
    Frame();
    EXPECT_EQ(session2->State(), LoginState::LoggedOut);
    EXPECT_EQ(server.Members("T_abc"), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(channel1.Participants().size(), 1u);
}

TEST_F(VoiceServiceTest, ScriptedRefusalsAndPermissionAnswers) {
    StandInVoiceClient client(server);
    server.FailNextLogins(1);
    auto session = client.GetLoginSession(Account("p1"));
    std::string result;
    // The token is a good one, so the refusal can only come from the scripted failure.
    session->BeginLogin(server.Uri(), Token(Account("p1"), nullptr, "p1"),
                        [&](const std::string& error) { result = error; });
    Frame();
    EXPECT_EQ(result, "Login refused");
    EXPECT_EQ(session->State(), LoginState::LoggedOut);

    StandInMicrophonePermission permission;
    permission.Request();
    Frame();
    // `answer` has not been set yet, so the first request ends without a grant. The second shows
    // that a grant, too, waits for the frame.
    EXPECT_FALSE(permission.IsGranted());
    permission.answer = true;
    permission.Request();
    EXPECT_FALSE(permission.IsGranted());
    Frame();
    EXPECT_TRUE(permission.IsGranted());
    EXPECT_EQ(permission.requests, 2);
}

} // namespace
} // namespace Services::Voice
