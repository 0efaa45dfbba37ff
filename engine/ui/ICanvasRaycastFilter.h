#pragma once
// A component that can veto a pointer ray at a screen point for the graphics at and below its object.

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace Engine::UI
