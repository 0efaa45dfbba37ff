#pragma once
// The splat's texture paint: one painter of the texture-painting kit, chosen from the shot's seed + 200,
// sized to the splat and coloured for its side, stamped at the hit facing into the surface. A hit that
// painted no grid points leaves the textures alone when `skipIfUnpaintedGrid`.

#include "engine/core/Ref.h"
#include "engine/paintkit/PaintTool.h"
#include "paint/presentation/SplatComponent.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Presentation {

/// Stamps one of `painters`; the common part of the decal and sphere paints.
class SplatToolPaint : public SplatPaintComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatToolPaint")
public:
    /// Added to the shot's seed for the painter's choice.
    static constexpr std::int32_t PainterSeedOffset = 200;
    /// Below this area a hit painted no grid.
    static constexpr float UnpaintedArea = 0.01f;

    static const Engine::FieldTable& DesignerFields();

    bool skipIfUnpaintedGrid = true;

protected:
    void PaintWith(const std::vector<Engine::PaintTool*>& painters);
};

class SplatDecalPaint : public SplatToolPaint {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatDecalPaint")
public:
    static const Engine::FieldTable& DesignerFields();
    void Paint() override;

    std::vector<Engine::Ref<Engine::PaintDecal>> painters;
};

class SplatSpherePaint : public SplatToolPaint {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatSpherePaint")
public:
    static const Engine::FieldTable& DesignerFields();
    void Paint() override;

    std::vector<Engine::Ref<Engine::PaintSphere>> painters;
};

} // namespace Vorn::Gameplay::Presentation
