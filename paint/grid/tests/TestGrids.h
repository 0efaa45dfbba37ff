#pragma once
// Paint grids for tests: installed from points in memory, without a resource file.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/math/Vector3.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// A grid of `points` with `normals` (up by default) and spacing 0.5, loaded as a resource would be.
inline Painting::PaintGrid* GridOf(std::uint32_t id, std::vector<Engine::Vector3> points,
                                   std::vector<Engine::Vector3> normals = {}) {
    Painting::PaintGrid* grid = nullptr;
    {
        // Created without a resource to load, which the grid reports.
        const Engine::Testing::LogCapture quiet;
        grid = Engine::GameObject::Create("grid " + std::to_string(id))->AddComponent<Painting::PaintGrid>();
    }
    grid->gridId = id;
    Painting::PaintGridData data;
    data.normals = normals.empty() ? std::vector<Engine::Vector3>(points.size(), Engine::Vector3(0, 1, 0))
                                   : std::move(normals);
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
    EXPECT_TRUE(loaded.IsOk());
    grid->OnLoaded(std::move(loaded).Value());
    return grid;
}

} // namespace Vorn::Gameplay::Testing
