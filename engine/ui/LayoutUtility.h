#pragma once
// The sizes an object asks of the layout, merged from its layout elements.

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class ILayoutElement;

class LayoutUtility {
public:
    /// Axis 0 is the width, 1 the height.
    static float GetMinSize(const RectTransform& rect, int axis);
    /// At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    /// The value of the highest-priority enabled element that has one (>= 0), else `fallback`; ties take
    /// the larger value.
    static float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                   float fallback);
    /// Whether a LayoutElement on the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Engine::UI
