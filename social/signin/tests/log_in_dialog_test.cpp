/*
 * Runs the sign-in dialog against a backend in the same process, with scripted Facebook and Play
 * Games services. The constructor fixes the platform, version, language and device id that the
 * requests carry, and Listen records the login requests by kind, so a test can tell which way was
 * taken. Most tests build a manager first, then the dialog, and step until the player is signed in
 * or the buttons show. The last one plays auth states to LoadingTips by hand.
 */
#include "backend/server/LumioBackendServices.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/storage/LocalData.h"
#include "online/GooglePlayServices.h"
#include "online/tests/EndToEndFixture.h"
#include "services/ScriptedFacebookSignIn.h"
#include "services/ScriptedPlayGamesSignIn.h"
#include "services/StandInAccounts.h"
#include "social/signin/LoadingTips.h"
#include "social/signin/LogInDialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Lumio::Shared::Queries::CombinedDataParams;
using Lumio::Shared::Queries::DeviceType;
using Lumio::Shared::Queries::LogInRequestBase;
using Lumio::Shared::Queries::LogInWithDeviceIDRequest;
using Lumio::Shared::Queries::LogInWithFacebookRequest;
using Lumio::Shared::Queries::LogInWithGooglePlayGamesServicesRequest;
using Networking::GooglePlayServices;
using Networking::LumioAuth;

class LogInDialogTest : public Networking::Testing::EndToEndFixture {
protected:
    LogInDialogTest() {
        StoreEndpoint();
        LocalData::Sources().platform = "android";
        LocalData::Sources().version = "1.2.3";
        LocalData::Sources().language = [] { return std::string("en"); };
        Engine::SystemInfo::SetDeviceUniqueIdentifier("dialog-device");
        accounts = Services::StandInAccounts::Load(std::string(Services::StandInAccounts::DefaultPath))
                       .value_or(Services::StandInAccounts{});
        // The verifier and the two scripted services share the same accounts, so what the client
        // presents is what the backend accepts.
        backend->Services().socialVerifier.AcceptStandIns(accounts);
        facebook = std::make_shared<Services::ScriptedFacebookSignIn>(accounts.facebook);
        LumioAuth::SetFacebook(facebook);
        playGames = std::make_shared<Services::ScriptedPlayGamesSignIn>(accounts.playGames);
        GooglePlayServices::SetService(playGames);
        // A static flag, so a value left by one test would carry over to the next.
        GooglePlayServices::HasLoggedOut = false;
        Listen();
    }
    ~LogInDialogTest() override {
        // Comes first, while the services and data sources that live objects may still use are in
        // place.
        Engine::Application::Shutdown();
        LumioAuth::SetFacebook(nullptr);
        GooglePlayServices::SetService(nullptr);
        GooglePlayServices::HasLoggedOut = false;
        Engine::SystemInfo::SetDeviceUniqueIdentifier("");
        LocalData::Sources() = LocalDataSources{};
    }

    // Records every sign-in request the backend receives.
    void Listen() {
        // The listeners belong to the server of the running backend, so Listen has to be called
        // again after a new StartBackend.
        auto& messages = backend->Host().Server().Messages();
        messages.AddListener<LogInWithDeviceIDRequest>(
            [this](const std::int32_t&, const LogInWithDeviceIDRequest& r) { device.push_back(r); });
        messages.AddListener<LogInWithFacebookRequest>(
            [this](const std::int32_t&, const LogInWithFacebookRequest& r) { facebookSent.push_back(r); });
        messages.AddListener<LogInWithGooglePlayGamesServicesRequest>(
            [this](const std::int32_t&, const LogInWithGooglePlayGamesServicesRequest& r) {
                playGamesSent.push_back(r);
            });
    }

    // The dialog with its three buttons (and the Game Center one it removes), as the Boot scene holds it.
    LogInDialog* MakeDialog() {
        auto* root = Engine::GameObject::Create("LogIn");
        // Inactive until the four buttons are set, so the dialog does not wake up with empty
        // references.
        root->SetActive(false);
        auto* dialog = root->AddComponent<LogInDialog>();
        // Each button gets a child object of its own, since ButtonsShown reads its visibility from
        // that object's activeSelf.
        const auto button = [root](const char* name) {
            return Engine::Ref<UI::UIAutonomeButton>(
                Engine::GameObject::Create(name, root->transform())->AddComponent<UI::UIAutonomeButton>());
        };
        dialog->facebookButton = button("Facebook");
        dialog->gameCenterButton = button("GameCenter");
        dialog->playServicesButton = button("PlayGames");
        dialog->guestButton = button("Guest");
        root->SetActive(true);
        return dialog;
    }

    // True only when all three are active, so false means that at least one is hidden. The Game
    // Center button is left out because its reference is empty once the dialog has removed it.
    static bool ButtonsShown(const LogInDialog* dialog) {
        return dialog->guestButton->gameObject()->activeSelf() &&
               dialog->facebookButton->gameObject()->activeSelf() &&
               dialog->playServicesButton->gameObject()->activeSelf();
    }

    // Checks what the requests share whichever way the player signs in. A failed ASSERT in this
    // helper returns from the helper only, so the calling test still goes on.
    static void ExpectCommonFields(const LogInRequestBase& request) {
        EXPECT_EQ(request.createAccount, std::optional<bool>(true));
        ASSERT_TRUE(request.dataRequest);
        const CombinedDataParams& data = *request.dataRequest;
        for (const bool flag :
             {data.catalog, data.titleData, data.userAccount, data.userData, data.userInventory,
              data.friendProfiles, data.remoteSettings, data.shopStorefront}) {
            EXPECT_TRUE(flag);
        }
        ASSERT_TRUE(request.playerVariables);
        // Copied into a vector of pairs so that the comparison covers the order as well as the
        // values.
        std::vector<std::pair<std::string, std::string>> variables(request.playerVariables->begin(),
                                                                   request.playerVariables->end());
        EXPECT_EQ(variables, (std::vector<std::pair<std::string, std::string>>{
                                 {"platform", "android"}, {"version", "1.2.3"}, {"language", "en"}}));
    }

    Services::StandInAccounts accounts;
    std::shared_ptr<Services::ScriptedFacebookSignIn> facebook;
    std::shared_ptr<Services::ScriptedPlayGamesSignIn> playGames;
    std::vector<LogInWithDeviceIDRequest> device;
    std::vector<LogInWithFacebookRequest> facebookSent;
    std::vector<LogInWithGooglePlayGamesServicesRequest> playGamesSent;
};

TEST_F(LogInDialogTest, AnExistingFacebookLoginSignsInWithFacebookWithoutTheButtons) {
    // Leaves the scripted service logged in before the dialog exists, like a login kept from an
    // earlier session.
    facebook->Init({});
    facebook->LogInWithReadPermissions({"public_profile", "email"}, {});
    Networking::LumioManager* manager = MakeManager();
    LogInDialog* dialog = MakeDialog();
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    ASSERT_EQ(facebookSent.size(), 1u);
    EXPECT_TRUE(device.empty());
    // The scripted Play Games service would succeed here, as the next test shows, so its empty
    // list means that an existing Facebook login takes precedence.
    EXPECT_TRUE(playGamesSent.empty());
    EXPECT_EQ(facebookSent[0].accessToken, accounts.facebook.accessToken);
    EXPECT_EQ(facebookSent[0].deviceType, DeviceType::Android);
    EXPECT_EQ(facebookSent[0].deviceId, std::optional<std::string>("dialog-device"));
    ExpectCommonFields(facebookSent[0]);
    EXPECT_FALSE(ButtonsShown(dialog));
    EXPECT_FALSE(dialog->gameCenterButton);
}

TEST_F(LogInDialogTest, APlayGamesSignInAloneSendsItsRequest) {
    Networking::LumioManager* manager = MakeManager();
    // No button is pressed in this test: the dialog starts the Play Games sign-in by itself.
    MakeDialog();
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    ASSERT_EQ(playGamesSent.size(), 1u);
    EXPECT_TRUE(facebookSent.empty());
    EXPECT_TRUE(device.empty());
    EXPECT_EQ(playGamesSent[0].playGamesId, accounts.playGames.playerId);
    EXPECT_EQ(playGamesSent[0].displayName, accounts.playGames.displayName);
    ExpectCommonFields(playGamesSent[0]);
}

TEST_F(LogInDialogTest, WithoutEitherTheButtonsShowAndGuestSignsInByDeviceIdAgainOnEveryReconnect) {
    // Both rounds script the next Play Games attempt as cancelled, and the second also starts with
    // HasLoggedOut set.
    for (const bool signedOutBefore : {false, true}) {
        SCOPED_TRACE(signedOutBefore ? "signed out of Play Games earlier" : "Play Games fails");
        playGames->ScriptNextStatus(Services::SignInStatus::Cancelled);
        GooglePlayServices::HasLoggedOut = signedOutBefore;
        // The first round's two requests would otherwise spoil the counts of the second.
        device.clear();
        Networking::LumioManager* manager = MakeManager();
        LogInDialog* dialog = MakeDialog();
        // Leaves time for an unwanted automatic sign-in to show itself before its absence is
        // checked.
        StepFor(0.5f);
        EXPECT_TRUE(ButtonsShown(dialog));
        EXPECT_FALSE(SignedIn(manager));
        EXPECT_TRUE(device.empty());

        dialog->guestButton->Press();
        // Checked without a step in between: the press itself hides the buttons.
        EXPECT_FALSE(ButtonsShown(dialog));
        ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
        ASSERT_EQ(device.size(), 1u);
        EXPECT_EQ(device[0].type, DeviceType::Android);
        EXPECT_EQ(device[0].deviceId, std::optional<std::string>("dialog-device"));
        ExpectCommonFields(device[0]);

        // A restarted backend: the reconnect signs in the same way, with a fresh key and hash.
        const std::uint16_t port = backend->Port();
        StopBackend();
        StepFor(1.0f);
        // The same port as before, since the endpoint the client knows still points there.
        StartBackend(port);
        Listen();
        // Both conditions matter: the second request shows that the client signed in again, and
        // SignedIn that the new backend accepted it. The wait has its own limit of 15 seconds.
        ASSERT_TRUE(StepUntil([&] { return device.size() == 2 && SignedIn(manager); }, 0.1f,
                              std::chrono::seconds(15)));
        EXPECT_NE(device[1].key, device[0].key);
        EXPECT_NE(device[1].hash, device[0].hash);
        // Both must go before the next round creates its own, or two managers and two dialogs
        // would run side by side.
        Engine::Object::DestroyImmediate(dialog->gameObject());
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(LogInDialogTest, TheFacebookButtonLogsInWithTheReadPermissionsOrShowsTheButtonsAgain) {
    // The cancelled round goes first because it signs nobody in and can clear its objects away.
    // The round that signs in ends the test, so it leaves its objects to the fixture.
    for (const bool signsIn : {false, true}) {
        SCOPED_TRACE(signsIn ? "signed in" : "cancelled");
        playGames->ScriptNextStatus(Services::SignInStatus::Cancelled);
        facebook->Init({});
        Networking::LumioManager* manager = MakeManager();
        LogInDialog* dialog = MakeDialog();
        // Time for the dialog to get past the cancelled Play Games attempt and show its buttons.
        StepFor(0.3f);
        ASSERT_TRUE(ButtonsShown(dialog));
        facebook->ScriptNextLogIn(signsIn);
        dialog->facebookButton->Press();
        // No step runs after the press, so a cancelled login must already have brought the buttons
        // back here.
        EXPECT_EQ(ButtonsShown(dialog), !signsIn);
        if (signsIn) {
            EXPECT_EQ(facebook->GrantedPermissions(), (std::vector<std::string>{"public_profile", "email"}));
            ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
            EXPECT_EQ(facebookSent.size(), 1u);
        } else {
            StepFor(0.3f);
            EXPECT_TRUE(facebookSent.empty());
            Engine::Object::DestroyImmediate(dialog->gameObject());
            Engine::Object::DestroyImmediate(manager->gameObject());
        }
        EXPECT_TRUE(device.empty());
    }
}

TEST_F(LogInDialogTest, ABanKeepsTheButtonsHiddenAndAnyOtherErrorShowsThem) {
    MakeManager();
    LogInDialog* dialog = MakeDialog();
    const struct {
        std::int32_t code;
        bool shown;
    } cases[] = {{403, false}, {400, true}, {500, true}};
    for (const auto& c : cases) {
        // Resets the dialog for each row. Without it the 500 row would pass on the buttons that
        // the 400 row left showing.
        dialog->ShowDialog(false);
        dialog->OnLogInError(Lumio::Messaging::InternalMessages::ErrorResponse::Create(c.code));
        EXPECT_EQ(ButtonsShown(dialog), c.shown) << c.code;
    }
}

TEST_F(LogInDialogTest, TheTipFollowsTheSignInStates) {
    // The states are played to the tip by hand below: the manager only has to exist, and stays still, or
    // its own sign-in could connect within the first frame and hide the tip before it is read.
    MakeManager()->SetEnabled(false);
    auto* tips = Engine::GameObject::Create("Tips")->AddComponent<LoadingTips>();
    Frame(0.02f);
    // The connecting tip is there from the start, before any state has been reported.
    EXPECT_EQ(tips->ShownTip(), LoadingTips::ConnectingToServerKey);
    using AuthState = LumioAuth::AuthState;
    // Each row: the states in order, and the tip shown after the last.
    const struct {
        std::vector<AuthState> states;
        const char* shown;
    } cases[] = {
        {{AuthState::FetchingEndpoints}, LoadingTips::ConnectingToServerKey},
        {{AuthState::Connecting, AuthState::Connected}, ""},
        {{AuthState::Connecting, AuthState::Authenticating}, LoadingTips::LoadingKey},
        {{AuthState::Authenticating, AuthState::Authenticated}, LoadingTips::LoadingKey},
        {{AuthState::Connecting, AuthState::Authenticated}, ""},
    };
    // The rows share one tips object, so each starts from the state the row before it left. The
    // tip depends on the path and not just on the last state: Authenticated after Authenticating
    // keeps the loading tip, but straight after Connecting it leaves none.
    for (const auto& c : cases) {
        for (const AuthState state : c.states) {
            tips->OnAuthStateUpdated(state);
        }
        EXPECT_EQ(tips->ShownTip(), c.shown) << static_cast<int>(c.states.back());
    }
}

} // namespace
} // namespace Vorn::Game::Social
