#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if ((!texture_ && !renderTexture_) || rect == nullptr) {
        return;
    }
    const int pixelsWide = texture_ ? texture_->width() : renderTexture_->width();
    const int pixelsHigh = texture_ ? texture_->height() : renderTexture_->height();
    const float width = std::round(static_cast<float>(pixelsWide) * uvRect_.width);
    const float height = std::round(static_cast<float>(pixelsHigh) * uvRect_.height);
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({width, height});
}

} // namespace Engine::UI
