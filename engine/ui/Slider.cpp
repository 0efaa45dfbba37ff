#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::UI {

Slider& Slider::operator=(const Slider& other) {
    Selectable::operator=(other);
    minValue_ = other.minValue_;
    maxValue_ = other.maxValue_;
    wholeNumbers_ = other.wholeNumbers_;
    value_ = other.value_;
    direction_ = other.direction_;
    fillRect_ = other.fillRect_;
    handleRect_ = other.handleRect_;
    return *this;
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::Set(float value, bool sendCallback) {
    const float next = ClampValue(value);
    if (value_ == next) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged_.Invoke(next);
    }
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        auto* image = fill->GetComponent<Image>();
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        if (image != nullptr && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            min[a] = 1.0f - n;
        } else {
            max[a] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = nullptr;
    if (RectTransform* handle = handleRect_.Get()) {
        clickRect = handle->parentRectTransform();
    } else if (RectTransform* fill = fillRect_.Get()) {
        clickRect = fill->parentRectTransform();
    }
    if (clickRect == nullptr) {
        clickRect = rectTransform();
    }
    const int a = axis();
    const Rect area = clickRect->rect();
    Vector2 local;
    if (area.size()[a] <= 0.0f || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                      *clickRect, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    const float t = Mathf::Clamp01((local - area.position())[a] / area.size()[a]);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace Engine::UI
