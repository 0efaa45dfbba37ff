/*
 * Passes what the scripted Facebook and Play Games sign-ins hand out into log-in requests and
 * checks that the backend stores the matching ids. The scripted services and the verifier have to
 * be given the same loaded accounts, or the backend would not know the tokens and ids.
 */
#include "backend/accounts/tests/AccountsFixture.h"
#include "services/ScriptedFacebookSignIn.h"
#include "services/ScriptedPlayGamesSignIn.h"

namespace Lumio::Backend::Accounts::Testing {
namespace {

// The scripted sign-ins and the verifier read one settings file: what the game signs in with is accepted.
class StandInSignInTest : public AccountsTest {
protected:
    StandInSignInTest() {
        // accounts is initialised before this body runs, although it is declared further down. If
        // loading failed, the verifier is left alone and the test's first assertion reports it.
        if (accounts) {
            verifier.AcceptStandIns(*accounts);
        }
    }

    // Takes the request by value because it sets createAccount and then moves it away. An error
    // ends the wait early and returns std::nullopt.
    template <class T>
    std::optional<LogInResponse> LogIn(T request) {
        Participant phone = AddParticipant();
        std::optional<LogInResponse> answer;
        bool failed = false;
        request.createAccount = true;
        phone.client->client.Auth.LogIn(
            std::move(request), [&](const LogInResponse& response) { answer = response; },
            [&](const ErrorResponse&) { failed = true; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value() || failed; }));
        return answer;
    }

    const std::optional<Services::StandInAccounts> accounts =
        Services::StandInAccounts::Load(Services::StandInAccounts::DefaultPath);
};

TEST_F(StandInSignInTest, TheScriptedSignInsSignInToTheBackend) {
    ASSERT_TRUE(accounts.has_value());
    Services::ScriptedFacebookSignIn facebook(accounts->facebook);
    facebook.Init({});
    facebook.LogInWithReadPermissions({"public_profile", "email"}, {});
    LogInWithFacebookRequest viaFacebook;
    // Read only after Init and the log-in above.
    viaFacebook.accessToken = facebook.AccessTokenText();
    const auto signedIn = LogIn(viaFacebook);
    ASSERT_TRUE(signedIn && signedIn->userId);
    EXPECT_EQ(Player(*signedIn->userId).account.facebookId, facebook.UserId());

    Services::ScriptedPlayGamesSignIn playGames(accounts->playGames);
    playGames.Authenticate({});
    LogInWithGooglePlayGamesServicesRequest viaPlayGames;
    viaPlayGames.playGamesId = playGames.PlayerId();
    viaPlayGames.displayName = playGames.DisplayName();
    const auto gamer = LogIn(viaPlayGames);
    ASSERT_TRUE(gamer && gamer->userId);
    EXPECT_EQ(Player(*gamer->userId).account.playGamesId, playGames.PlayerId());
}

} // namespace
} // namespace Lumio::Backend::Accounts::Testing
