#include "EndToEndFixture.h"
#include "engine/web/testing/LoopbackServers.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "online/LumioConnectionSettings.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Lumio::Shared::Queries::UnlockItemRequest;
using Lumio::Shared::Queries::UnlockItemResponse;
using ::testing::ElementsAre;

class EndToEndTest : public Testing::EndToEndFixture {
protected:
    std::size_t LogCount(const std::string& line) const {
        const auto lines = log.Messages(Engine::LogType::Log);
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // Signed in with the containers filled, or a failed assertion.
    LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        LumioManager* manager = MakeSigningInManager(deviceId);
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); }));
        return manager;
    }

    static UnlockItemRequest Alien() {
        UnlockItemRequest request;
        request.itemId = "h_alien";
        request.itemClass = "hero";
        request.currency = Lumio::Shared::Models::StoreCurrency::GE;
        return request;
    }

    std::int32_t BackendGems(const std::string& userId) {
        const auto player = backend->Host().Players().Load(userId);
        return player ? player->inventory.currency.at("GE") : -1;
    }
};

TEST_F(EndToEndTest, FirstStartFetchesTheSettingsSignsInAndFillsTheContainers) {
    Engine::Testing::LoopbackHttpServer mirror{
        {{"/lumio.json",
          {200, "OK", {}, "{\"endpoints\":[\"127.0.0.1:" + std::to_string(backend->Port()) + "\"]}", false}}},
        Engine::Testing::LoopbackHttpServer::kHttps};
    LumioConnectionSettings::SetURIs(
        {{mirror.Url("/lumio.json")}, 2, 65536, Engine::Testing::kLoopbackCertificateFile});

    LumioManager* manager = MakeSigningInManager("e2e-first");
    Count(manager);
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    LumioConnectionSettings::ReloadURIs();

    EXPECT_THAT(states, ElementsAre(State::FetchingEndpoints, State::Connecting, State::Connected,
                                    State::Authenticating, State::Authenticated));
    EXPECT_THAT(statesAtReady, ElementsAre(State::Authenticating));
    EXPECT_TRUE(manager->IsReady.Value);
    EXPECT_EQ(manager->Inventory.Coins.Value, 1000);
    EXPECT_EQ(manager->Inventory.Gems.Value, 200);
    const auto panda = manager->Inventory.Heroes.Find("h_panda");
    ASSERT_NE(panda, nullptr);
    EXPECT_EQ(panda->lvl, 0);
    EXPECT_EQ(Vorn::Game::LocalData::PlayerID(), manager->Client.Auth.UserId());
}

// The actions a match record carries for the player: the trophy road of the title data against the
// trophies of the signed-in user data.
TEST_F(EndToEndTest, TheUnlockedActionsFollowTheSignedInPlayersTrophies) {
    StoreEndpoint();
    LumioManager* manager = MakeSigningInManager("e2e-actions");
    EXPECT_TRUE(Vorn::Game::LocalData::SelectedRagdollActions().empty()) << "before sign-in";
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager) && manager->IsReady.Value; }));
    // The stand-in content's trophy road gives the double jump at 300 trophies; a new player has none.
    EXPECT_EQ(Vorn::Game::LocalData::SelectedRagdollActions(),
              (std::vector<std::string>{"jump_kick", "throw_objects", "power_punch", "revive_teammates"}));
    manager->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies = 300;
    EXPECT_EQ(Vorn::Game::LocalData::SelectedRagdollActions().size(), 5u);
}

TEST_F(EndToEndTest, RestartedBackendIsRejoinedAndALostAnswerIsReplayedOnce) {
    LumioManager* manager = SignIn("e2e-restart");
    ASSERT_TRUE(SignedIn(manager));
    const std::string userId = manager->Client.Auth.UserId();
    Count(manager);

    const std::uint16_t port = backend->Port();
    StopBackend();
    StepFor(15.0f);
    EXPECT_EQ(LogCount("Lumio disconnected, reconnecting ..."), 3u);
    StartBackend(port);
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(reconnected, 1);
    EXPECT_TRUE(readyValues.empty());

    // The unlock commits, then the connection drops before its answer; after the next sign-in the resend
    // gets the stored answer.
    backend->Host().DropConnectionBeforeAnswer(UnlockItemRequest::kTypeId);
    std::vector<std::int32_t> answeredGems;
    manager->Client.Inventory.UnlockItem.Execute(Alien(), [&](const UnlockItemResponse& response) {
        answeredGems.push_back(response.inventory ? response.inventory->currency.at("GE") : -1);
    });
    ASSERT_TRUE(StepUntil([&] { return !answeredGems.empty(); }, 0.05f, std::chrono::seconds(20)));
    StepFor(1.0f);
    EXPECT_THAT(answeredGems, ElementsAre(100));
    EXPECT_EQ(BackendGems(userId), 100);
    EXPECT_EQ(manager->Inventory.Gems.Value, 100);
}

TEST_F(EndToEndTest, PauseAndResumeReachTheBackendOnlyWhileConnected) {
    LumioManager* manager = SignIn("e2e-pause");
    auto& server = backend->Host().Server();
    ASSERT_EQ(server.ConnectionIds().size(), 1u);
    const auto silenceDeadline = [&] {
        return server.GetConnection(server.ConnectionIds().front())->LastInboundTimestamp;
    };
    const double before = silenceDeadline();
    Engine::Application::SetPaused(true);
    ASSERT_TRUE(StepUntil([&] { return silenceDeadline() > before + 100; }));
    Engine::Application::SetPaused(false);
    ASSERT_TRUE(StepUntil([&] { return silenceDeadline() < before + 100; }));

    const std::uint16_t port = backend->Port();
    StopBackend();
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::None; }));
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    StartBackend(port);
    EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); }, 0.05f, std::chrono::seconds(20)));
}

TEST_F(EndToEndTest, PurchaseMadeWhileDisconnectedIsChargedOnceAfterSignIn) {
    LumioManager* manager = SignIn("e2e-offline-purchase");
    const std::string userId = manager->Client.Auth.UserId();
    const std::uint16_t port = backend->Port();
    StopBackend();
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::None; }));
    int answers = 0;
    int failures = 0;
    manager->Client.Inventory.UnlockItem.Execute(
        Alien(), [&](const UnlockItemResponse&) { ++answers; },
        [&](const UnlockItemRequest&, const Lumio::Messaging::InternalMessages::ErrorResponse&) {
            ++failures;
        });
    StepFor(3.0f);
    StartBackend(port);
    ASSERT_TRUE(StepUntil([&] { return answers > 0; }, 0.05f, std::chrono::seconds(20)));
    StepFor(1.0f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(BackendGems(userId), 100);
}

TEST_F(EndToEndTest, BackendThatIgnoresTheLogInIsLeftAfterFifteenSecondsAndTriedAgain) {
    StopBackend();
    Lumio::Messaging::TcpServerTransport silent;
    ASSERT_TRUE(silent.Start(0, "127.0.0.1"));
    pump = [&silent] { silent.Update(); };
    Engine::PlayerPrefs::SetString(LumioAuth::ConnectionSettingsKey,
                                   "{\"endpoints\":[\"127.0.0.1:" + std::to_string(silent.LocalPort()) +
                                       "\"]}");
    LumioManager* manager = MakeSigningInManager("e2e-silent");
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::Authenticating; }));
    StepFor(14.5f);
    EXPECT_EQ(manager->Auth.State.Value, State::Authenticating);
    EXPECT_EQ(LogCount("Lumio disconnected, reconnecting ..."), 0u);
    StepFor(1.5f);
    EXPECT_EQ(LogCount("Lumio disconnected, reconnecting ..."), 1u);
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::Authenticating; }));
    pump = nullptr;
}

TEST_F(EndToEndTest, SecondSessionOfTheSameUserIsShown) {
    MakePopups();
    LumioManager* manager = SignIn("e2e-twice");
    Lumio::Backend::Testing::TestClient other(Lumio::Backend::Testing::TestSettings().signIn);
    other.client.Start("127.0.0.1", backend->Port());
    pump = [&] {
        backend->Update();
        other.client.Update();
    };
    ASSERT_TRUE(StepUntil([&] { return other.transport.Connected(); }));
    Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
    request.deviceId = "e2e-twice";
    request.createAccount = true;
    other.client.Auth.LogIn(std::move(request));
    ASSERT_TRUE(StepUntil([&] { return Vorn::UI::UIPopup::Main()->IsOpen(); }));
    EXPECT_THAT(Lines(Vorn::UI::UIPopup::Main()), ElementsAre("#multiple_sessions_detected"));
    EXPECT_TRUE(SignedIn(manager) || manager->Auth.State.Value != State::None);
    pump = [this] { backend->Update(); };
}

} // namespace
} // namespace Vorn::Networking
