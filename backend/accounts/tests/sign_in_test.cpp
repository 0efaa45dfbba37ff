/*
 * Takes sign-ins from the signed request to the answer, the open session and the stored player.
 * SignAndSend signs a request and sends it in one go; tests that reuse, age or spoil a proof call
 * Sign or SignKey first and Send afterwards. Signing times and the backend's clock both follow
 * now, so moving it makes proofs, bans and sessions older. An outcome holds either a response or
 * an error code, where 0 means no error.
 */
#include "backend/accounts/tests/AccountsFixture.h"

#include <limits>

namespace Lumio::Backend::Accounts::Testing {
namespace {

using SignInTest = AccountsTest;

TEST_F(SignInTest, DeviceSignInCreatesTheAccountAndASecondSignInFindsIt) {
    Participant phone = AddParticipant();
    const std::string userId = SignInWithModule(phone, "device-1");
    ASSERT_FALSE(userId.empty());
    EXPECT_TRUE(phone.client->client.Auth.IsLoggedIn());
    ASSERT_EQ(phone.inbox->logIns.size(), 1u);
    EXPECT_TRUE(phone.inbox->logIns[0].newlyCreated);

    const PlayerRecord created = Player(userId);
    EXPECT_EQ(created.account.androidId, "device-1");
    EXPECT_EQ(created.account.createdUtc, now);
    EXPECT_FALSE(created.data.displayName.empty());
    // The two inventories are compared in their encoded form, which covers every encoded field at
    // once.
    EXPECT_EQ(Messaging::Encode(created.inventory).Value(),
              Messaging::Encode(host.GetContent().newPlayerInventory).Value());
    // The whole map is compared, so a missing variable fails the test and so does an extra one.
    EXPECT_EQ(created.data.playerInfo.variables,
              (std::map<std::string, std::string>{
                  {"language", "en"}, {"platform", "android"}, {"version", "1.0.3"}}));

    Participant tablet = AddParticipant();
    // The device id alone leads back to the account, even from another connection.
    EXPECT_EQ(SignInWithModule(tablet, "device-1"), userId);
    ASSERT_EQ(tablet.inbox->logIns.size(), 1u);
    EXPECT_FALSE(tablet.inbox->logIns[0].newlyCreated);
    // Both stay signed in; the first is told about the second.
    EXPECT_TRUE(PumpUntil([&] { return phone.inbox->multipleSessions == 1; }));
    EXPECT_EQ(tablet.inbox->multipleSessions, 0);
    EXPECT_EQ(host.GetSessions().ConnectionsOf(userId).size(), 2u);
}

TEST_F(SignInTest, TheAnswerCarriesExactlyThePartsAskedFor) {
    Participant phone = AddParticipant();
    CombinedDataParams some;
    some.userData = true;
    some.catalog = true;
    const SignInOutcome outcome = SignAndSend(phone, DeviceRequest("device-parts", true, some), 40001);
    ASSERT_TRUE(outcome.response && outcome.response->data);
    const auto& data = *outcome.response->data;
    EXPECT_EQ(data.serverUtc, now);
    EXPECT_TRUE(data.catalog.has_value());
    EXPECT_TRUE(data.userData.has_value());
    // The parts not asked for must be absent, not merely empty.
    EXPECT_FALSE(data.titleData || data.userAccount || data.userInventory || data.friendProfiles ||
                 data.remoteSettings || data.shopStorefront);
}

TEST_F(SignInTest, WithoutCreateAccountAnUnknownIdentityIsNotFound) {
    Participant phone = AddParticipant();
    const SignInOutcome outcome = SignAndSend(phone, DeviceRequest("nobody", false), 40001);
    EXPECT_EQ(outcome.errorCode, 404);
    // A refusal must not leave a session on the connection either.
    EXPECT_EQ(host.GetSessions().Find(phone.client->connection), nullptr);
    // The refused proof was not used up: the same device may still create its account with it.
    LogInWithDeviceIDRequest retry = DeviceRequest("nobody", true);
    Sign(retry, now);
    EXPECT_TRUE(Send(phone, retry, 40002).response.has_value());
}

TEST_F(SignInTest, ProofsAreCheckedForHashAgeAndFutureDates) {
    const std::int64_t maxAge = settings.proofMaxAgeMs;
    const std::int64_t maxAhead = settings.proofMaxAheadMs;
    struct Case {
        const char* name;
        // Added to now to get the signing time; not used in rows that bring a customKey.
        std::int64_t signedAtOffset;
        bool forgeHash;
        std::optional<std::string> customKey;
        bool accepted;
    };
    const std::string nonce = ":AbCdEfGh1234";
    // Both limits are inclusive: a proof signed at now - maxAge passes, and one a millisecond
    // older does not. The extreme times are there because working out an age from the smallest
    // integer by plain subtraction would overflow 64 bits.
    const Case cases[] = {
        {"fresh", 0, false, std::nullopt, true},
        {"exactly the maximum age", -maxAge, false, std::nullopt, true},
        {"one millisecond too old", -maxAge - 1, false, std::nullopt, false},
        {"ahead by the allowed day", maxAhead, false, std::nullopt, true},
        {"further ahead than a day", maxAhead + 1, false, std::nullopt, false},
        {"forged hash", 0, true, std::nullopt, false},
        {"time of the largest integer", 0, false, "9223372036854775807" + nonce, false},
        {"time of the smallest integer", 0, false, "-9223372036854775808" + nonce, false},
        {"time beyond 64 bits", 0, false, "99999999999999999999" + nonce, false},
        {"no time at all", 0, false, nonce, false},
        {"no colon", 0, false, std::string("1234567890123"), false},
    };
    std::uint16_t queryId = 41000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection and a device of its own for each row, so a session found at the end can
        // only come from that row's request.
        Participant phone = AddParticipant();
        LogInWithDeviceIDRequest request = DeviceRequest(std::string("device-") + c.name);
        if (c.customKey) {
            SignKey(request, *c.customKey);
        } else {
            Sign(request, now + c.signedAtOffset);
        }
        // Done after signing, which sets the hash. Swapping 'A' for 'B', and anything else for
        // 'A', makes sure that the first character really changes.
        if (c.forgeHash) {
            (*request.hash)[0] = (*request.hash)[0] == 'A' ? 'B' : 'A';
        }
        const SignInOutcome outcome = Send(phone, request, ++queryId);
        EXPECT_EQ(outcome.response.has_value(), c.accepted);
        EXPECT_EQ(outcome.errorCode, c.accepted ? 0 : 401);
        // The session must agree with the answer: open when accepted, absent when refused.
        EXPECT_EQ(host.GetSessions().Find(phone.client->connection) != nullptr, c.accepted);
    }
}

TEST_F(SignInTest, AProofOpensOneSessionOnly) {
    Participant phone = AddParticipant();
    LogInWithDeviceIDRequest request = DeviceRequest("device-replay");
    Sign(request, now);
    const SignInOutcome first = Send(phone, request, 40001);
    ASSERT_TRUE(first.response);

    // Captured and replayed from another connection, even as someone else's sign-in.
    Participant thief = AddParticipant();
    // Request and query id are both the same as in the first sign-in; only the connection differs,
    // and that is enough for a 401.
    EXPECT_EQ(Send(thief, request, 40001).errorCode, 401);
    // The copy keeps the key and hash of the spent proof and changes only the identity.
    LogInWithDeviceIDRequest other = request;
    other.deviceId = "device-thief";
    EXPECT_EQ(Send(thief, other, 40002).errorCode, 401);
    EXPECT_EQ(host.GetSessions().Find(thief.client->connection), nullptr);
    // On the original connection the same key for another identity is a reuse too.
    EXPECT_EQ(Send(phone, other, 40003).errorCode, 401);
    // The refused attempt must not disturb the session that the first sign-in opened here.
    EXPECT_EQ(host.GetSessions().Find(phone.client->connection)->userId, first.response->userId);
}

TEST_F(SignInTest, TheSameProofResentOnItsConnectionGetsTheFirstAnswer) {
    Participant phone = AddParticipant();
    LogInWithDeviceIDRequest request = DeviceRequest("device-resend");
    Sign(request, now);
    const SignInOutcome first = Send(phone, request, 40001);
    ASSERT_TRUE(first.response);
    // A copy, because Find points at the live session; comparing through that pointer later would
    // compare the session with itself.
    const Session before = *host.GetSessions().Find(phone.client->connection);

    // Even once the proof has aged past the limit: it opens nothing new.
    now += settings.proofMaxAgeMs + 1000;
    const SignInOutcome again = Send(phone, request, 40002);
    ASSERT_TRUE(again.response);
    // The answer is the first one under the new query id, so the client can match it to the
    // request it has just sent.
    EXPECT_EQ(again.response->QueryId, 40002);
    EXPECT_EQ(again.response->userId, first.response->userId);
    // A fresh sign-in would say false here, since the account already exists by now; true shows
    // that the first answer was repeated.
    EXPECT_TRUE(again.response->newlyCreated);
    // The clock has moved by more than proofMaxAgeMs since, yet the repeated answer still shows
    // the first time.
    EXPECT_EQ(again.response->data->serverUtc, first.response->data->serverUtc);

    const Session* after = host.GetSessions().Find(phone.client->connection);
    ASSERT_NE(after, nullptr);
    // An unchanged start time shows that the session was neither closed and reopened nor replaced.
    EXPECT_EQ(after->signedInUtcMs, before.signedInUtcMs);
    EXPECT_EQ(host.GetSessions().ConnectionsOf(*first.response->userId).size(), 1u);
}

TEST_F(SignInTest, UsedProofsAreForgottenOnceTheyExpire) {
    Participant phone = AddParticipant();
    LogInWithDeviceIDRequest request = DeviceRequest("device-prune");
    Sign(request, now);
    ASSERT_TRUE(Send(phone, request, 40001).response);
    auto usedKeys = [&] {
        Statement& count = db.Prepare("SELECT COUNT(*) FROM used_proof_keys");
        count.Step();
        const std::int64_t n = count.Int64(0);
        count.Reset();
        return n;
    };
    EXPECT_EQ(usedKeys(), 1);
    // A proof of exactly the maximum age is still accepted, so its key has to be remembered until
    // then; one millisecond later it can go.
    now += settings.proofMaxAgeMs + 1;
    Participant later = AddParticipant();
    ASSERT_TRUE(SignAndSend(later, DeviceRequest("device-prune-2"), 40001).response);
    // The one key left is that of the second sign-in. A count of 2 would mean that the expired key
    // was still there.
    EXPECT_EQ(usedKeys(), 1);
}

TEST_F(SignInTest, ABanInForceRefusesTheSignInWithItsReason) {
    struct Case {
        const char* name;
        std::int64_t startOffset;
        std::int64_t endOffset;
        bool refused;
    };
    // The end is exclusive: a ban that ends at this very moment no longer refuses the sign-in. The
    // clock stands still within the test, so the offsets still hold when the second sign-in
    // arrives.
    const Case cases[] = {
        {"in force", -1000, 1000, true},
        {"ended", -2000, -1000, false},
        {"not yet begun", 1000, 2000, false},
        {"ends now", -1000, 0, false},
    };
    std::uint16_t queryId = 42000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own device and thus its own account, so no ban carries over to the next
        // row.
        const std::string deviceId = std::string("banned-") + c.name;
        Participant first = AddParticipant();
        const SignInOutcome created = SignAndSend(first, DeviceRequest(deviceId), ++queryId);
        ASSERT_TRUE(created.response);
        // The account has to exist before it can be banned, so the first sign-in creates it and
        // the ban is then written straight into the stored record.
        PlayerRecord player = Player(*created.response->userId);
        player.data.banRecords.push_back({now + c.startOffset, now + c.endOffset, "Cheating"});
        host.Players().Save(player);

        Participant second = AddParticipant();
        const SignInOutcome outcome = SignAndSend(second, DeviceRequest(deviceId), ++queryId);
        EXPECT_EQ(outcome.errorCode, c.refused ? 403 : 0);
        if (c.refused) {
            EXPECT_EQ(outcome.errorText, "Cheating");
        }
    }
}

TEST_F(SignInTest, SocialSignInsAcceptOnlyWhatTheVerifierAccepts) {
    // The token and the id it stands for are given separately, so the test can tell which of the
    // two ends up in the account.
    verifier.AcceptFacebookToken("good-token", "fb-1");
    verifier.AcceptPlayGamesId("pg-1");
    verifier.AcceptGameCenterId("gc-1");

    Participant phone = AddParticipant();
    LogInWithFacebookRequest facebook;
    facebook.createAccount = true;
    facebook.accessToken = "good-token";
    const SignInOutcome viaFacebook = SignAndSend(phone, facebook, 40001);
    ASSERT_TRUE(viaFacebook.response);
    const PlayerRecord player = Player(*viaFacebook.response->userId);
    // The verified id is kept, never the token.
    EXPECT_EQ(player.account.facebookId, "fb-1");

    // Only the token changes; it was never given to the verifier, so the sign-in fails even with
    // createAccount set.
    facebook.accessToken = "stolen-token";
    EXPECT_EQ(SignAndSend(AddParticipant(), facebook, 40002).errorCode, 401);

    LogInWithGooglePlayGamesServicesRequest playGames;
    playGames.createAccount = true;
    playGames.playGamesId = "pg-1";
    playGames.displayName = "Jo";
    const SignInOutcome viaPlayGames = SignAndSend(AddParticipant(), playGames, 40003);
    ASSERT_TRUE(viaPlayGames.response);
    const PlayerRecord gamer = Player(*viaPlayGames.response->userId);
    EXPECT_EQ(gamer.account.playGamesId, "pg-1");
    // The two-letter name is stored with a space after it, three characters in all.
    EXPECT_EQ(gamer.data.displayName, "Jo ");
    playGames.playGamesId = "pg-unknown";
    EXPECT_EQ(SignAndSend(AddParticipant(), playGames, 40004).errorCode, 401);

    LogInWithGameCenterRequest gameCenter;
    gameCenter.createAccount = true;
    gameCenter.gameCenterId = "gc-1";
    EXPECT_TRUE(SignAndSend(AddParticipant(), gameCenter, 40005).response);
    gameCenter.gameCenterId = "gc-unknown";
    EXPECT_EQ(SignAndSend(AddParticipant(), gameCenter, 40006).errorCode, 401);

    // This test registers no custom id with the verifier, and the sign-in is accepted all the
    // same.
    LogInWithCustomIDRequest custom;
    custom.createAccount = true;
    custom.customId = "designer";
    const SignInOutcome viaCustom = SignAndSend(AddParticipant(), custom, 40007);
    ASSERT_TRUE(viaCustom.response);
    EXPECT_EQ(Player(*viaCustom.response->userId).account.customId, "designer");
}

TEST_F(SignInTest, LogOutEndsTheSessionAndRecordsTheTime) {
    Participant phone = AddParticipant();
    const std::string userId = SignInWithModule(phone, "device-logout");
    ASSERT_FALSE(userId.empty());
    // Moves the clock a minute past the sign-in, so the recorded time can be told from the time of
    // signing in.
    now += 60'000;
    phone.client->client.Auth.LogOut();
    ASSERT_TRUE(PumpUntil([&] { return !host.GetSessions().IsOnline(userId); }));

    // The phone's own session is over, so another signed-in user asks when it was last active.
    Participant friendPhone = AddParticipant();
    Backend::Testing::BackendFixture::SignInDirectly(*friendPhone.client, "FRIEND");
    std::optional<GetLastUserSessionsResponse> last;
    friendPhone.client->client.Sessions.GetLastUserSessions(
        {userId}, [&](const GetLastUserSessionsResponse& response) { last = response; });
    ASSERT_TRUE(PumpUntil([&] { return last.has_value(); }));
    EXPECT_EQ(last->lastActiveTimestamps, std::vector<std::int64_t>{now});
}

} // namespace
} // namespace Lumio::Backend::Accounts::Testing
