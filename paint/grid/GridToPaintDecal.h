#pragma once
// The grid repaint that stamps one decal per cell: at the cell point nearest the cell's average, facing
// into the surface along the point's normal.

#include "engine/paintkit/PaintTool.h"
#include "foundation/assets/ResourceReference.h"
#include "paint/grid/GridToPaint.h"

namespace Vorn::Gameplay::Painting {

/// The kit's decal painter, named by its template's path.
using TalPaintDecalResource = SharedUtility::ResourceReference<Engine::PaintDecal>;

class GridToPaintDecal : public GridToPaint {
    ENGINE_TYPE("Vorn.Gameplay.Painting.GridToPaintDecal")
public:
    GridToPaintDecal& operator=(const GridToPaintDecal& other);
    static const Engine::FieldTable& DesignerFields();

    TalPaintDecalResource decalResource;

protected:
    void Paint(const PaintCell& cell, const Engine::Color& color) override;
};

} // namespace Vorn::Gameplay::Painting
