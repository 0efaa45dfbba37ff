// Yoyos in a networked match: the authority runs them and replicates the body's pose; a pure client
// leaves them idle.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "match/arena/YoyoRigidbody.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkTransform.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

class YoyoNetworkTest : public Testing::MatchWorld {
protected:
    /// A networked yoyo platform as a scene places it.
    YoyoRigidbody* Platform() {
        Engine::GameObject* object = Engine::GameObject::Create("yoyo platform");
        object->SetActive(false);
        object->AddComponent<Netcode::NetworkIdentity>();
        pose = object->AddComponent<Networking::NetworkTransform>();
        object->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        object->AddComponent<Engine::SphereCollider>();
        auto* yoyo = object->AddComponent<YoyoRigidbody>();
        object->SetActive(true);
        return yoyo;
    }
    Networking::NetworkTransform* pose = nullptr;
};

TEST_F(YoyoNetworkTest, TheAuthorityRunsItAndReplicatesTheBodysPose) {
    Listen();
    YoyoRigidbody* yoyo = Platform();
    ASSERT_EQ(pose->targets.size(), 1u);
    EXPECT_EQ(pose->targets[0].target.Get(), yoyo->transform());
    EXPECT_EQ(pose->Processors.size(), 1u);
    Step();
    EXPECT_EQ(yoyo->State(), YoYoState::Delay);
}

TEST_F(YoyoNetworkTest, APureClientLeavesItIdle) {
    // A client still connecting to a port nobody listens on is a client without a server in this process.
    Listen();
    const std::uint16_t port = server.Port();
    server.Shutdown();
    ASSERT_TRUE(a.Connect("127.0.0.1", port));
    ASSERT_TRUE(Netcode::NetworkClient::active());
    ASSERT_FALSE(Netcode::NetworkServer::active());

    YoyoRigidbody* yoyo = Platform();
    Step();
    yoyo->Play();
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(yoyo->State(), YoYoState::Disabled);
    EXPECT_EQ(yoyo->NormalizedTime(), 0.0f);
}

} // namespace
} // namespace Vorn::Gameplay
