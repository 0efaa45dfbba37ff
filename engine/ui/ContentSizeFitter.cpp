#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    auto* rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace Engine::UI
