#include "NetTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkManager.h"
#include "netcode/SpawnRegistry.h"

#include <gtest/gtest.h>

namespace Netcode {
namespace {

using Testing::StepUntil;

/// Records the roles seen at each state-change report.
class ReportingManager : public NetworkManager {
    ENGINE_TYPE("Tests.ReportingManager")
public:
    std::vector<std::string> reports;

protected:
    void OnNetworkStateChanged() override {
        reports.push_back(std::string(NetworkServer::active() ? "server" : "-") + "/" +
                          (NetworkClient::active() ? "client" : "-"));
    }
};

class ManagerTest : public ::testing::Test {
protected:
    void TearDown() override { SpawnRegistry::Clear(); }

    std::vector<std::string> events;
    Engine::Testing::EngineScope engine;
    NetworkManager* manager = Engine::GameObject::Create("Manager")->AddComponent<NetworkManager>();

    void Watch(NetworkManager& m, const std::string& prefix) {
        m.OnServerStarted().Add([this, prefix] { events.push_back(prefix + "server started"); });
        m.OnServerStopped().Add([this, prefix] { events.push_back(prefix + "server stopped"); });
        m.OnClientConnected().Add([this, prefix] { events.push_back(prefix + "client connected"); });
        m.OnClientDisconnected().Add([this, prefix] { events.push_back(prefix + "client disconnected"); });
    }
};

TEST_F(ManagerTest, HostStartsAndStopsBothSidesWithTheirEvents) {
    Watch(*manager, "");
    auto* player = Engine::GameObject::CreateTemplate("Player");
    player->AddComponent<NetworkIdentity>();
    manager->settings.playerAsset = SpawnableAsset{"Prefabs/Player", "player", player};
    ASSERT_TRUE(manager->StartHost(0));
    EXPECT_TRUE(NetworkServer::active());
    EXPECT_TRUE(NetworkClient::active());
    EXPECT_TRUE(manager->client()->isHost());
    EXPECT_EQ(NetworkManager::singleton(), manager);
    ASSERT_TRUE(StepUntil([&] { return manager->client()->localPlayer() != nullptr; }));
    EXPECT_TRUE(manager->client()->localPlayer()->isServer());
    // The stop is told while the server still runs, so its objects can still be taken down over it.
    auto* prop = Engine::GameObject::Create("Prop");
    auto* identity = prop->AddComponent<NetworkIdentity>();
    manager->server()->Spawn(prop);
    bool upAtStop = false;
    manager->OnServerStopped().Add([&] { upAtStop = NetworkServer::active() && identity->isServer(); });
    manager->StopHost();
    EXPECT_TRUE(upAtStop);
    EXPECT_FALSE(identity->isServer());
    EXPECT_FALSE(NetworkServer::active());
    EXPECT_FALSE(NetworkClient::active());
    EXPECT_EQ(events, (std::vector<std::string>{"server started", "client connected", "client disconnected",
                                                "server stopped"}));
}

TEST_F(ManagerTest, ClientOfAServerSeesConnectAndDisconnect) {
    ASSERT_TRUE(manager->StartServer(0));
    auto* other = Engine::GameObject::Create("ClientManager")->AddComponent<NetworkManager>();
    Watch(*other, "client: ");
    ASSERT_TRUE(other->StartClient("localhost", manager->server()->Port()));
    ASSERT_TRUE(StepUntil([&] { return other->client()->isConnected(); }));
    manager->StopServer();
    ASSERT_TRUE(StepUntil([&] { return !other->isNetworkActive(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"client: client connected", "client: client disconnected"}));
}

TEST_F(ManagerTest, SecondServerInOneProcessIsRefused) {
    ASSERT_TRUE(manager->StartServer(0));
    Engine::Testing::LogCapture log;
    auto* other = Engine::GameObject::Create("Other")->AddComponent<NetworkManager>();
    EXPECT_FALSE(other->StartServer(0));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"A server is already active in this process"}));
}

TEST_F(ManagerTest, DestroyingTheManagerStopsTheNetwork) {
    ASSERT_TRUE(manager->StartHost(0));
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(NetworkServer::active());
    EXPECT_FALSE(NetworkClient::active());
}

TEST_F(ManagerTest, StateChangesAreReportedOncePerStepWithTheEndState) {
    auto* reporting = Engine::GameObject::Create("Reporting")->AddComponent<ReportingManager>();
    ASSERT_TRUE(reporting->StartHost(0));
    reporting->StopHost();
    ASSERT_TRUE(reporting->StartServer(0));
    reporting->StopServer();
    EXPECT_EQ(reporting->reports, (std::vector<std::string>{"server/client", "-/-", "server/-", "-/-"}));
}

TEST_F(ManagerTest, AClientLeftByItsServerAndASceneChangeAreReported) {
    Engine::SceneManager::ClearBuild();
    Engine::SceneManager::AddToBuild("Next", [](Engine::Scene) {});
    auto* host = Engine::GameObject::Create("Host")->AddComponent<ReportingManager>();
    Engine::Object::DontDestroyOnLoad(host->gameObject());
    ASSERT_TRUE(host->StartServer(0));
    host->ServerChangeScene("Next");
    ASSERT_TRUE(StepUntil([&] { return host->reports.size() == 2; }));

    auto* client = Engine::GameObject::Create("Client")->AddComponent<ReportingManager>();
    Engine::Object::DontDestroyOnLoad(client->gameObject());
    ASSERT_TRUE(client->StartClient("localhost", host->server()->Port()));
    ASSERT_TRUE(StepUntil([&] { return client->client()->isConnected(); }));
    host->StopServer();
    ASSERT_TRUE(StepUntil([&] { return !client->isNetworkActive(); }));
    EXPECT_EQ(client->reports, (std::vector<std::string>{"server/client", "-/-"}));
}

} // namespace
} // namespace Netcode
