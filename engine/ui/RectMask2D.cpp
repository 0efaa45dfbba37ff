#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    const auto* rect = GetComponent<RectTransform>();
    return rect == nullptr ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera, padding_);
}

} // namespace Engine::UI
