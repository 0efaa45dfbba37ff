#pragma once
// A server and two clients over loopback in one engine, with spawnable test templates registered.

#include "NetTestSupport.h"
#include "TestObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/RemoteCalls.h"
#include "netcode/SpawnRegistry.h"

#include <gtest/gtest.h>

namespace Netcode::Testing {

class NetWorld : public ::testing::Test {
protected:
    void SetUp() override {
        SpawnRegistry::Clear();
        thingTemplate = Engine::GameObject::CreateTemplate("Thing");
        thingTemplate->AddComponent<NetworkIdentity>();
        thingTemplate->AddComponent<SyncedDerived>();
        ASSERT_TRUE(SpawnRegistry::Register("thing", thingTemplate));
        recordTemplate = Engine::GameObject::CreateTemplate("Record");
        recordTemplate->AddComponent<NetworkIdentity>();
        recordTemplate->AddComponent<Record>();
        ASSERT_TRUE(SpawnRegistry::Register("record", recordTemplate));
        server.SetPlayerTemplate(recordTemplate);
        ASSERT_TRUE(server.Listen(0));
        for (auto* client : {&a, &b}) {
            ASSERT_TRUE(client->Connect("127.0.0.1", server.Port()));
        }
        ASSERT_TRUE(StepUntil([&] { return ReadyCount() == 2; }));
    }

    void TearDown() override {
        a.Disconnect();
        b.Disconnect();
        server.Shutdown();
        SpawnRegistry::Clear();
        RemoteCalls::Clear();
    }

    int ReadyCount() const {
        int ready = 0;
        for (auto* connection : server.Connections()) {
            ready += connection->isReady() ? 1 : 0;
        }
        return ready;
    }

    /// The connection id of a client on the server (the one whose player it owns, or by order).
    NetworkConnectionToClient* ConnectionOf(NetworkClient& client) {
        auto connections = server.Connections();
        return connections.at(&client == &a ? 0 : 1);
    }

    template <class T>
    T* CopyOn(NetworkClient& client, std::uint32_t netId) {
        NetworkIdentity* identity = client.FindSpawned(netId);
        return identity != nullptr ? identity->template GetComponent<T>() : nullptr;
    }

    Engine::Testing::EngineScope engine;
    Engine::GameObject* thingTemplate = nullptr;
    Engine::GameObject* recordTemplate = nullptr;
    NetworkServer server;
    NetworkClient a;
    NetworkClient b;
};

} // namespace Netcode::Testing
