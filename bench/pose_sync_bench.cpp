// Pose replication: the authority's encode and send of one frame of poses (8 objects of 14 moving
// targets, position and rotation at 2 bytes an axis) to 8 clients over loopback, and a client's decode of
// that frame. Reports µs per frame and the bytes each client gets per second at 30 sends a second,
// against a budget of 8 KB/s per client.

#include "LoopbackClients.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkTransform.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using Vorn::Networking::CompressionMethod;
using Vorn::Networking::NetworkTransform;

constexpr int ObjectCount = 8;
constexpr int TargetCount = 14;
constexpr int ClientCount = 8;
constexpr double SendsPerSecond = 30.0;
constexpr double BudgetPerClient = 8.0 * 1024.0;

/// The replicator with its send step callable from the benchmark.
class BenchTransform : public NetworkTransform {
public:
    bool Encode() { return WriteMessage(false); }
    void SendEncoded() { SendToListeners(false); }
    std::span<const std::uint8_t> Encoded() const { return Writer.ToSpan(); }
};

struct World {
    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    std::vector<std::unique_ptr<Netcode::NetworkClient>> clients;
    std::vector<BenchTransform*> poses;

    World() {
        auto* prefab = Engine::GameObject::CreateTemplate("Hero");
        prefab->AddComponent<Netcode::NetworkIdentity>();
        auto* pose = prefab->AddComponent<BenchTransform>();
        pose->m_SendMethod = Vorn::Networking::CallbackMethod::Manual;
        for (int i = 0; i < TargetCount; ++i) {
            auto* bone = Engine::GameObject::CreateTemplate("bone", prefab->transform());
            Vorn::Networking::TransformSyncSettings settings(bone->transform(),
                                                             Vorn::Networking::TransformSpace::Global,
                                                             Vorn::Networking::TransformSpace::Global);
            settings.posXCompress.emplace(CompressionMethod::ToShort, -100.0f, 100.0f);
            settings.posYCompress.emplace(CompressionMethod::ToShort, -100.0f, 100.0f);
            settings.posZCompress.emplace(CompressionMethod::ToShort, -100.0f, 100.0f);
            settings.rotXCompress.emplace(CompressionMethod::ToShort, 0.0f, 360.0f);
            settings.rotYCompress.emplace(CompressionMethod::ToShort, 0.0f, 360.0f);
            settings.rotZCompress.emplace(CompressionMethod::ToShort, 0.0f, 360.0f);
            pose->targets.push_back(settings);
        }
        Netcode::SpawnRegistry::Register("hero", prefab);
        NetworkTransform::RegisterHandlers(&server);
        BenchLoopback::Connect(server, clients, ClientCount, [](Netcode::NetworkClient& client) {
            NetworkTransform::RegisterHandlers(&client);
        });
        for (int i = 0; i < ObjectCount; ++i) {
            auto* object = Engine::Instantiate(prefab);
            server.Spawn(object);
            poses.push_back(object->GetComponent<BenchTransform>());
        }
        BenchLoopback::StepUntil([&] { return clients.back()->Spawned().size() == ObjectCount; });
        Engine::Application::Step(1.0f / 60.0f); // listeners picked up
    }
    ~World() { Netcode::SpawnRegistry::Clear(); }

    /// Every target moves and turns a little, on every axis.
    void Move(int step) {
        const float s = static_cast<float>(step % 1000) * 0.05f;
        for (BenchTransform* pose : poses) {
            for (auto& target : pose->targets) {
                target.target->SetPositionAndRotation({s, s * 0.5f, -s},
                                                      Engine::Quaternion::Euler(s, 2.0f * s, 3.0f * s));
            }
        }
    }
};

void BM_AuthorityPoseFrame(benchmark::State& state) {
    World world;
    int step = 1;
    std::size_t bytesPerClient = 0; // over every frame
    for (auto _ : state) {
        world.Move(step++);
        for (BenchTransform* pose : world.poses) {
            if (pose->Encode()) {
                pose->SendEncoded();
                bytesPerClient += pose->Encoded().size();
            }
        }
        world.server.Update();
        state.PauseTiming();
        for (auto& client : world.clients) {
            client->Receive();
        }
        state.ResumeTiming();
    }
    const double perFrame = static_cast<double>(bytesPerClient) /
                            static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    const double perSecond = perFrame * SendsPerSecond;
    state.counters["bytes_per_s_per_client"] = perSecond;
    state.counters["budget_share"] = perSecond / BudgetPerClient;
}
BENCHMARK(BM_AuthorityPoseFrame)->Unit(benchmark::kMicrosecond);

void BM_ClientPoseDecodeFrame(benchmark::State& state) {
    World world;
    world.Move(7);
    std::vector<std::vector<std::uint8_t>> bodies;
    for (BenchTransform* pose : world.poses) {
        pose->Encode();
        const auto frame = pose->Encoded();
        bodies.emplace_back(frame.begin() + 7, frame.end()); // past the id, object id, event and tick
    }
    std::vector<NetworkTransform*> copies;
    for (BenchTransform* pose : world.poses) {
        copies.push_back(world.clients.front()->FindSpawned(pose->Id())->GetComponent<NetworkTransform>());
    }
    Netcode::NetworkConnection* connection = world.clients.front()->connection();
    for (auto _ : state) {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            Netcode::NetworkReader reader(bodies[i]);
            copies[i]->Deserialize(reader, *connection);
            benchmark::DoNotOptimize(reader.Position());
        }
    }
}
BENCHMARK(BM_ClientPoseDecodeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
