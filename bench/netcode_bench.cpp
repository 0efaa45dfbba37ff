// Field replication: the server's cost of one frame of deltas (100 objects, 4 changed fields each, 8
// clients over loopback) and a client's decode of those deltas.

#include "LoopbackClients.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/ObjectState.h"
#include "netcode/SpawnRegistry.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class Mover : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Bench.Mover")
public:
    std::uint8_t energy = 0;
    std::uint16_t health = 0;
    float speed = 0.0f;
    std::uint32_t target = 0;

    void Change(std::uint32_t step) {
        SetSyncVar<Mover>(energy, static_cast<std::uint8_t>(step), 1);
        SetSyncVar<Mover>(health, static_cast<std::uint16_t>(step * 3), 2);
        SetSyncVar<Mover>(speed, static_cast<float>(step) * 0.5f, 4);
        SetSyncVar<Mover>(target, step * 7, 8);
    }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields() {
        static const auto table = Netcode::SyncClass()
                                      .Field(&Mover::energy, 1)
                                      .Field(&Mover::health, 2)
                                      .Field(&Mover::speed, 4)
                                      .Packed(&Mover::target, 8);
        return table;
    }
};

constexpr int ObjectCount = 100;
constexpr int ClientCount = 8;

struct World {
    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    std::vector<std::unique_ptr<Netcode::NetworkClient>> clients;
    std::vector<Mover*> movers;

    World() {
        auto* prefab = Engine::GameObject::CreateTemplate("Mover");
        prefab->AddComponent<Netcode::NetworkIdentity>();
        prefab->AddComponent<Mover>();
        Netcode::SpawnRegistry::Register("mover", prefab);
        server.Settings().serverTickRate = 0; // every update sends what changed
        BenchLoopback::Connect(server, clients, ClientCount);
        for (int i = 0; i < ObjectCount; ++i) {
            auto* object = Engine::Instantiate(prefab);
            server.Spawn(object);
            movers.push_back(object->GetComponent<Mover>());
        }
        BenchLoopback::StepUntil([&] { return clients.back()->Spawned().size() == ObjectCount; });
    }
    ~World() { Netcode::SpawnRegistry::Clear(); }
};

void BM_ServerDeltaFrame(benchmark::State& state) {
    World world;
    std::uint32_t step = 1;
    for (auto _ : state) {
        for (Mover* mover : world.movers) {
            mover->Change(step);
        }
        ++step;
        world.server.Update();
        // Let the clients drain their sockets outside the measured part.
        state.PauseTiming();
        for (auto& client : world.clients) {
            client->Receive();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
}
BENCHMARK(BM_ServerDeltaFrame)->Unit(benchmark::kMicrosecond);

void BM_ClientDecodeFrame(benchmark::State& state) {
    World world;
    std::vector<std::vector<std::uint8_t>> deltas;
    for (Mover* mover : world.movers) {
        mover->Change(42);
        Netcode::NetworkWriter writer;
        Netcode::ObjectState::WriteDelta(*mover->netIdentity(), writer, 1.0e9);
        deltas.push_back(writer.ToArray());
    }
    std::vector<Netcode::NetworkIdentity*> copies;
    for (Mover* mover : world.movers) {
        copies.push_back(world.clients.front()->FindSpawned(mover->netId()));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            benchmark::DoNotOptimize(Netcode::ObjectState::Read(*copies[i], deltas[i], false));
        }
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
}
BENCHMARK(BM_ClientDecodeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
