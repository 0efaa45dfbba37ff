#pragma once
// Clips what is below it to its rectangle (shrunk by the padding), without a graphic of its own: pointer
// rays outside it do not reach the graphics below it.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine::UI {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE("Engine.UI.RectMask2D")
public:
    RectMask2D() = default;

    /// Left, bottom, right, top.
    Vector4 padding() const { return padding_; }
    void SetPadding(const Vector4& padding) { padding_ = padding; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    Vector4 padding_;
};

} // namespace Engine::UI
