/*
 * Exercises linking, unlinking, renaming and combined data through a real client talking to the
 * test backend. A test signs its players in, sends requests through the client's wrappers, and
 * then checks both the answer and the stored player record. Who owns a social identity is checked
 * from outside, by signing in with it on a fresh connection.
 */
#include "backend/accounts/tests/AccountsFixture.h"

namespace Lumio::Backend::Accounts::Testing {
namespace {

class AccountTest : public AccountsTest {
protected:
    // The verifier accepts just this one token and this one Play Games id, so another token such
    // as "forged" counts as unverified.
    AccountTest() {
        verifier.AcceptFacebookToken("token-of-fb-7", "fb-7");
        verifier.AcceptPlayGamesId("pg-7");
    }

    // A signed-in player created by a device sign-in; its user id.
    std::string SignedInPlayer(Participant who, const std::string& deviceId) {
        // Counting up gives each helper sign-in a query id of its own, starting at 43001 and apart
        // from the 40001 that tests pass themselves. Send matches answers by that id.
        const SignInOutcome outcome = SignAndSend(who, DeviceRequest(deviceId), ++queryId_);
        EXPECT_TRUE(outcome.response);
        return outcome.response ? outcome.response->userId.value_or("") : std::string();
    }

    // Empty only when the backend answers with an error. A link that is turned down because of its
    // owner still comes back as a response, with the reason in `result`.
    std::optional<LinkAccountResponse> LinkFacebook(Participant who, bool force,
                                                    std::int32_t* errorCode = nullptr) {
        return Execute<LinkAccountResponse>(who.client->client.Accounts.LinkFacebookAccount,
                                            LinkFacebookAccountRequest("token-of-fb-7", force), errorCode);
    }

    // Returns the user id that the Facebook identity signs in to, or the error code as text, such
    // as "404" when nobody owns it. Account creation is off, so asking cannot make a new owner.
    // Each call adds a participant, which leaves the sessions of the test's own players in place.
    std::string FacebookOwner() {
        LogInWithFacebookRequest request;
        request.accessToken = "token-of-fb-7";
        request.createAccount = false;
        const SignInOutcome outcome = SignAndSend(AddParticipant(), request, ++queryId_);
        return outcome.response ? outcome.response->userId.value_or("") : std::to_string(outcome.errorCode);
    }

    std::uint16_t queryId_ = 43000;
};

// Takes one identity through three steps: linked to Alice, refused to Bob without force, then
// moved to Bob with force. Alice also has her device sign-in, so losing Facebook does not lock her
// out; the next test covers the account that has nothing else.
TEST_F(AccountTest, AnIdentityOfAnotherUserMovesOnlyWhenForced) {
    Participant alice = AddParticipant();
    Participant bob = AddParticipant();
    const std::string aliceId = SignedInPlayer(alice, "alice-phone");
    const std::string bobId = SignedInPlayer(bob, "bob-phone");

    auto linked = LinkFacebook(alice, false);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->result, LinkAccountResult::Ok);
    ASSERT_TRUE(linked->account);
    EXPECT_EQ(linked->account->facebookId, "fb-7");
    EXPECT_EQ(FacebookOwner(), aliceId);

    auto refused = LinkFacebook(bob, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, LinkAccountResult::AlreadyLinkedToDifferentUser);
    // A refusal carries no account, and the owner check after it shows that the attempt changed
    // nothing.
    EXPECT_FALSE(refused->account.has_value());
    EXPECT_EQ(FacebookOwner(), aliceId);

    auto moved = LinkFacebook(bob, true);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->result, LinkAccountResult::Ok);
    EXPECT_EQ(FacebookOwner(), bobId);
    // The move has to show in both player records as well as in the sign-in lookup, or the two
    // would disagree about the owner.
    EXPECT_TRUE(Player(aliceId).account.facebookId.empty());
    EXPECT_EQ(Player(bobId).account.facebookId, "fb-7");
    // Alice's phone learns that her account lost the link.
    ASSERT_TRUE(PumpUntil([&] { return !alice.inbox->pushes.empty(); }));
    // The latest push is the one examined, since earlier ones may have arrived for other reasons.
    ASSERT_TRUE(alice.inbox->pushes.back().userAccount);
    EXPECT_TRUE(alice.inbox->pushes.back().userAccount->facebookId.empty());
}

// Alice's account is created through Facebook and has no device identity. Taking that link away
// would leave her no way to sign in, so force is refused with a result of its own.
TEST_F(AccountTest, ForcingNeverTakesAnAccountsOnlySignIn) {
    Participant alice = AddParticipant();
    Participant bob = AddParticipant();
    LogInWithFacebookRequest viaFacebook;
    viaFacebook.accessToken = "token-of-fb-7";
    viaFacebook.createAccount = true;
    const SignInOutcome created = SignAndSend(alice, viaFacebook, 40001);
    ASSERT_TRUE(created.response);
    SignedInPlayer(bob, "bob-phone");

    auto refused = LinkFacebook(bob, true);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, LinkAccountResult::UnableToForceLink);
    EXPECT_EQ(FacebookOwner(), *created.response->userId);

    // Nor does unlinking it.
    std::int32_t code = 0;
    EXPECT_FALSE(Execute<OkResponse>(alice.client->client.Accounts.UnlinkFacebookAccount,
                                     UnlinkFacebookAccountRequest{}, &code));
    // Unlinking fails with an error code, unlike the refused link above, which is a normal
    // response.
    EXPECT_EQ(code, 409);
    EXPECT_EQ(Player(*created.response->userId).account.facebookId, "fb-7");
}

TEST_F(AccountTest, UnlinkingRemovesTheSignIn) {
    Participant alice = AddParticipant();
    const std::string aliceId = SignedInPlayer(alice, "alice-phone");
    ASSERT_TRUE(Execute<LinkAccountResponse>(alice.client->client.Accounts.LinkPlayServices,
                                             LinkGooglePlayGamesServicesRequest("pg-7", "Alice", false)));
    EXPECT_EQ(Player(aliceId).account.playGamesId, "pg-7");
    ASSERT_TRUE(Execute<OkResponse>(alice.client->client.Accounts.UnlinkPlayServices,
                                    UnlinkGooglePlayGamesServicesRequest{}));
    EXPECT_TRUE(Player(aliceId).account.playGamesId.empty());

    LogInWithGooglePlayGamesServicesRequest viaPlayGames;
    viaPlayGames.playGamesId = "pg-7";
    viaPlayGames.createAccount = false;
    // The verifier still accepts "pg-7", so a 404 and not a 401 shows that the identity itself
    // lost its owner, beyond the field being cleared in the record.
    EXPECT_EQ(SignAndSend(AddParticipant(), viaPlayGames, 40001).errorCode, 404);
    // Unlinking what is not linked is no error.
    EXPECT_TRUE(Execute<OkResponse>(alice.client->client.Accounts.UnlinkPlayServices,
                                    UnlinkGooglePlayGamesServicesRequest{}));
}

TEST_F(AccountTest, LinksRefuseUnverifiedOrEmptyIdentities) {
    Participant alice = AddParticipant();
    const std::string aliceId = SignedInPlayer(alice, "alice-phone");
    std::int32_t code = 0;
    // The two requests fail at different points: an unknown token is refused by the verifier with
    // 401, while an empty custom id is a malformed request and gives 400. Execute overwrites
    // `code` each time, so the second check does not see the first result.
    EXPECT_FALSE(Execute<LinkAccountResponse>(alice.client->client.Accounts.LinkFacebookAccount,
                                              LinkFacebookAccountRequest("forged", false), &code));
    EXPECT_EQ(code, 401);
    EXPECT_FALSE(Execute<LinkAccountResponse>(alice.client->client.Accounts.LinkCustomId,
                                              LinkCustomIdRequest(std::string(), false), &code));
    EXPECT_EQ(code, 400);
    EXPECT_TRUE(Player(aliceId).account.facebookId.empty());
}

TEST_F(AccountTest, DisplayNamesMustBeInTheFormTheGameSends) {
    Participant alice = AddParticipant();
    const std::string aliceId = SignedInPlayer(alice, "alice-phone");
    struct Case {
        const char* name;
        std::string displayName;
        bool accepted;
    };
    // The accepted lengths run from 3 to 25 units, with padding spaces counted: "Al " has 3 and
    // passes, "Al" has 2 and fails. In the mixed case each four-byte character counts as two
    // units, so 12 + 2 + 2 + 9 = 25 just fits, although the text is 29 bytes long. Length alone is
    // not enough: three spaces are refused as blank.
    const Case cases[] = {
        {"plain", "Alice", true},
        {"two letters padded", "Al ", true},
        {"one letter padded", " A ", true},
        {"twenty-five units", std::string(25, 'x'), true},
        {"two-unit characters count twice",
         std::string(12, 'y') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80" + std::string(9, 'z'), true},
        {"empty", "", false},
        {"two letters unpadded", "Al", false},
        {"twenty-six units", std::string(26, 'x'), false},
        {"blank", "   ", false},
        {"control character", "Al\nice", false},
        {"malformed UTF-8", "Al\xFF\xFEice", false},
    };
    // Holds the last name that was accepted, so that after a refusal the stored name can be
    // compared with the one from before it.
    std::string current = Player(aliceId).data.displayName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateDisplayNameRequest request;
        request.displayName = c.displayName;
        std::int32_t code = 0;
        EXPECT_EQ(
            Execute<OkResponse>(alice.client->client.Accounts.UpdateDisplayName, request, &code).has_value(),
            c.accepted);
        EXPECT_EQ(code, c.accepted ? 0 : 400);
        if (c.accepted) {
            current = c.displayName;
        }
        // Checked after refusals as well. For padded names it also shows that the spaces are
        // stored exactly as sent.
        EXPECT_EQ(Player(aliceId).data.displayName, current);
    }
}

TEST_F(AccountTest, CombinedDataHoldsTheSelectedPartsAndFriendProfiles) {
    Participant alice = AddParticipant();
    const std::string aliceId = SignedInPlayer(alice, "alice-phone");
    PlayerRecord friendPlayer;
    friendPlayer.account.id = "FRIEND1";
    friendPlayer.data.displayName = "Bob";
    friendPlayer.data.stats.totalTrophies = 120;
    host.Players().Save(friendPlayer);
    PlayerRecord alicePlayer = Player(aliceId);
    // "GONE" has no player record, which sets up the case of a friend who cannot be loaded. Player
    // returns a copy, so the changed friends list takes effect only with the save that follows.
    alicePlayer.data.friends = {"FRIEND1", "GONE"};
    host.Players().Save(alicePlayer);

    using Flag = bool CombinedDataParams::*;
    struct Case {
        const char* name;
        std::vector<Flag> flags;
    };
    // The empty list checks that nothing is sent unasked, the single parts that they bring no
    // others along, and the last case that all eight can be combined.
    const Case cases[] = {
        {"nothing", {}},
        {"user data alone", {&CombinedDataParams::userData}},
        {"data and inventory", {&CombinedDataParams::userData, &CombinedDataParams::userInventory}},
        {"storefront alone", {&CombinedDataParams::shopStorefront}},
        {"everything",
         {&CombinedDataParams::catalog, &CombinedDataParams::titleData, &CombinedDataParams::userAccount,
          &CombinedDataParams::userData, &CombinedDataParams::userInventory,
          &CombinedDataParams::friendProfiles, &CombinedDataParams::remoteSettings,
          &CombinedDataParams::shopStorefront}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A default selection has its parts switched off, so each case gets exactly the flags it
        // lists, set through member pointers.
        CombinedDataParams parts;
        for (const Flag flag : c.flags) {
            parts.*flag = true;
        }
        auto answer = Execute<GetCombinedDataResponse>(alice.client->client.Data.GetCombined,
                                                       GetCombinedDataRequest(parts));
        ASSERT_TRUE(answer && answer->result);
        const auto& data = *answer->result;
        // The server time is expected in every case, even when no part was selected.
        EXPECT_EQ(data.serverUtc, now);
        // Comparing presence with the flag tests both directions: a selected part must be there
        // and an unselected one must be absent.
        EXPECT_EQ(data.catalog.has_value(), parts.catalog);
        EXPECT_EQ(data.titleData.has_value(), parts.titleData);
        EXPECT_EQ(data.userAccount.has_value(), parts.userAccount);
        EXPECT_EQ(data.userData.has_value(), parts.userData);
        EXPECT_EQ(data.userInventory.has_value(), parts.userInventory);
        EXPECT_EQ(data.friendProfiles.has_value(), parts.friendProfiles);
        EXPECT_EQ(data.remoteSettings.has_value(), parts.remoteSettings);
        EXPECT_EQ(data.shopStorefront.has_value(), parts.shopStorefront);
        if (data.userData) {
            // The friends list is returned as stored, still naming "GONE".
            EXPECT_EQ(data.userData->friends, alicePlayer.data.friends);
        }
        if (data.friendProfiles) {
            // Two friends are listed but one profile is expected: the friend without a record is
            // left out and does not fail the request.
            ASSERT_EQ(data.friendProfiles->size(), 1u);
            EXPECT_EQ(data.friendProfiles->front().id, "FRIEND1");
            EXPECT_EQ(data.friendProfiles->front().displayName, "Bob");
            EXPECT_EQ(data.friendProfiles->front().stats.totalTrophies, 120);
        }
    }
}

} // namespace
} // namespace Lumio::Backend::Accounts::Testing
