#include "EndToEndFixture.h"
#include "backend/server/LumioBackendServices.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/GameEvents.h"
#include "lumio/schema/AdminMessages.h"
#include "online/OnlineTeardown.h"
#include "online/UserBanTracker.h"
#include "services/ScriptedFacebookSignIn.h"
#include "services/StandInAccounts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace Vorn::Networking {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Vorn::UI::UIPopup;

class EndToEndAccountsTest : public Testing::EndToEndFixture {
protected:
    EndToEndAccountsTest() {
        MakePopups();
        StoreEndpoint();
    }

    LumioManager* SignIn(const std::string& deviceId) {
        LumioManager* manager = MakeSigningInManager(deviceId);
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); })) << deviceId;
        return manager;
    }
};

TEST_F(EndToEndAccountsTest, FacebookLinkIsConfirmedAndAnotherAccountsLinkIsRefused) {
    const auto accounts =
        Services::StandInAccounts::Load(std::string(Services::StandInAccounts::DefaultPath));
    ASSERT_TRUE(accounts);
    auto facebook = std::make_shared<Services::ScriptedFacebookSignIn>(accounts->facebook);
    facebook->Init({});
    LumioAuth::SetFacebook(facebook);
    backend->Services().socialVerifier.AcceptStandIns(*accounts);

    LumioManager* first = SignIn("e2e-facebook-a");
    first->Auth.LinkFacebook(false);
    ASSERT_TRUE(StepUntil([] { return UIPopup::Toast()->IsOpen(); }));
    EXPECT_EQ(Title(UIPopup::Toast()), "Facebook Connected");
    EXPECT_TRUE(first->User.Account.Value && !first->User.Account.Value->facebookId.empty());

    std::vector<bool> linked;
    const Engine::Action<bool> onLink([&](bool value) { linked.push_back(value); });
    Vorn::Game::GameEvents::OnFacebookLink.Add(onLink);
    first->Auth.UnlinkFacebook();
    const bool unlinked = StepUntil([&] { return !linked.empty(); });
    Vorn::Game::GameEvents::OnFacebookLink.Remove(onLink);
    ASSERT_TRUE(unlinked);
    EXPECT_THAT(linked, ElementsAre(false));
    EXPECT_FALSE(facebook->IsLoggedIn());
    EXPECT_TRUE(first->User.Account.Value && first->User.Account.Value->facebookId.empty());
    // Linked again, so that the next account meets it.
    first->Auth.LinkFacebook(false);
    ASSERT_TRUE(StepUntil([&] { return !first->User.Account.Value->facebookId.empty(); }));

    Engine::Object::DestroyImmediate(first->gameObject());
    LumioManager* second = SignIn("e2e-facebook-b");
    second->Auth.LinkFacebook(false);
    ASSERT_TRUE(StepUntil([] { return UIPopup::Main()->IsOpen(); }));
    EXPECT_THAT(Lines(UIPopup::Main()), ElementsAre("#AccountAlreadyLinked"));
    EXPECT_EQ(Buttons(UIPopup::Main()).size(), 2u);
    LumioAuth::SetFacebook(nullptr);
}

TEST_F(EndToEndAccountsTest, ErrorPushedByTheBackendIsShown) {
    LumioManager* manager = SignIn("e2e-pushed-error");
    ASSERT_TRUE(backend->Host().SendToUser(
        manager->Client.Auth.UserId(),
        Lumio::Messaging::InternalMessages::ErrorMessage::Create(429, "slow down")));
    ASSERT_TRUE(StepUntil([] { return UIPopup::Notification()->IsOpen(); }));
    EXPECT_EQ(Title(UIPopup::Notification()), "[429] Error: TooManyRequests<br>slow down");
}

TEST_F(EndToEndAccountsTest, LinkingBeforeSignInSendsNothing) {
    LumioManager* manager = MakeManager();
    manager->Auth.LinkFacebook(false);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), Contains("Backend is not logged in yet."));
}

TEST_F(EndToEndAccountsTest, SignOutThenAnotherAccountWipesTheStoreTheSameAccountDoesNot) {
    struct Case {
        const char* name;
        std::string next;
        bool wiped;
    };
    const Case cases[] = {{"same account", "e2e-owner", false}, {"another account", "e2e-other", true}};
    for (const Case& c : cases) {
        std::string deviceId = c.next;
        Engine::SceneManager::AddToBuild(
            "OnlineBoot", [this, &deviceId](Engine::Scene) { MakeSigningInManager(deviceId); });
        StoreEndpoint();
        LumioManager* manager = SignIn("e2e-owner");
        Engine::PlayerPrefs::SetString("owner_marker", "kept");

        manager->Auth.ForgetAndReloadScene();
        EXPECT_TRUE(Vorn::Game::LocalData::PlayerID().empty()) << c.name;
        ASSERT_TRUE(StepUntil([] {
            return LumioManager::Inst() != nullptr &&
                   LumioManager::Inst()->Auth.State.Value == State::Authenticated;
        })) << c.name;
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("owner_marker"), !c.wiped) << c.name;
        EXPECT_EQ(Vorn::Game::LocalData::PlayerID(), LumioManager::Inst()->Client.Auth.UserId()) << c.name;
        Engine::Application::Shutdown();
        Engine::SceneManager::ClearBuild();
        MakePopups();
    }
}

TEST_F(EndToEndAccountsTest, BanSetByTheAdministrationMeetsTheNextSignIn) {
    LumioManager* manager = SignIn("e2e-banned");
    manager->gameObject()->AddComponent<UserBanTracker>();
    // A later layer's object that joined the tear-down.
    Engine::Ref<Engine::GameObject> menu = Engine::GameObject::Create("MenuManager");
    OnlineTeardown::Join(OnlineTeardown::Slot::MenuManager, menu.Get());
    const std::string userId = manager->Client.Auth.UserId();
    StepFor(0.1f);

    Lumio::Messaging::TcpClientTransport admin;
    admin.Connect("127.0.0.1", backend->Port());
    pump = [&] {
        backend->Update();
        admin.Update();
    };
    ASSERT_TRUE(StepUntil([&] { return admin.Connected(); }));
    const auto ask = [&]<class TResponse, class TRequest>(TRequest request) {
        std::optional<TResponse> answer;
        bool done = false;
        admin.Queries().Request<TRequest, TResponse>(
            std::move(request),
            [&](const TResponse& response) {
                answer = response;
                done = true;
            },
            [&](const TRequest&, const Lumio::Messaging::InternalMessages::ErrorResponse&) { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return answer;
    };
    auto proof =
        Lumio::Admin::AdminLogInRequest::Create(kAdminSecret, kAdminAlphabet, Settings().signIn.rolling);
    ASSERT_TRUE(proof);
    ASSERT_TRUE((ask.template operator()<Lumio::Admin::AdminLogInResponse>(proof.Value())));
    Lumio::Admin::AdminGetUsersRequest get;
    get.filter = "id = \"" + userId + "\"";
    const auto users = ask.template operator()<Lumio::Admin::AdminGetUsersResponse>(get);
    ASSERT_TRUE(users && users->users && users->users->size() == 1u);
    Lumio::Admin::UserExport user = users->users->front();
    ASSERT_TRUE(user.data);
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    user.data->banRecords.push_back({now - 1000, now + 3'600'000, ""});
    Lumio::Admin::AdminSetUsersRequest set;
    set.users = std::map<std::string, Lumio::Admin::UserExport>{{userId, user}};
    ASSERT_TRUE((ask.template operator()<Lumio::Admin::AdminSetUsersResponse>(set)));

    ASSERT_TRUE(StepUntil([] { return !LumioManager::HasInstanceCheck(); }, 0.05f, std::chrono::seconds(10)));
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_THAT(Buttons(UIPopup::Main()), ElementsAre("Quit"));
    EXPECT_EQ(menu.Get(), nullptr);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(LumioAuth::ConnectionSettingsKey));
    pump = [this] { backend->Update(); };
}

TEST_F(EndToEndAccountsTest, UnparsableTitleDataLogsTheKeyShowsTheNotificationAndSignsInAgain) {
    // A copy of the content whose advert settings hold a text where a number belongs.
    const std::string broken = folder.Path() + "/content";
    std::filesystem::copy("assets/backend", broken);
    {
        std::ifstream in(broken + "/title_data.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        const std::string number = "\"adToGemsRate\": 10";
        const auto at = json.find(number);
        ASSERT_NE(at, std::string::npos);
        json.replace(at, number.size(), "\"adToGemsRate\": \"ten\"");
        std::ofstream(broken + "/title_data.json") << json;
    }
    contentDir = broken;
    const std::uint16_t port = backend->Port();
    StopBackend();
    StartBackend(port);

    LumioManager* manager = MakeSigningInManager("e2e-broken-title");
    ASSERT_TRUE(StepUntil([] { return UIPopup::Notification()->IsOpen(); }));
    EXPECT_NE(manager->Auth.State.Value, State::Authenticated);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), Contains(HasSubstr("settings_ads")));
    StepFor(8.0f);
    EXPECT_GE(std::count(states.begin(), states.end(), State::Authenticating), 2);
    EXPECT_FALSE(manager->IsReady.Value);
}

} // namespace
} // namespace Vorn::Networking
