// A chicken spawned over loopback: the authority's copy drives itself, a client's copy only pops in.
#include "ChickenWorld.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkConnection.h"

#include <algorithm>

namespace Vorn::Character {
namespace {

using Engine::Vector3;

// One process holds both ends: the world's server owns the chicken, and this client receives its
// copy over a real local connection.
class ChickenLoopbackTest : public Testing::ChickenWorld {
protected:
    void SetUp() override {
        ChickenWorld::SetUp();
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        // Connecting takes frames. The test may spawn only once the client is connected and the
        // server's one connection is ready.
        ASSERT_TRUE(FrameUntil([&] {
            auto connections = server.Connections();
            return client.isConnected() && connections.size() == 1 && connections[0]->isReady();
        }));
    }
    void TearDown() override {
        // The client leaves before the base class tears down the world it is connected to.
        Engine::Debug::Guarded([&] { client.Disconnect(); });
        ChickenWorld::TearDown();
    }

    Netcode::NetworkClient client;
};

TEST_F(ChickenLoopbackTest, OnlyTheAuthorityDrivesAChickenAndAClientCopyPopsIn) {
    Engine::GameObject* chickenTemplate = Engine::GameObject::CreateTemplate("chicken");
    chickenTemplate->AddComponent<Netcode::NetworkIdentity>();
    BuildChicken(chickenTemplate, {0.0f, 0.0f, 0.0f}, true, true);
    ASSERT_TRUE(Netcode::SpawnRegistry::Register("chicken", chickenTemplate));

    Engine::GameObject* object = Engine::Instantiate(chickenTemplate);
    server.Spawn(object);
    auto* authority = object->GetComponent<ChickenController>();
    ChickenController* shown = nullptr;
    // The client's copy is another object, so it is looked up by the authority's netId, frame by
    // frame until it has arrived.
    ASSERT_TRUE(FrameUntil([&] {
        Netcode::NetworkIdentity* copy =
            client.FindSpawned(object->GetComponent<Netcode::NetworkIdentity>()->netId());
        shown = copy != nullptr ? copy->GetComponent<ChickenController>() : nullptr;
        return shown != nullptr;
    }));
    Frame();

    EXPECT_NE(authority->agent, nullptr);
    EXPECT_EQ(authority->bonesRoot->localScale(), Vector3::one);
    EXPECT_EQ(shown->agent, nullptr);
    EXPECT_LT(shown->bonesRoot->localScale().x, 0.5f);
    // Back ease-out: past full size before it settles at 1 after 0.5 s.
    float largest = 0.0f;
    // The overshoot is brief, so the largest scale over the frames is kept; the last value alone
    // would look the same without it.
    for (int i = 0; i < 30; ++i) {
        Frame();
        largest = std::max(largest, shown->bonesRoot->localScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(shown->bonesRoot->localScale(), Vector3::one);
}

} // namespace
} // namespace Vorn::Character
