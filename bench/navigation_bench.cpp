// Nav path queries across a 100 m arena with 20 carving obstacles: microseconds per query; and the cost
// of switching one of those obstacles.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"

#include <benchmark/benchmark.h>

namespace {

using Engine::Vector3;

void BuildArena() {
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    // Four rows of five pillars, staggered so that no straight line crosses the arena.
    for (int i = 0; i < 20; ++i) {
        const int row = i / 5;
        const int column = i % 5;
        Engine::GameObject* pillar = Engine::GameObject::Create("Pillar");
        pillar->transform()->SetPosition(
            {-40.0f + 20.0f * static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 10.0f), 1.0f,
             -30.0f + 20.0f * static_cast<float>(row)});
        auto* obstacle = pillar->AddComponent<Engine::NavMeshObstacle>();
        obstacle->radius = 3.0f;
        obstacle->height = 2.0f;
        obstacle->carving = true;
    }
    Engine::NavMesh::Build();
    Engine::NavMesh::UpdateNow();
}

void BM_PathAcrossArena(benchmark::State& state) {
    Engine::Testing::PhysicsScope scope;
    BuildArena();
    Engine::NavMeshPath path;
    const Vector3 from{-48, 0, -48};
    const Vector3 to{48, 0, 48};
    for (auto _ : state) {
        Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    if (path.status != Engine::NavMeshPathStatus::PathComplete) {
        state.SkipWithError("no complete path across the arena");
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_PathAcrossArena)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition(benchmark::State& state) {
    Engine::Testing::PhysicsScope scope;
    BuildArena();
    Engine::NavMeshHit hit;
    for (auto _ : state) {
        Engine::NavMesh::SamplePosition({10, 1, 10}, hit, 1.5f, Engine::NavMesh::AllAreas);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_SamplePosition)->Unit(benchmark::kMicrosecond);

// Switching a carving obstacle rebuilds the mesh tiles it touches.
void BM_CarvingObstacleToggle(benchmark::State& state) {
    Engine::Testing::PhysicsScope scope;
    BuildArena();
    auto* obstacle = Engine::FindObjectOfType<Engine::NavMeshObstacle>();
    for (auto _ : state) {
        obstacle->SetEnabled(!obstacle->enabled());
        Engine::NavMesh::UpdateNow();
    }
}
BENCHMARK(BM_CarvingObstacleToggle)->Unit(benchmark::kMillisecond);

} // namespace
