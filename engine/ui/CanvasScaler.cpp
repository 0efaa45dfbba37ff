#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine::UI {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    switch (mode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
        if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f ||
            screenSize.y <= 0.0f) {
            return 1.0f;
        }
        const float byWidth = screenSize.x / referenceResolution_.x;
        const float byHeight = screenSize.y / referenceResolution_.y;
        switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return Mathf::Min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
        }
        // Blend in log space so that doubling one axis and halving the other cancel out.
        const float logWidth = std::log2(byWidth);
        const float logHeight = std::log2(byHeight);
        return std::exp2(logWidth + (logHeight - logWidth) * Mathf::Clamp01(match_));
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackDpi_;
        constexpr float kPerInch[] = {2.54f, 25.4f, 1.0f, 72.0f, 6.0f};
        return dpi / kPerInch[static_cast<int>(unit_)];
    }
    }
    return 1.0f;
}

void CanvasScaler::OnEnable() {
    driving_ = true;
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->UpdateRoot();
    }
}

void CanvasScaler::OnDisable() {
    driving_ = false;
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1.0f);
    }
}

} // namespace Engine::UI
