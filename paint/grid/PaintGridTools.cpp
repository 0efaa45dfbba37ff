/*
 * Finds the paint point closest to a world position: each live grid's tree offers its own nearest
 * point, and the closest of those offers wins.
 */
#include "paint/grid/PaintGridTools.h"

#include "paint/grid/KDQuery.h"
#include "paint/grid/PaintGrid.h"

#include <vector>

namespace Vorn::Gameplay::Painting {

bool PaintGridTools::TryFindNearestPoint(const Engine::Vector3& worldPosition, PaintGrid*& nearestGrid,
                                         std::int32_t& nearestNodeIdx) {
    // Shared by every caller on the main thread: warmed up once, it allocates nothing.
    static KDQuery query(2048);
    static std::vector<std::int32_t> indices = [] {
        std::vector<std::int32_t> list;
        list.reserve(6);
        return list;
    }();
    nearestGrid = nullptr;
    nearestNodeIdx = -1;
    float best = 3.4028235e38f;
    for (PaintGrid* grid : PaintGrid::Spawned) {
        const Engine::Vector3 local = grid->WorldToGridPosition(worldPosition);
        indices.clear();
        query.KNearest(grid->KdTree, local, 1, indices);
        // A grid without points offers nothing, and front() on an empty list would be undefined.
        if (indices.empty()) {
            continue;
        }
        // Measured in the grid's own space, where its points are stored. Squared lengths keep the
        // order without a root: 0.3 and 0.5 compare as 0.09 and 0.25.
        const float distance =
            (grid->Data.points[static_cast<std::size_t>(indices.front())] - local).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearestGrid = grid;
            nearestNodeIdx = indices.front();
        }
    }
    indices.clear();
    return nearestGrid != nullptr;
}

} // namespace Vorn::Gameplay::Painting
