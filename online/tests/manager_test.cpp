/*
 * Drives a whole LumioManager through connection failures, errors, bans and destruction, without a
 * real backend. Tests that need a failing connection store an endpoint on a refusing local port
 * before making the manager, then step the engine's time and look at the auth state, the log and
 * the game events. Others feed containers or error events by hand and read the resulting popups.
 * Several tests concern state shared by the process, such as the linker's links and
 * Title::IsFetched, which must follow the live manager.
 */
#include "ManagerFixture.h"
#include "engine/core/Object.h"
#include "engine/web/testing/LoopbackServers.h"
#include "foundation/core/GameEvents.h"
#include "lumio/client/CloudRequestEvents.h"
#include "lumio/schema/SignInMessages.h"
#include "online/ConnectionSettingsExtensions.h"
#include "online/LumioLinker.h"
#include "online/OnlineTeardown.h"
#include "online/UserBanTracker.h"
#include "online/containers/Title.h"
#include "ui/localization/LocalizationEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Networking {
namespace {

using Lumio::Messaging::InternalMessages::ErrorResponse;
using ::testing::Contains;
using ::testing::ElementsAre;
using Vorn::UI::UIPopup;

class ManagerTest : public Testing::ManagerFixture {
protected:
    // Stored settings that lead nowhere: every attempt fails at once and no mirror is asked.
    void StoreRefusingEndpoint() {
        // Has to be stored before MakeManager for the first attempt to use it. The port belongs to
        // `refusing`, which lives as long as the fixture.
        Engine::PlayerPrefs::SetString(LumioAuth::ConnectionSettingsKey,
                                       "{\"endpoints\":[\"127.0.0.1:" + std::to_string(refusing.port()) +
                                           "\"]}");
    }

    Engine::Testing::RefusingPort refusing;
};

TEST_F(ManagerTest, ReadinessFallsOnlyWhenTheManagerGoesAfterIt) {
    struct Case {
        const char* name;
        bool ready;
        std::vector<bool> raised;
    };
    const Case cases[] = {{"ready", true, {false}}, {"never ready", false, {}}};
    for (const Case& c : cases) {
        LumioManager* manager = MakeManager();
        if (c.ready) {
            manager->IsReady.UpdateValue(true);
        }
        std::vector<bool> raised;
        manager->IsReady.AddListener(
            Engine::Action<const bool&>([&](const bool& value) { raised.push_back(value); }),
            ShouldRaise::False);
        // Destruction happens within this call, so the list is complete on the next line.
        Engine::Object::DestroyImmediate(manager->gameObject());
        EXPECT_EQ(raised, c.raised) << c.name;
    }
}

TEST_F(ManagerTest, TheLinkerWritesIntoTheManagersTeamAndRoomRecordsWhileItLives) {
    LumioManager* manager = MakeManager();
    // Asserted because the following lines call these functions.
    ASSERT_TRUE(LumioLinker::Team.myStatus && LumioLinker::Room.myStatus);
    // The addresses are compared because the linker must write into the manager's own record, not
    // into a copy.
    EXPECT_EQ(LumioLinker::Team.myStatus(), &manager->Teams.MyStatus);
    EXPECT_EQ(LumioLinker::Room.myStatus(), &manager->Rooms.MyStatus);
    EXPECT_FALSE(LumioLinker::Team.isCurrent());
    EXPECT_FALSE(LumioLinker::Room.isCurrent());
    Engine::Object::DestroyImmediate(manager->gameObject());
    // Emptied links keep a linker from writing into the records of a destroyed manager.
    EXPECT_FALSE(LumioLinker::Team.myStatus || LumioLinker::Team.join);
    EXPECT_FALSE(LumioLinker::Room.myStatus || LumioLinker::Room.join);
}

TEST_F(ManagerTest, RefusedSecondManagerLeavesTheSharedStateAlone) {
    StoreRefusingEndpoint();
    LumioManager* live = MakeManager();
    StepFor(0.1f);
    // Set by hand as a marker: a second manager that reset the shared state would clear it.
    Title::IsFetched = true;
    auto* second = Engine::GameObject::Create("Second")->AddComponent<LumioManager>();
    EXPECT_NE(second, live);
    StepFor(0.1f);
    EXPECT_EQ(LumioManager::Inst(), live);
    EXPECT_TRUE(Title::IsFetched);
    EXPECT_TRUE(Extensions::IsValid(LumioAuth::ConnectionSettings().Value));
    // The shared query operator must still serve the first manager's client.
    EXPECT_EQ(LumioManager::QueryOperator()->Queries(), &live->Client.Client.Queries());
    // The flag is static, so it is put back for the tests that follow.
    Title::IsFetched = false;
}

TEST_F(ManagerTest, FontChangeRedrawsTheBoundContainers) {
    LumioManager* manager = MakeManager();
    StepFor(0.1f);
    // Read after start-up, so that the difference below comes from the font event alone.
    const auto account = manager->User.Account.UpdateCount;
    const auto coins = manager->Inventory.Coins.UpdateCount;
    Vorn::UI::LocalizationEvents::RaiseOnFontChanged(nullptr);
    EXPECT_EQ(manager->User.Account.UpdateCount, account + 1);
    EXPECT_EQ(manager->Inventory.Coins.UpdateCount, coins + 1);
}

TEST_F(ManagerTest, DisconnectionWithoutAutoReconnectStartsNothing) {
    StoreRefusingEndpoint();
    LumioManager* manager = MakeManager();
    // Switched off before the first step, so that no failure finds it on.
    manager->Auth.AutoReconnect = false;
    int disconnected = 0;
    const Engine::Action<> count([&] { ++disconnected; });
    Vorn::Game::GameEvents::OnLumioDisconnected.Add(count);
    // Ten seconds is longer than the seven-second retry interval, so a retry would have shown
    // itself.
    StepFor(10.0f);
    // The action captures a local, so it must leave the static event before the test returns.
    Vorn::Game::GameEvents::OnLumioDisconnected.Remove(count);
    EXPECT_EQ(disconnected, 0);
    EXPECT_FALSE(manager->Auth.IsReconnecting());
    EXPECT_FALSE(manager->Auth.IsFetchingSettings());
    EXPECT_EQ(manager->Auth.State.Value, State::None);
}

TEST_F(ManagerTest, RefusedConnectionsRetryEverySevenSecondsWithOneDisconnectedEvent) {
    StoreRefusingEndpoint();
    LumioManager* manager = MakeManager();
    int disconnected = 0;
    int logIns = 0;
    const Engine::Action<> count([&] { ++disconnected; });
    Vorn::Game::GameEvents::OnLumioDisconnected.Add(count);
    manager->Auth.SetLogInMethod(Engine::Action<>([&] { ++logIns; }));
    StepFor(15.0f);
    Vorn::Game::GameEvents::OnLumioDisconnected.Remove(count);
    const auto lines = log.Messages(Engine::LogType::Log);
    // Attempts fall at about 0, 7 and 14 seconds, which makes three within the 15 stepped. The
    // game event is raised for the first of them only.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Lumio disconnected, reconnecting ..."), 3);
    EXPECT_EQ(disconnected, 1);
    // No connection was reached, so the log-in method has nothing to run on.
    EXPECT_EQ(logIns, 0);
    EXPECT_TRUE(manager->Auth.IsReconnecting());
}

TEST_F(ManagerTest, MalformedStoredEndpointIsLoggedAndRetried) {
    Engine::PlayerPrefs::SetString(LumioAuth::ConnectionSettingsKey, "{\"endpoints\":[\"no-port\"]}");
    LumioManager* manager = MakeManager();
    StepFor(8.0f);
    EXPECT_EQ(manager->Auth.State.Value, State::None);
    EXPECT_TRUE(manager->Auth.IsReconnecting());
    const auto lines = log.Messages(Engine::LogType::Log);
    // Eight seconds cover the attempts at about 0 and 7.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Lumio disconnected, reconnecting ..."), 2);
}

TEST_F(ManagerTest, FailedRequestsAndPushedErrorsShowASelfClosingNotification) {
    MakePopups();
    LumioManager* manager = MakeManager();
    StepFor(0.1f);
    UIPopup* notification = UIPopup::Notification();
    ASSERT_NE(notification, nullptr);

    Lumio::Client::CloudRequestEvents::RaiseOnErrorResponse(Lumio::Shared::Queries::GetCombinedDataRequest{},
                                                            ErrorResponse::Create(408));
    EXPECT_TRUE(notification->IsOpen());
    EXPECT_EQ(Title(notification), "GetCombinedDataRequest:[408] Error: RequestTimeout<br>");
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                Contains("Lumio.Shared.Queries.GetCombinedDataRequest: {\"QueryId\":0,\"parameters\":null}"));
    // The notification is still open at 2.9 seconds and closed at 3.2, so it closes itself after
    // about three.
    StepFor(2.9f);
    EXPECT_TRUE(notification->IsOpen());
    StepFor(0.3f);
    EXPECT_FALSE(notification->IsOpen());

    // Cleared so that the check below sees only what the next response logs.
    log.Clear();
    Lumio::Client::CloudRequestEvents::RaiseOnErrorResponse(
        Lumio::Shared::Queries::GetCombinedDataRequest{},
        ErrorResponse::Create(106, std::string("gone"), {}));
    // Code 106 is passed over in silence: no notification and no log line.
    EXPECT_FALSE(notification->IsOpen());
    EXPECT_TRUE(log.Entries().empty());

    manager->Error.OnError(ErrorResponse::Create(401, std::string("who"), {}));
    EXPECT_TRUE(notification->IsOpen());
    // A pushed error belongs to no request, so its title starts with the code; the error's own
    // message follows the line break.
    EXPECT_EQ(Title(notification), "[401] Error: Unauthorized<br>who");
}

TEST_F(ManagerTest, BanInTheUserDataShowsTheBanAndTearsTheOnlineObjectsDown) {
    struct Case {
        const char* name;
        std::int64_t remainingMs;
        std::string line;
    };
    // The first span is 86,400,000 + 3,600,000 + 60,000 + 30,000 ms: a day, an hour, a minute and
    // half a minute. The second is 3650 days plus 30,000 ms, which is shown as permanent.
    const Case cases[] = {
        // Half a minute over each mark, so a loaded machine's seconds between the record and the popup
        // do not move the line.
        {"a day, an hour, a minute and a bit", 90'090'000, "<size=35>Time left: 1d 1h 1m</size>"},
        {"ten years and half a minute", 315'360'030'000, "<size=35>The ban is permanent.</size>"}};
    for (const Case& c : cases) {
        // Each case starts from an empty scene; the previous popup and objects would otherwise
        // still be there.
        Engine::Application::Shutdown();
        MakePopups();
        LumioManager* manager = MakeManager();
        manager->gameObject()->AddComponent<UserBanTracker>();
        // Held as a Ref and not as a plain pointer, because it reads as null once the object is
        // destroyed.
        Engine::Ref<Engine::GameObject> connector = Engine::GameObject::Create("GameServerConnector");
        OnlineTeardown::Join(OnlineTeardown::Slot::GameServerConnector, connector.Get());
        StepFor(0.1f);

        const std::int64_t now = Engine::Time::UtcNowMilliseconds();
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        // The ban began a second ago, so it is already in force.
        data->banRecords.push_back({now - 1000, now + c.remainingMs, ""});
        manager->User.Data.UpdateValue(data);
        StepFor(0.1f);

        // The ban destroyed the manager, so `manager` must not be used from here on.
        EXPECT_FALSE(LumioManager::HasInstanceCheck()) << c.name;
        EXPECT_EQ(connector.Get(), nullptr) << c.name;
        UIPopup* popup = UIPopup::Main();
        ASSERT_TRUE(popup->IsOpen()) << c.name;
        EXPECT_EQ(Title(popup), "Account banned") << c.name;
        const auto lines = Lines(popup);
        ASSERT_EQ(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[0], "<size=45>Your account has been banned.</size>") << c.name;
        EXPECT_EQ(lines[1], c.line) << c.name;
        EXPECT_THAT(Buttons(popup), ElementsAre("Quit")) << c.name;
    }
}

} // namespace
} // namespace Vorn::Networking
