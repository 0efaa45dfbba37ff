#pragma once
// What the authority of the late-join test and the client in a process of its own both hold: two paint
// grids on fixed lattices, the spawnable object a joining player is given, the paint colours by team, and
// the repaint that reports each stamp as a line, so the two processes' stamps can be compared as text.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "hero/TeamGraphics.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkPlayer.h"
#include "paint/grid/GridToPaint.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Testing {

inline constexpr const char* JoinerAsset = "late joiner";
inline constexpr const char* LateJoinScene = "LateJoin";

/// Adds the match's scene to the build, empty: what it holds is made in code on each machine once loaded.
inline void AddLateJoinScene() {
    Engine::SceneManager::ClearBuild();
    Engine::SceneManager::AddToBuild(LateJoinScene, [](Engine::Scene) {});
}

/// Registers, on either machine, the player object the authority spawns on a joiner's connection.
inline Engine::GameObject* AddJoinerTemplate() {
    Engine::GameObject* joiner = Engine::GameObject::CreateTemplate(JoinerAsset);
    joiner->AddComponent<Netcode::NetworkIdentity>();
    joiner->AddComponent<Networking::NetworkPlayer>();
    Netcode::SpawnRegistry::Register(JoinerAsset, joiner);
    return joiner;
}

/// A grid of `points` facing up at spacing 0.25 m, loaded as its resource would be.
inline Painting::PaintGrid* LatticeGrid(std::uint32_t id, std::vector<Engine::Vector3> points) {
    Painting::PaintGrid* grid = nullptr;
    {
        // Created without a resource to load, which the grid reports.
        const Engine::Testing::LogCapture quiet;
        grid = Engine::GameObject::Create("grid " + std::to_string(id))->AddComponent<Painting::PaintGrid>();
    }
    grid->gridId = id;
    Painting::PaintGridData data;
    data.spacing = 0.25f;
    data.normals.assign(points.size(), Engine::Vector3(0, 1, 0));
    data.points = std::move(points);
    data.minPos = data.points.front();
    data.maxPos = data.points.front();
    for (const Engine::Vector3& p : data.points) {
        data.minPos = {std::min(data.minPos.x, p.x), std::min(data.minPos.y, p.y),
                       std::min(data.minPos.z, p.z)};
        data.maxPos = {std::max(data.maxPos.x, p.x), std::max(data.maxPos.y, p.y),
                       std::max(data.maxPos.z, p.z)};
    }
    auto loaded = Painting::PaintGrid::Load(Painting::PaintGridDataCodec::EncodeRecord(data));
    if (loaded.IsOk()) {
        grid->OnLoaded(std::move(loaded).Value());
    }
    return grid;
}

/// Grid 1, a floor of 48 x 48 points, and grid 2, a wall of 20 x 24 points beside it: the floor's messages
/// are over 2048 points and travel deflated, the wall's plain.
inline std::vector<Painting::PaintGrid*> LateJoinGrids() {
    std::vector<Engine::Vector3> floor;
    for (int x = 0; x < 48; ++x) {
        for (int z = 0; z < 48; ++z) {
            floor.emplace_back(0.25f * static_cast<float>(x), 0.0f, 0.25f * static_cast<float>(z));
        }
    }
    std::vector<Engine::Vector3> wall;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 24; ++y) {
            wall.emplace_back(0.25f * static_cast<float>(x), 0.25f * static_cast<float>(y), 12.0f);
        }
    }
    return {LatticeGrid(1, std::move(floor)), LatticeGrid(2, std::move(wall))};
}

/// The paint colour of a team index: red at a tenth per index, so a stamp's colour names its team.
inline void InstallTeamColours() {
    Character::TeamGraphics::Inst().lookup = [](const Character::TeamGraphics::ColorReference& reference,
                                                int team) {
        return reference.color == "paint" ? Engine::Color(static_cast<float>(team) / 10.0f, 0, 0, 1)
                                          : Engine::Color(1, 1, 1, 1);
    };
}

/// A repaint that keeps one line per stamp: the grid, the team index its colour names, the cell's lower
/// corner in centimetres and how many points it took.
class StampLines : public Painting::GridToPaint {
    ENGINE_TYPE("Tests.LateJoinStampLines")
public:
    std::vector<std::string> stamps;

protected:
    void Paint(const PaintCell& cell, const Engine::Color& color) override {
        const auto cm = [](float metres) { return std::to_string(std::lround(metres * 100.0f)); };
        stamps.push_back("stamp grid=" + std::to_string(cell.grid != nullptr ? cell.grid->gridId : 0) +
                         " team=" + std::to_string(std::lround(color.r * 10.0f)) +
                         " cell=" + cm(cell.bboxMin.x) + "," + cm(cell.bboxMin.y) + "," + cm(cell.bboxMin.z) +
                         " points=" + std::to_string(cell.indexes.size()));
    }
};

/// A grid's state as the client reports it: its points' teams, as digits, and the totals of every team.
inline std::string GridLine(const Painting::PaintGrid& grid) {
    std::string values;
    values.reserve(grid.teamValues.size());
    for (const std::uint8_t team : grid.teamValues) {
        values += static_cast<char>(team < 10 ? '0' + team : 'a' + (team - 10));
    }
    std::string totals;
    for (const std::int32_t total : grid.TeamTotalScores) {
        totals += (totals.empty() ? "" : ",") + std::to_string(total);
    }
    return "grid id=" + std::to_string(grid.gridId) + " values=" + values + " totals=" + totals;
}

} // namespace Vorn::Gameplay::Testing
