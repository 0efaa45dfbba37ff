// The paint grids' hot paths on a lattice laid as an arena's grid would be (0.5 m spacing over an 80 m
// square floor and four 4 m walls): one PaintRadius of a shot (radius 0.65) at seeded points, against the
// goal of 10 µs; and what a late joiner is sent for the grid painted by two teams in blobs, in stripes
// and in speckle (bytes of both teams' messages and the time to build them), against the goal of 16 KB
// for blobs (2 s of the 8 KB/s budget) and never above an eighth of the points per team plus headers.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessage.h"
#include "netcode/NetworkWriter.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/grid/PaintGridManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vector3;
using Vorn::Gameplay::PlayerData;
using Vorn::Gameplay::Painting::PaintGrid;
using Vorn::Gameplay::Painting::PaintGridData;
using Vorn::Gameplay::Painting::PaintGridDataCodec;
using Vorn::Gameplay::Painting::PaintGridManager;

constexpr float Spacing = 0.5f;
constexpr float Floor = 80.0f;
constexpr float WallHeight = 4.0f;

PaintGridData Lattice() {
    PaintGridData data;
    data.spacing = Spacing;
    const int side = static_cast<int>(Floor / Spacing);
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) {
            data.points.emplace_back(x * Spacing - Floor / 2, 0.0f, z * Spacing - Floor / 2);
            data.normals.emplace_back(0.0f, 1.0f, 0.0f);
        }
    }
    for (int wall = 0; wall < 4; ++wall) { // the four walls around the floor, facing in
        for (int along = 0; along < side; ++along) {
            for (int up = 1; up <= static_cast<int>(WallHeight / Spacing); ++up) {
                const float a = along * Spacing - Floor / 2;
                const float y = up * Spacing;
                const float edge = Floor / 2;
                const Vector3 points[] = {{a, y, -edge}, {a, y, edge}, {-edge, y, a}, {edge, y, a}};
                const Vector3 normals[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
                data.points.push_back(points[wall]);
                data.normals.push_back(normals[wall]);
            }
        }
    }
    data.minPos = {-Floor / 2, 0.0f, -Floor / 2};
    data.maxPos = {Floor / 2, WallHeight, Floor / 2};
    return data;
}

struct Arena {
    Arena() {
        Engine::Debug::SetConsoleOutput(false);
        {
            const Engine::Testing::LogCapture quiet; // no resource: the grid is filled in place
            grid = Engine::GameObject::Create("grid")->AddComponent<PaintGrid>();
        }
        auto loaded = PaintGrid::Load(PaintGridDataCodec::EncodeRecord(Lattice()));
        grid->OnLoaded(std::move(loaded).Value());
        manager = Engine::GameObject::Create("manager")->AddComponent<PaintGridManager>();
        for (std::uint8_t team : {1, 2}) {
            Engine::GameObject* object = Engine::GameObject::Create("painter");
            object->AddComponent<Netcode::NetworkIdentity>();
            object->AddComponent<Vorn::Gameplay::PlayerBackendData>();
            PlayerData* record = object->AddComponent<PlayerData>();
            record->SetTeamID(team);
            record->SetControllerID(team);
            painters.push_back(record);
        }
    }
    Engine::Testing::EngineScope engine;
    PaintGrid* grid = nullptr;
    PaintGridManager* manager = nullptr;
    std::vector<PlayerData*> painters;
};

void BM_PaintRadius(benchmark::State& state) {
    Arena arena;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-Floor / 2, Floor / 2);
    std::vector<Vector3> hits(4096);
    for (Vector3& hit : hits) {
        hit = {across(random), 0.0f, across(random)};
    }
    std::size_t i = 0;
    float area = 0.0f;
    std::int64_t changed = 0;
    for (auto _ : state) {
        const Vector3& hit = hits[i++ % hits.size()];
        changed += arena.manager->PaintRadius(*arena.painters[i % 2], hit, {0, 1, 0}, 0.65f, 181.0f, area);
        benchmark::DoNotOptimize(area);
    }
    state.counters["points_changed_per_call"] =
        benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
    state.counters["goal_us"] = 10.0;
}
BENCHMARK(BM_PaintRadius)->Unit(benchmark::kMicrosecond);

enum Pattern { Blobs = 0, Stripes = 1, Speckle = 2 };

void Paint(PaintGrid& grid, Pattern pattern) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-Floor / 2, Floor / 2);
    std::vector<std::pair<Vector3, std::uint8_t>> blobs;
    for (int b = 0; b < 60; ++b) {
        blobs.emplace_back(Vector3(across(random), 0.0f, across(random)),
                           static_cast<std::uint8_t>(b % 2 + 1));
    }
    for (std::size_t i = 0; i < grid.Data.points.size(); ++i) {
        const Vector3& p = grid.Data.points[i];
        std::uint8_t team = 0;
        if (pattern == Stripes) {
            team =
                static_cast<std::uint8_t>(static_cast<int>(std::floor((p.x + p.z) / 3.0f)) % 2 == 0 ? 1 : 2);
        } else if (pattern == Speckle) {
            team = static_cast<std::uint8_t>(random() % 3);
        } else {
            for (const auto& [centre, blobTeam] : blobs) {
                if ((p - centre).SqrMagnitude() < 36.0f) {
                    team = blobTeam;
                }
            }
        }
        grid.SetTeamValue(static_cast<std::int32_t>(i), team);
    }
}

void BM_LateJoinerPaint(benchmark::State& state) {
    Arena arena;
    const auto pattern = static_cast<Pattern>(state.range(0));
    Paint(*arena.grid, pattern);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::uint8_t team : {1, 2}) {
            Netcode::NetworkWriter writer;
            Netcode::PackMessage(arena.grid->Serialize(team), writer);
            bytes += writer.ToArray().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    const std::size_t points = arena.grid->Data.points.size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["ceiling_bytes"] = static_cast<double>(2 * ((points - 1) / 8 + 1) + 2 * 16);
    state.counters["points"] = static_cast<double>(points);
    state.counters["goal_blob_bytes"] = 16.0 * 1024.0;
}
BENCHMARK(BM_LateJoinerPaint)->Arg(Blobs)->Arg(Stripes)->Arg(Speckle)->Unit(benchmark::kMicrosecond);

} // namespace
