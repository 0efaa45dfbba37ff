#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "services/Interstitial.h"
#include "services/RewardedAdvert.h"
#include "services/ScriptedFacebookSignIn.h"
#include "services/ScriptedPlayGamesSignIn.h"
#include "services/StandInAccounts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Services {
namespace {

// A failed load fails the calling test but still returns default accounts, so the test runs on
// instead of reading an empty optional.
StandInAccounts Accounts() {
    auto accounts = StandInAccounts::Load(StandInAccounts::DefaultPath);
    EXPECT_TRUE(accounts.has_value());
    return accounts.value_or(StandInAccounts{});
}

TEST(StandInAccountsTest, TheSettingsFileNamesEveryAccountAndBrokenOnesAreRefused) {
    const StandInAccounts accounts = Accounts();
    // Checks that the fields are filled without pinning their values, so other accounts can be put
    // in the file without changing this test.
    EXPECT_FALSE(accounts.facebook.userId.empty());
    EXPECT_FALSE(accounts.facebook.accessToken.empty());
    EXPECT_FALSE(accounts.playGames.playerId.empty());
    EXPECT_FALSE(accounts.playGames.displayName.empty());

    struct Case {
        const char* json;
        const char* error;
    };
    // A JSON array and a cut-off text give the same message. The others name what is missing by
    // its path; an empty string and a value of the wrong type, like the number 7, both count as
    // missing.
    const Case cases[] = {
        {"[1]", "Stand-in accounts: not a JSON object"},
        {"{\"facebook\": {", "Stand-in accounts: not a JSON object"},
        {R"({"playGames": {"playerId": "p", "displayName": "n"}})",
         "Stand-in accounts: missing or empty facebook"},
        {R"({"facebook": {"userId": "u", "accessToken": ""}, "playGames": {"playerId": "p", "displayName": "n"}})",
         "Stand-in accounts: missing or empty facebook.accessToken"},
        {R"({"facebook": {"userId": "u", "accessToken": "t"}, "playGames": {"playerId": 7, "displayName": "n"}})",
         "Stand-in accounts: missing or empty playGames.playerId"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps earlier messages out, so the comparison also proves
        // that a single error was logged.
        Engine::Testing::LogCapture log;
        EXPECT_FALSE(StandInAccounts::Parse(c.json).has_value()) << c.json;
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{c.error}) << c.json;
    }
    Engine::Testing::LogCapture log;
    // Load reports an unreadable path the same way as Parse reports bad text: no accounts and one
    // logged error.
    EXPECT_FALSE(StandInAccounts::Load("services/tests/no-such-file.json").has_value());
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
}

TEST(ScriptedFacebookSignInTest, SignsInAsTheStandInAccountUntilLoggedOut) {
    const StandInAccounts accounts = Accounts();
    ScriptedFacebookSignIn facebook(accounts.facebook);
    const std::vector<std::string> permissions{"public_profile", "email"};
    {
        Engine::Testing::LogCapture log;
        std::vector<bool> completions;
        facebook.LogInWithReadPermissions(permissions,
                                          [&](bool signedIn) { completions.push_back(signedIn); });
        facebook.ActivateApp();
        // A refused sign-in still runs its completion, with false, so a caller waiting for the
        // answer isn't left hanging.
        EXPECT_EQ(completions, std::vector<bool>{false});
        EXPECT_EQ(
            log.Messages(Engine::LogType::Error),
            (std::vector<std::string>{"Facebook: sign-in before Init", "Facebook: ActivateApp before Init"}));
        EXPECT_FALSE(facebook.IsActivated());
    }

    int initialized = 0;
    facebook.Init([&] { ++initialized; });
    facebook.ActivateApp();
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(facebook.IsInitialized());
    EXPECT_TRUE(facebook.IsActivated());
    // Initializing and activating sign nobody in; the token stays empty until a log-in succeeds.
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.AccessTokenText(), "");

    // A player who cancels: nobody is signed in, and the next attempt goes through again.
    std::vector<bool> completions;
    const auto record = [&](bool signedIn) { completions.push_back(signedIn); };
    facebook.ScriptNextLogIn(false);
    facebook.LogInWithReadPermissions(permissions, record);
    EXPECT_FALSE(facebook.IsLoggedIn());
    facebook.LogInWithReadPermissions(permissions, record);
    // The script covered the first attempt alone; the second, unscripted, succeeds.
    EXPECT_EQ(completions, (std::vector<bool>{false, true}));
    EXPECT_TRUE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.AccessTokenText(), accounts.facebook.accessToken);
    EXPECT_EQ(facebook.UserId(), accounts.facebook.userId);
    EXPECT_EQ(facebook.GrantedPermissions(), permissions);

    facebook.LogOut();
    // Logging out empties the token, the user id and the permissions together, while the service
    // itself isn't set up again here.
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.AccessTokenText(), "");
    EXPECT_EQ(facebook.UserId(), "");
    EXPECT_TRUE(facebook.GrantedPermissions().empty());
}

TEST(ScriptedPlayGamesSignInTest, AuthenticatesWithTheScriptedStatus) {
    const StandInAccounts accounts = Accounts();
    struct Case {
        const char* name;
        SignInStatus status;
        bool authenticated;
    };
    const Case cases[] = {
        {"success", SignInStatus::Success, true},
        {"internal error", SignInStatus::InternalError, false},
        {"cancelled", SignInStatus::Cancelled, false},
    };
    for (const Case& c : cases) {
        // A new service for each case, so that one case's authentication can't carry over into the
        // next.
        ScriptedPlayGamesSignIn playGames(accounts.playGames);
        EXPECT_FALSE(playGames.IsAuthenticated()) << c.name;
        std::vector<SignInStatus> completions;
        playGames.ScriptNextStatus(c.status);
        playGames.Authenticate([&](SignInStatus status) { completions.push_back(status); });
        EXPECT_EQ(completions, std::vector<SignInStatus>{c.status}) << c.name;
        EXPECT_EQ(playGames.IsAuthenticated(), c.authenticated) << c.name;
        // The account is known to the service from construction, but its id and name stay empty
        // until an attempt succeeds.
        EXPECT_EQ(playGames.PlayerId(), c.authenticated ? accounts.playGames.playerId : "") << c.name;
        EXPECT_EQ(playGames.DisplayName(), c.authenticated ? accounts.playGames.displayName : "") << c.name;

        // The script holds for one attempt only.
        playGames.Authenticate([&](SignInStatus status) { completions.push_back(status); });
        // Unscripted attempts succeed, so even the two failing cases end authenticated.
        EXPECT_EQ(completions.back(), SignInStatus::Success) << c.name;
        EXPECT_TRUE(playGames.IsAuthenticated()) << c.name;
    }
}

TEST(StandInInterstitialTest, ItIsAvailableFromItsNextAllowedTimeAndRecordsEachShowsPlacement) {
    // The interstitial's clock reads this variable by reference, so assigning to it moves the
    // time.
    double now = 10.0;
    StandInInterstitial interstitial([&now] { return now; }, 30.0);
    interstitial.nextAllowedShowTime = 12.0;
    EXPECT_FALSE(interstitial.CheckIsAvailable());
    // Dropped at 10, before the allowed 12: its placement isn't recorded, and it doesn't start the
    // interval, since the interstitial is available at 12.
    interstitial.Show("too_early");
    now = 12.0;
    // The bound is inclusive: exactly 12.0 is late enough.
    EXPECT_TRUE(interstitial.CheckIsAvailable());
    interstitial.Show("match_end");
    // The next show waits the interval.
    now = 41.9;
    // Shown at 12 with an interval of 30, the next show is allowed from 42, so 41.9 is still too
    // early and 42.0 is not.
    EXPECT_FALSE(interstitial.CheckIsAvailable());
    now = 42.0;
    interstitial.Show("shop");
    EXPECT_EQ(interstitial.shownPlacements, (std::vector<std::string>{"match_end", "shop"}));
}

TEST(ScriptedRewardedAdvertTest, EachShowPlaysItsScriptedOutcome) {
    // Created before the advert and so destroyed after it; the reward arrives through the engine's
    // steps.
    Engine::Testing::EngineScope engine;
    ScriptedRewardedAdvert advert;
    std::vector<bool> availability;
    advert.OnAvailabilityChanged.Add(
        Engine::Action<bool>([&](bool value) { availability.push_back(value); }));
    int rewards = 0;
    const Engine::Action<> reward([&] { ++rewards; });

    // Each Show below takes the next outcome in order.
    advert.script = {ScriptedRewardedAdvert::Outcome::Completes, ScriptedRewardedAdvert::Outcome::ClosedEarly,
                     ScriptedRewardedAdvert::Outcome::NotLoaded};
    EXPECT_TRUE(advert.Show(reward, "wheelspin"));
    EXPECT_EQ(rewards, 0) << "the reward comes a frame later";
    Engine::Application::Step(0.02f);
    EXPECT_EQ(rewards, 1);
    // The result tells whether an advert was shown, not whether it pays: closing early also
    // returns true, while NotLoaded returns false.
    EXPECT_TRUE(advert.Show(reward, "chest_bonus"));
    Engine::Application::Step(0.02f);
    // One step more than the first reward needed, so that a late one would be noticed.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(rewards, 1) << "closed early";
    EXPECT_FALSE(advert.Show(reward, "match_bonus"));
    // The advert that wasn't loaded leaves no placement, because nothing was shown.
    EXPECT_EQ(advert.shownPlacements, (std::vector<std::string>{"wheelspin", "chest_bonus"}));

    advert.SetAvailable(false);
    // A repeat of the same value raises no event, which is why the list below holds a single
    // false.
    advert.SetAvailable(false);
    EXPECT_FALSE(advert.Show(reward, "shop_purchase"));
    advert.SetAvailable(true);
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace Services
