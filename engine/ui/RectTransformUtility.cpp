#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Engine::UI {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera != nullptr) {
        return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    }
    return {{screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Transform* transform = rect.transform();
    const Vector3 normal = transform->rotation() * Vector3::back;
    const float denominator = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denominator) < 1e-6f) {
        return false;
    }
    const float distance = Vector3::Dot(transform->position() - ray.origin, normal) / denominator;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera, const Vector4& padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect r = rect.rect();
    const Rect padded = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                                         r.yMax() - padding.w);
    return padded.Contains(local);
}

Rect RectTransformUtility::CalculateRelativeRectTransformBounds(const RectTransform& root,
                                                                const RectTransform& child) {
    Vector2 min = Vector2::positiveInfinity;
    Vector2 max = Vector2::negativeInfinity;
    bool any = false;
    for (const RectTransform* rect : child.gameObject()->GetComponentsInChildren<RectTransform>()) {
        for (const Vector3& corner : rect->GetWorldCorners()) {
            const Vector3 local = root.transform()->InverseTransformPoint(corner);
            min = Vector2::Min(min, {local.x, local.y});
            max = Vector2::Max(max, {local.x, local.y});
            any = true;
        }
    }
    return any ? Rect::MinMaxRect(min.x, min.y, max.x, max.y) : Rect{};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace Engine::UI
