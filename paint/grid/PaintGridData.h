#pragma once
// One paint grid's fixed content as its resource holds it: the sample points over a paintable surface
// with their normals, the spacing between neighbours (a point stands for spacing² of surface), the box
// around the points and the tagged point sets. A point's index is its identity everywhere.

#include "engine/math/Vector3.h"
#include "paint/grid/PaintTag.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Vorn::Gameplay::Painting {

struct PaintGridData {
    float spacing = 0.5f;
    std::vector<Engine::Vector3> points;
    /// One per point, grid space, not necessarily of unit length.
    std::vector<Engine::Vector3> normals;
    Engine::Vector3 minPos;
    Engine::Vector3 maxPos;
    std::map<PaintTag, std::set<std::int32_t>> tags{{PaintTag::NoSwim, {}}, {PaintTag::NoJump, {}}};

    bool operator==(const PaintGridData&) const = default;
};

} // namespace Vorn::Gameplay::Painting
