#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

namespace {

/// Degrees from `from` to `to`, turning clockwise (y up), in [0, 360).
float ClockwiseAngle(const Vector2& from, const Vector2& to) {
    float angle = -Vector2::SignedAngle(from, to);
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    return angle;
}

/// Whether `offset` (from the fill's centre) lies within `amount` of a sweep of `range` degrees that
/// starts along `start` and turns clockwise or counter-clockwise.
bool InSweep(const Vector2& offset, const Vector2& start, float range, float amount, bool clockwise) {
    if (offset.SqrMagnitude() == 0.0f) {
        return amount > 0.0f;
    }
    const float angle = clockwise ? ClockwiseAngle(start, offset) : ClockwiseAngle(offset, start);
    return angle <= range * amount && angle <= range;
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    float spritePixelsPerUnit = 100.0f;
    if (const auto& active = overrideSprite()) {
        spritePixelsPerUnit = active->pixelsPerUnit();
    }
    float reference = 100.0f;
    if (const Canvas* owner = canvas()) {
        reference = owner->referencePixelsPerUnit();
    }
    return spritePixelsPerUnit / reference * pixelsPerUnitMultiplier_;
}

float Image::preferredWidth() const {
    const auto& active = overrideSprite();
    return active ? active->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const auto& active = overrideSprite();
    return active ? active->rect().height / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    const auto& active = overrideSprite();
    RectTransform* rect = rectTransform();
    if (!active || rect == nullptr) {
        return;
    }
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({active->rect().width / pixelsPerUnit(), active->rect().height / pixelsPerUnit()});
}

Rect Image::GetDrawingRect() const {
    const RectTransform* rect = rectTransform();
    Rect r = rect != nullptr ? rect->rect() : Rect{};
    const auto& active = overrideSprite();
    if (!preserveAspect_ || !active || (type_ != Type::Simple && type_ != Type::Filled) ||
        active->rect().height <= 0.0f || r.height == 0.0f) {
        return r;
    }
    const Vector2 pivot = rect->pivot();
    const float spriteRatio = active->rect().width / active->rect().height;
    const float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        const float oldHeight = r.height;
        r.height = r.width / spriteRatio;
        r.y += (oldHeight - r.height) * pivot.y;
    } else {
        const float oldWidth = r.width;
        r.width = r.height * spriteRatio;
        r.x += (oldWidth - r.width) * pivot.x;
    }
    return r;
}

bool Image::IsFilledAt(const Vector2& p) const {
    if (type_ != Type::Filled) {
        return true;
    }
    const float amount = fillAmount_;
    switch (fillMethod_) {
    case FillMethod::Horizontal:
        return fillOrigin_ == static_cast<int>(OriginHorizontal::Right) ? p.x >= 1.0f - amount
                                                                        : p.x <= amount;
    case FillMethod::Vertical:
        return fillOrigin_ == static_cast<int>(OriginVertical::Top) ? p.y >= 1.0f - amount : p.y <= amount;
    case FillMethod::Radial90: {
        // Around a corner; clockwise starts along the edge that runs counter-clockwise from it.
        static const Vector2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const Vector2 kStart[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        const int origin = fillOrigin_ & 3;
        const Vector2 start =
            fillClockwise_ ? kStart[origin] : Vector2::Perpendicular(kStart[origin]) * -1.0f;
        return InSweep(p - kCorner[origin], start, 90.0f, amount, fillClockwise_);
    }
    case FillMethod::Radial180: {
        // Around the middle of an edge, sweeping over the half inside the rectangle.
        static const Vector2 kCentre[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const Vector2 kStart[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        const int origin = fillOrigin_ & 3;
        const Vector2 start = fillClockwise_ ? kStart[origin] : kStart[origin] * -1.0f;
        return InSweep(p - kCentre[origin], start, 180.0f, amount, fillClockwise_);
    }
    case FillMethod::Radial360: {
        static const Vector2 kStart[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        return InSweep(p - Vector2{0.5f, 0.5f}, kStart[fillOrigin_ & 3], 360.0f, amount, fillClockwise_);
    }
    }
    return true;
}

} // namespace Engine::UI
