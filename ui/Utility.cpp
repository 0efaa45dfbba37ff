/*
 * Works out a rectangle's width and height from a starting size and a width-to-height ratio, then
 * writes both to the rectangle, one axis at a time. The ratio is checked first, so the divisions
 * further down have a positive, finite divisor.
 */
#include "ui/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace Vorn::UI::Utility {

Engine::Vector2 AdjustRectSize(Engine::UI::RectTransform& rectTransform, AspectMode mode,
                               Engine::Vector2 initialSize, float ratio) {
    float w = initialSize.x;
    float h = initialSize.y;
    // None never reads the ratio, so a ratio of 0 is accepted there without a warning.
    if (mode != AspectMode::None && !(std::isfinite(ratio) && ratio > 0.0f)) {
        // A zero, negative or undefined ratio would write infinite or undefined sizes into the layout.
        Engine::Debug::LogWarning("Invalid aspect ratio " + std::to_string(ratio) + " on " +
                                  rectTransform.gameObject()->name());
        // Returns before the writes at the end, so the rectangle itself is left untouched.
        return initialSize;
    }
    switch (mode) {
    case AspectMode::None:
        // The starting size is still written to the rectangle below.
        break;
    case AspectMode::WidthControlsHeight:
        h = w / ratio;
        break;
    case AspectMode::HeightControlsWidth:
        w = h * ratio;
        break;
    case AspectMode::FitIn:
        // Neither side grows: 200 by 100 becomes 100 by 100 for ratio 1, and 200 by 50 for ratio
        // 4.
        if (ratio < w / h) {
            w = h * ratio;
        } else {
            h = w / ratio;
        }
        break;
    case AspectMode::ExpandOut:
        // Neither side shrinks: 200 by 100 becomes 200 by 200 for ratio 1, and 400 by 100 for
        // ratio 4.
        if (w / h < ratio) {
            w = h * ratio;
        } else {
            h = w / ratio;
        }
        break;
    }
    rectTransform.SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, w);
    rectTransform.SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, h);
    return {w, h};
}

} // namespace Vorn::UI::Utility
