/*
 * Carries out the stamp that the base class's cell walk asks for. The choice of point is made in
 * grid space from the indexes the cell claimed, and only the chosen index is converted to a world
 * position and normal for the decal painter. The painter is shared by all stamps, so its colour is
 * set anew each time.
 */
#include "paint/grid/GridToPaintDecal.h"

#include "engine/math/Quaternion.h"
#include "paint/grid/PaintGrid.h"

namespace Vorn::Gameplay::Painting {

// Only the path and guid of the reference are copied; anything else this object's decalResource
// holds is left alone.
GridToPaintDecal& GridToPaintDecal::operator=(const GridToPaintDecal& other) {
    GridToPaint::operator=(other);
    decalResource.resourcePath = other.decalResource.resourcePath;
    decalResource.guid = other.decalResource.guid;
    return *this;
}

const Engine::FieldTable& GridToPaintDecal::DesignerFields() {
    static const auto table = Engine::FieldTable(&GridToPaint::DesignerFields())
                                  .Field("decalResource", &GridToPaintDecal::decalResource);
    return table;
}

void GridToPaintDecal::Paint(const PaintCell& cell, const Engine::Color& color) {
    Engine::PaintDecal* decal = decalResource.Value();
    // The base loop counts the cell as stamped even when this returns early, since Paint reports
    // nothing back.
    if (decal == nullptr || cell.grid == nullptr || cell.indexes.empty()) {
        return;
    }
    decal->SetColor(color);
    const auto& points = cell.grid->Data.points;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (const std::int32_t index : cell.indexes) {
        const Engine::Vector3& p = points[static_cast<std::size_t>(index)];
        x += p.x;
        y += p.y;
        z += p.z;
    }
    const double n = static_cast<double>(cell.indexes.size());
    const Engine::Vector3 average(static_cast<float>(x / n), static_cast<float>(y / n),
                                  static_cast<float>(z / n));
    // The average is rarely a grid point, but the lookups below need an index. For points at x =
    // 0, 1 and 5 the average is 2, the squared distances are 4, 1 and 9, and the second point
    // wins. A tie keeps the earlier index.
    std::int32_t nearest = cell.indexes.front();
    float best = (points[static_cast<std::size_t>(nearest)] - average).SqrMagnitude();
    for (const std::int32_t index : cell.indexes) {
        const float distance = (points[static_cast<std::size_t>(index)] - average).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    const Engine::Vector3 position = cell.grid->GridToWorldPosition(nearest);
    const Engine::Vector3 normal = cell.grid->GridToWorldNormal(nearest);
    decal->HandleHitPoint(false, 0, 0.0f, 0, position, Engine::Quaternion::LookRotation(normal * -1.0f));
}

} // namespace Vorn::Gameplay::Painting
