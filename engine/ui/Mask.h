#pragma once
// Clips what is below it to its object's graphic: pointer rays outside its rectangle do not reach the
// graphics below it. With showMaskGraphic off the graphic itself is not drawn (it still clips).

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine::UI {

class Mask : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE("Engine.UI.Mask")
public:
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
};

} // namespace Engine::UI
