#pragma once
// Screen points against rectangles: the pointer ray (through the camera, or straight into the screen for
// overlay canvases, where world x, y are pixels) meets the rectangle's plane.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Ray.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransformUtility {
public:
    /// Through `camera`, or from (x, y, -100) straight ahead without one.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    /// The world point where the ray meets the rectangle's plane; false when it runs parallel to it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// Whether the point falls inside the rectangle grown by `padding` (left, bottom, right, top; negative
    /// values grow it).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera, const Vector4& padding = {});
    /// The rectangle in `root`'s local space that holds every active RectTransform at and below `child`.
    static Rect CalculateRelativeRectTransformBounds(const RectTransform& root, const RectTransform& child);
    /// A world point to screen pixels (through the camera, or as is without one).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

} // namespace Engine::UI
