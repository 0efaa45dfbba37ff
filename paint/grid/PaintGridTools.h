#pragma once
// Questions over every live paint grid at once. Main thread.

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Vorn::Gameplay::Painting {

class PaintGrid;

class PaintGridTools {
public:
    PaintGridTools() = delete;

    /// The grid point nearest `worldPosition` over all live grids (the first grid wins a tie); false, with
    /// no grid and index -1, when no grid has a point.
    static bool TryFindNearestPoint(const Engine::Vector3& worldPosition, PaintGrid*& nearestGrid,
                                    std::int32_t& nearestNodeIdx);
};

} // namespace Vorn::Gameplay::Painting
