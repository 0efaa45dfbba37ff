// The paint grids' hot paths on the paint arena's baked grids (assets/Resources/Levels/PaintPark, read from
// the repository root) and on a larger lattice laid as a big arena's grid would be (0.5 m spacing over an
// 80 m square floor and four 4 m walls): one PaintRadius of a shot (radius 0.65) at seeded points, against
// the goal of 10 µs; and what a late joiner is sent for the grids painted by two teams in blobs, in stripes
// and in speckle (bytes of both teams' messages for every grid and the time to build them), against the goal
// of 16 KB for blobs (2 s of the 8 KB/s budget) and never above an eighth of the points per team and grid
// plus headers.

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

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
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

enum Source { Baked = 0, BigLattice = 1 };

/// The grids' encoded resources: the baked arena's files, or the lattice.
std::vector<std::vector<std::uint8_t>> Resources(Source source) {
    std::vector<std::vector<std::uint8_t>> resources;
    if (source == BigLattice) {
        resources.push_back(PaintGridDataCodec::EncodeRecord(Lattice()));
        return resources;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("assets/Resources/Levels/PaintPark")) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        resources.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return resources;
}

struct Arena {
    explicit Arena(Source source) {
        Engine::Debug::SetConsoleOutput(false);
        for (const auto& resource : Resources(source)) {
            PaintGrid* grid = nullptr;
            {
                const Engine::Testing::LogCapture
                    quiet; // no resource of its own: the grid is filled in place
                grid = Engine::GameObject::Create("grid")->AddComponent<PaintGrid>();
            }
            auto loaded = PaintGrid::Load(resource);
            grid->OnLoaded(std::move(loaded).Value());
            grids.push_back(grid);
        }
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
    /// A point on some grid's floor, drawn evenly over the grids' boxes.
    Vector3 RandomHit(std::mt19937& random) const {
        const PaintGrid& grid = *grids[random() % grids.size()];
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const Vector3& lo = grid.Data.minPos;
        const Vector3& hi = grid.Data.maxPos;
        return {lo.x + (hi.x - lo.x) * unit(random), lo.y, lo.z + (hi.z - lo.z) * unit(random)};
    }

    Engine::Testing::EngineScope engine;
    std::vector<PaintGrid*> grids;
    PaintGridManager* manager = nullptr;
    std::vector<PlayerData*> painters;
};

void BM_PaintRadius(benchmark::State& state) {
    Arena arena(static_cast<Source>(state.range(0)));
    std::mt19937 random(5);
    std::vector<Vector3> hits(4096);
    for (Vector3& hit : hits) {
        hit = arena.RandomHit(random);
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
BENCHMARK(BM_PaintRadius)->ArgName("big_lattice")->Arg(Baked)->Arg(BigLattice)->Unit(benchmark::kMicrosecond);

enum Pattern { Blobs = 0, Stripes = 1, Speckle = 2 };

void Paint(const Arena& arena, PaintGrid& grid, Pattern pattern) {
    std::mt19937 random(11);
    std::vector<std::pair<Vector3, std::uint8_t>> blobs;
    // Blobs of 6 m radius, about one per 100 m² of the grids' boxes.
    float area = 0.0f;
    for (const PaintGrid* each : arena.grids) {
        area += (each->Data.maxPos.x - each->Data.minPos.x) * (each->Data.maxPos.z - each->Data.minPos.z);
    }
    const int count = std::max(2, static_cast<int>(area / 100.0f));
    for (int b = 0; b < count; ++b) {
        blobs.emplace_back(arena.RandomHit(random), static_cast<std::uint8_t>(b % 2 + 1));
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
                const Vector3 flat{p.x - centre.x, 0.0f, p.z - centre.z};
                if (flat.SqrMagnitude() < 36.0f) {
                    team = blobTeam;
                }
            }
        }
        grid.SetTeamValue(static_cast<std::int32_t>(i), team);
    }
}

void BM_LateJoinerPaint(benchmark::State& state) {
    Arena arena(static_cast<Source>(state.range(0)));
    const auto pattern = static_cast<Pattern>(state.range(1));
    for (PaintGrid* grid : arena.grids) {
        Paint(arena, *grid, pattern);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (PaintGrid* grid : arena.grids) {
            for (const std::uint8_t team : {1, 2}) {
                Netcode::NetworkWriter writer;
                Netcode::PackMessage(grid->Serialize(team), writer);
                bytes += writer.ToArray().size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    std::size_t points = 0;
    std::size_t ceiling = 0;
    for (const PaintGrid* grid : arena.grids) {
        points += grid->Data.points.size();
        ceiling += 2 * ((grid->Data.points.size() - 1) / 8 + 1) + 2 * 16;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["ceiling_bytes"] = static_cast<double>(ceiling);
    state.counters["points"] = static_cast<double>(points);
    state.counters["goal_blob_bytes"] = 16.0 * 1024.0;
}
BENCHMARK(BM_LateJoinerPaint)
    ->ArgNames({"big_lattice", "pattern"})
    ->ArgsProduct({{Baked, BigLattice}, {Blobs, Stripes, Speckle}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
