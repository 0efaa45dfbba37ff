/*
 * Decides, point by point, whether a nearest-point query may return a grid point, from the grid's
 * team values, points and normals, so a grid must be set before a filter is asked.
 */
#include "paint/grid/NodeFilters.h"

#include "paint/grid/PaintGrid.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Painting {

float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float s = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (s < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, for which acos gives NaN; the clamp prevents that.
    return std::acos(std::clamp(Engine::Vector3::Dot(a, b) / s, -1.0f, 1.0f)) * 57.29578f;
}

bool KdNodeFilterTeamValue::IsNodeIncluded(std::int32_t nodeIdx) {
    return grid->teamValues[static_cast<std::size_t>(nodeIdx)] == teamId;
}

bool KdNodeFilterNotEqualTeamValue::IsNodeIncluded(std::int32_t nodeIdx) {
    return grid->teamValues[static_cast<std::size_t>(nodeIdx)] != teamId;
}

bool KdNodeFilterMinDistance::IsNodeIncluded(std::int32_t nodeIdx) {
    return (grid->Data.points[static_cast<std::size_t>(nodeIdx)] - gridPosition).SqrMagnitude() >
           minDistanceSqr;
}

NodeFilterBase& KdNodeFilterNormalMaxAngle::SetGrid(const PaintGrid* value) {
    NodeFilterBase::SetGrid(value);
    // Computed once here, so worldNormal must be set before SetGrid; a later change leaves
    // gridNormal stale.
    gridNormal = value != nullptr ? value->WorldToGridNormal(worldNormal) : worldNormal;
    return *this;
}

bool KdNodeFilterNormalMaxAngle::IsNodeIncluded(std::int32_t nodeIdx) {
    return AngleBetween(grid->Data.normals[static_cast<std::size_t>(nodeIdx)], gridNormal) <= maxAngle;
}

} // namespace Vorn::Gameplay::Painting
