#pragma once
// A copy of its object's graphic drawn behind it, offset by effectDistance in the effect colour (alpha
// multiplied by the graphic's when useGraphicAlpha is set). Outline draws four such copies.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Engine::UI {

class Shadow : public Behaviour {
    ENGINE_TYPE("Engine.UI.Shadow")
public:
    Shadow() = default;

    Color effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    Vector2 effectDistance() const { return effectDistance_; }
    /// Each component is kept within +-600.
    void SetEffectDistance(const Vector2& distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }

    /// Where the copies are drawn, relative to the graphic.
    virtual std::vector<Vector2> CopyOffsets() const { return {effectDistance_}; }

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

} // namespace Engine::UI
