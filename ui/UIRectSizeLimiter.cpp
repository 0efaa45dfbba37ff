/*
 * Clamps a rectangle's own size during the layout passes. The setters and OnEnable only ask for a
 * rebuild through SetDirty; the clamping happens in Limit, which the horizontal pass calls with
 * axis 0 and the vertical one with axis 1. An axis that Limit resizes is registered with the
 * tracker as driven, and OnDisable clears those entries. Awake must have found the rectangle, or
 * no rebuild is requested and nothing is clamped.
 */
#include "ui/UIRectSizeLimiter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Vorn::UI {

namespace {
bool Near(Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 d(a.x - b.x, a.y - b.y);
    // Compares the squared distance, so sizes closer than about 0.00001 count as equal and the
    // setters skip a needless rebuild.
    return d.x * d.x + d.y * d.y < 1e-10f;
}
} // namespace

UIRectSizeLimiter& UIRectSizeLimiter::operator=(const UIRectSizeLimiter& other) {
    Behaviour::operator=(other);
    // Only the limits are copied; the rectangle reference and the tracker stay those of this
    // component.
    maxSize = other.maxSize;
    minSize = other.minSize;
    return *this;
}

const Engine::FieldTable& UIRectSizeLimiter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("maxSize", &UIRectSizeLimiter::maxSize)
                                  .Field("minSize", &UIRectSizeLimiter::minSize);
    return table;
}

void UIRectSizeLimiter::Awake() {
    rectTransform = GetComponent<Engine::UI::RectTransform>();
}

void UIRectSizeLimiter::SetMaxSize(Engine::Vector2 value) {
    if (!Near(value, maxSize)) {
        maxSize = value;
        SetDirty();
    }
}

void UIRectSizeLimiter::SetMinSize(Engine::Vector2 value) {
    if (!Near(value, minSize)) {
        minSize = value;
        SetDirty();
    }
}

void UIRectSizeLimiter::SetDirty() {
    if (Engine::UI::RectTransform* rect = rectTransform.Get(); rect != nullptr && isActiveAndEnabled()) {
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void UIRectSizeLimiter::OnEnable() {
    SetDirty();
}

void UIRectSizeLimiter::OnDisable() {
    m_Tracker.Clear();
    if (Engine::UI::RectTransform* rect = rectTransform.Get()) {
        // Marked directly, because SetDirty does nothing unless the component is active and
        // enabled, and the layout has to be computed once more without the limits.
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void UIRectSizeLimiter::Limit(int axis) {
    Engine::UI::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    const auto along = static_cast<Engine::UI::RectTransform::Axis>(axis);
    const auto driven = axis == 0 ? Engine::UI::DrivenTransformProperties::SizeDeltaX
                                  : Engine::UI::DrivenTransformProperties::SizeDeltaY;
    const float maximum = axis == 0 ? maxSize.x : maxSize.y;
    const float minimum = axis == 0 ? minSize.x : minSize.y;
    // Measured anew at each call, because the minimum check must see the size left by the maximum.
    // With width 150, maximum 100 and minimum 120, the width is set to 100 and then to 120.
    auto size = [rect, axis] { return axis == 0 ? rect->rect().width : rect->rect().height; };
    if (maximum > 0.0f && size() > maximum) {
        rect->SetSizeWithCurrentAnchors(along, maximum);
        m_Tracker.Add(this, rect, driven);
    }
    if (minimum > 0.0f && size() < minimum) {
        rect->SetSizeWithCurrentAnchors(along, minimum);
        m_Tracker.Add(this, rect, driven);
    }
}

} // namespace Vorn::UI
