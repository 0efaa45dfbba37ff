// Field replication: the server's cost of one frame of deltas (100 objects, 4 changed fields each, 8
// clients over loopback), the same frame sent on plain ENet (the floor the layer is judged against; run
// both in one invocation, the machine's speed varies between runs), and a client's decode of those deltas.

#include "LoopbackClients.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/ObjectState.h"
#include "netcode/SpawnRegistry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <enet/enet.h>
#include <memory>
#include <thread>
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

/// Each mover's delta after a change to `step`.
std::vector<std::vector<std::uint8_t>> Deltas(World& world, std::uint32_t step) {
    std::vector<std::vector<std::uint8_t>> deltas;
    for (Mover* mover : world.movers) {
        mover->Change(step);
        Netcode::NetworkWriter writer;
        Netcode::ObjectState::WriteDelta(*mover->netIdentity(), writer, 1.0e9);
        deltas.push_back(writer.ToArray());
    }
    return deltas;
}

/// The frames the layer's server sends for one step of the movers: one message per object.
std::vector<std::vector<std::uint8_t>> LayerFrames() {
    World world;
    const auto deltas = Deltas(world, 1000);
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t i = 0; i < deltas.size(); ++i) {
        Netcode::EntityStateMessage message;
        message.netId = world.movers[i]->netId();
        message.payload = deltas[i];
        Netcode::NetworkWriter frame;
        Netcode::PackMessage(message, frame);
        frames.push_back(frame.ToArray());
    }
    return frames;
}

/// A plain ENet server and clients over loopback, connected, with nothing of the layer in between.
struct PlainEnet {
    ENetHost* server = nullptr;
    std::vector<ENetHost*> clients;
    std::vector<ENetPeer*> peers;

    PlainEnet() {
        enet_initialize();
        ENetAddress address{};
        address.host = ENET_HOST_ANY;
        server = enet_host_create(&address, ClientCount, 2, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(server->socket, &bound);
        ENetAddress target{};
        enet_address_set_host(&target, "127.0.0.1");
        target.port = bound.port;
        for (int i = 0; i < ClientCount; ++i) {
            clients.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
            enet_host_connect(clients.back(), &target, 2, 0);
        }
        for (int i = 0; i < 5000 && peers.size() < ClientCount; ++i) {
            Drain(server);
            DrainClients();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    ~PlainEnet() {
        for (ENetHost* client : clients) {
            enet_host_destroy(client);
        }
        enet_host_destroy(server);
        enet_deinitialize();
    }

    void Drain(ENetHost* host) {
        ENetEvent event{};
        while (enet_host_service(host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT && host == server) {
                peers.push_back(event.peer);
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
    }
    void DrainClients() {
        for (ENetHost* client : clients) {
            Drain(client);
        }
    }
};

void BM_PlainEnetDeltaFrame(benchmark::State& state) {
    const bool shared = state.range(0) != 0;
    const auto frames = LayerFrames();
    PlainEnet enet;
    if (enet.peers.size() != ClientCount) {
        state.SkipWithError("plain ENet clients did not connect");
        return;
    }
    const enet_uint32 datagramsBefore = enet.server->totalSentPackets;
    for (auto _ : state) {
        // What a server on plain ENet does each frame: take in the clients' acknowledgements, queue each
        // object's reliable packet for every client (a copy each, or one packet shared), send.
        enet.Drain(enet.server);
        for (const auto& frame : frames) {
            ENetPacket* packet = nullptr;
            for (ENetPeer* peer : enet.peers) {
                if (packet == nullptr || !shared) {
                    packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
                }
                enet_peer_send(peer, 0, packet);
            }
        }
        enet_host_flush(enet.server);
        state.PauseTiming();
        enet.DrainClients();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
    state.counters["datagrams"] =
        benchmark::Counter(static_cast<double>(enet.server->totalSentPackets - datagramsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainEnetDeltaFrame)->ArgName("shared")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ClientDecodeFrame(benchmark::State& state) {
    World world;
    const auto deltas = Deltas(world, 42);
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
