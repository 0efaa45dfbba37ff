#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!texture_ || rect == nullptr) {
        return;
    }
    const float width = std::round(static_cast<float>(texture_->width()) * uvRect_.width);
    const float height = std::round(static_cast<float>(texture_->height()) * uvRect_.height);
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({width, height});
}

} // namespace Engine::UI
