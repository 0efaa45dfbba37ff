/*
 * Takes one manager component through server, host and client starts and stops, a scene change and
 * a prefab load, and checks the process-wide peer role that results. A subscriber added in SetUp
 * appends the role to a list at each notification, so tests can compare the final value and also
 * the exact sequence of reports. The role is static state, so the fixture resets it before and
 * after each test. The pure client case talks to a bare endpoint, which is pumped from inside the
 * wait for the connection.
 */
#include "BareEndpoint.h"
#include "NetplayTestSupport.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPeer.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerInputManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Testing::BareEndpoint;
using Testing::StepUntil;
using Peer = NetworkPeer::Type;

// The manager is held as a raw pointer and TearDown calls through it. A test that destroys the
// manager's object must therefore store a live replacement in the same field before it ends.
class MirrorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkPeer::Reset();
        // The handler reads the static value itself instead of receiving it, so each entry is the
        // role as it stood when the notification fired.
        NetworkPeer::OnValueChanged.Add([this] { seen.push_back(NetworkPeer::Value); });
    }
    void TearDown() override {
        // StopHost serves whichever role the test left running, and the role table below also
        // calls it with nothing started. The reset comes afterwards, so the stop still runs with
        // the test's subscribers added.
        Engine::Debug::Guarded([&] { manager->StopHost(); });
        NetworkPeer::Reset();
    }

    /// A pure client connected over loopback to the bare endpoint.
    void StartPureClient() {
        ASSERT_TRUE(endpoint.listening);
        // The count is taken before the start, so the wait asks for one more connection than the
        // endpoint has already seen. With one earlier connect it waits for the second and is not
        // satisfied by the old one.
        const int before = endpoint.connects;
        ASSERT_TRUE(manager->StartClient("127.0.0.1", endpoint.Port()));
        ASSERT_TRUE(StepUntil([&] {
            endpoint.Pump();
            return endpoint.connects > before;
        }));
    }

    // Declared first, so the engine exists before the next initializer creates a game object, and
    // it is destroyed after the other members.
    Engine::Testing::EngineScope engine;
    MirrorManager* manager = Engine::GameObject::Create("NetworkManager")->AddComponent<MirrorManager>();
    BareEndpoint endpoint;
    std::vector<Peer> seen;
};

// The rows form one continuous run on a single manager: each starts from the state the previous
// row left, so they can't be reordered or dropped independently.
TEST_F(MirrorManagerTest, PeerRoleFollowsEachStartAndStopOnce) {
    struct Step {
        std::string what;
        std::function<void()> run;
        Peer value;
        // Reports expected during this step alone, because the list is cleared before each run. An
        // empty list means the step must stay silent.
        std::vector<Peer> events;
    };
    const std::vector<Step> steps{
        {"nothing yet", [] {}, Peer::None, {}},
        {"stop with nothing running", [&] { manager->StopHost(); }, Peer::None, {}},
        {"start server", [&] { ASSERT_TRUE(manager->StartServer(0)); }, Peer::Server, {Peer::Server}},
        {"recompute unchanged", [] { NetworkPeer::UpdateValue(); }, Peer::Server, {}},
        {"stop server", [&] { manager->StopServer(); }, Peer::None, {Peer::None}},
        // A host start and stop each report only their end state.
        {"start host", [&] { ASSERT_TRUE(manager->StartHost(0)); }, Peer::Host, {Peer::Host}},
        {"stop host", [&] { manager->StopHost(); }, Peer::None, {Peer::None}},
        {"start client", [&] { StartPureClient(); }, Peer::Client, {Peer::Client}},
        {"stop client", [&] { manager->StopClient(); }, Peer::None, {Peer::None}},
    };
    for (const auto& step : steps) {
        // A failed ASSERT inside a row's lambda leaves only that lambda, so the loop goes on to
        // later rows. The trace names the row that a failure belongs to.
        SCOPED_TRACE(step.what);
        seen.clear();
        step.run();
        EXPECT_EQ(NetworkPeer::Value, step.value);
        EXPECT_EQ(seen, step.events);
    }
}

// The fixture's recording subscriber and the throwing one are both registered when the server
// starts. The single Exception entry shows the throw was logged once, while the recorded role and
// the active server show that neither the other subscriber nor the start was cut short.
TEST_F(MirrorManagerTest, AThrowingSubscriberIsLoggedAndTheStartGoesOn) {
    NetworkPeer::OnValueChanged.Add([] { throw std::runtime_error("listener broke"); });
    Engine::Testing::LogCapture log;
    ASSERT_TRUE(manager->StartServer(0));
    EXPECT_EQ(NetworkPeer::Value, Peer::Server);
    EXPECT_TRUE(Netcode::NetworkServer::active());
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
    EXPECT_EQ(seen, std::vector<Peer>{Peer::Server});
}

TEST_F(MirrorManagerTest, TheServersSceneChangeRecomputesTheRole) {
    Engine::SceneManager::ClearBuild();
    Engine::SceneManager::AddToBuild("Arena", [](Engine::Scene) {});
    ASSERT_TRUE(manager->StartHost(0));
    // The manager has to outlive the switch to the new scene, since it is the host under test and
    // TearDown uses the pointer again.
    Engine::Object::DontDestroyOnLoad(manager->gameObject());
    NetworkPeer::Value = Peer::None; // stored without a notification
    // Drops the report from StartHost. What remains at the end can then come only from the
    // recompute that the scene change causes.
    seen.clear();
    manager->ServerChangeScene("Arena");
    ASSERT_TRUE(StepUntil([] { return NetworkPeer::Value == Peer::Host; }));
    EXPECT_EQ(seen, std::vector<Peer>{Peer::Host});
}

// The client phase runs first on the same manager, so the check for uninitialised routing is made
// before any authority has been started in this test.
TEST_F(MirrorManagerTest, StartingTheAuthorityInitialisesInputRouting) {
    StartPureClient();
    EXPECT_FALSE(ServerInputManager::IsInitialized());
    manager->StopClient();
    ASSERT_TRUE(manager->StartServer(0));
    EXPECT_TRUE(ServerInputManager::IsInitialized());
    EXPECT_NE(ServerInputManager::Instance(), nullptr);
    EXPECT_EQ(MirrorManager::Inst(), manager);
}

TEST_F(MirrorManagerTest, InstIsTheAwokenManagerBeforeAnyStart) {
    EXPECT_EQ(MirrorManager::Inst(), manager);
    // Immediate destruction lets the next line see the cleared instance without stepping a frame.
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(MirrorManager::Inst(), nullptr);
    // Gives TearDown a live manager to stop.
    manager = Engine::GameObject::Create("Again")->AddComponent<MirrorManager>();
}

TEST_F(MirrorManagerTest, TheTemplateLoadsWithItsSettingsAndHosts) {
    // The three registrations come before the load because the prefab carries components from
    // these modules.
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    RegisterNetplayTypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    ASSERT_NE(prefab, nullptr);
    const auto* loaded = prefab->GetComponent<MirrorManager>();
    ASSERT_NE(loaded, nullptr);
    const Netcode::NetworkSettings& settings = loaded->settings;
    EXPECT_EQ(settings.serverTickRate, 30);
    EXPECT_TRUE(settings.dontDestroyOnLoad);
    EXPECT_TRUE(settings.runInBackground);
    EXPECT_FALSE(settings.startOnHeadless);
    EXPECT_EQ(settings.defaultNetworkAddress, "localhost");
    EXPECT_EQ(settings.defaultPort, 7777);
    EXPECT_EQ(settings.maxConnections, 0);
    EXPECT_EQ(settings.ServerReceive, Netcode::ProcessOrder::None);
    EXPECT_EQ(settings.ClientReceive, Netcode::ProcessOrder::BeforeUpdate);
    EXPECT_EQ(settings.logLevel, Netcode::LogLevel::Warning);
    EXPECT_TRUE(settings.autoCreatePlayer);
    EXPECT_EQ(settings.playerAsset.path, "Prefabs/NetworkPlayer");
    EXPECT_EQ(settings.playerAsset.assetId, "NetworkPlayer");
    // The path is taken from the loaded settings, so this follows the reference the manager itself
    // holds and fails if it points to nothing loadable.
    const auto* player = Engine::Resources::Load<Engine::GameObject>(settings.playerAsset.path);
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<NetworkPlayer>(), nullptr);
    ASSERT_NE(player->GetComponent<NetworkInput>(), nullptr);
    EXPECT_TRUE(player->GetComponent<NetworkInput>()->enableSteeringAssist);
    EXPECT_TRUE(settings.spawnable.empty());

    // The fixture's own manager goes first, so the instance check below can only be met by the
    // copy made from the template. Storing that copy in the field also lets TearDown stop the host
    // started here.
    Engine::Object::DestroyImmediate(manager->gameObject());
    manager = Engine::Instantiate(prefab)->GetComponent<MirrorManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(MirrorManager::Inst(), manager);
    ASSERT_TRUE(manager->StartHost(0));
    EXPECT_EQ(NetworkPeer::Value, Peer::Host);
    EXPECT_TRUE(ServerInputManager::IsInitialized());
}

} // namespace
} // namespace Vorn::Networking
