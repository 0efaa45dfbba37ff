/*
 * Answers a nearest-point question in two steps: the query picks a point within each grid near the
 * position, then world-space distance decides between the grids. Without a query or a grid
 * enumerator the answer is false and zero.
 */
#include "bots/modes/AI_Paint_GridController.h"

#include <limits>

namespace Vorn::Gameplay {

AI_Paint_GridController::AI_Paint_GridController() {
    if (PaintBotViews::CreateQuery) {
        Query = PaintBotViews::CreateQuery(QueryCapacity);
    }
    ResultIndexes.reserve(32);
}

bool AI_Paint_GridController::TryFindNearest(const Engine::Vector3& worldPos, BotPointFilter filter,
                                             Engine::Vector3& result) {
    result = Engine::Vector3::zero;
    if (!Query || !PaintBotViews::ForEachGrid) {
        return false;
    }
    float best = std::numeric_limits<float>::max();
    bool found = false;
    PaintBotViews::ForEachGrid([&](const IBotPaintGrid& grid) {
        const Engine::Vector3 gridPos = grid.WorldToGridPosition(worldPos);
        const Engine::Vector3 low = grid.MinPos() - ThicknessVector;
        const Engine::Vector3 high = grid.MaxPos() + ThicknessVector;
        // Compared in grid space: with a MaxPos x of 10, a grid x of 10.4 passes and 10.6 skips
        // this grid.
        if (gridPos.x < low.x || gridPos.y < low.y || gridPos.z < low.z || gridPos.x > high.x ||
            gridPos.y > high.y || gridPos.z > high.z) {
            return;
        }
        ResultIndexes.clear();
        Query->NearestWithFilter(grid, gridPos, filter, ResultIndexes);
        if (ResultIndexes.empty()) {
            return;
        }
        const Engine::Vector3 point = grid.GridToWorldPosition(ResultIndexes.back());
        // Grid coordinates belong to their own grid, so candidates are compared in world space; on
        // a tie the grid visited first wins.
        const float distanceSqr = (point - worldPos).SqrMagnitude();
        if (distanceSqr < best) {
            best = distanceSqr;
            result = point;
            found = true;
        }
    });
    return found;
}

} // namespace Vorn::Gameplay
