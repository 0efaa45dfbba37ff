#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::UI {

namespace {
bool Differs(const Vector2& a, const Vector2& b) {
    return a.x != b.x || a.y != b.y;
}
} // namespace

ScrollRect& ScrollRect::operator=(const ScrollRect& other) {
    Behaviour::operator=(other);
    content_ = other.content_;
    viewport_ = other.viewport_;
    horizontal_ = other.horizontal_;
    vertical_ = other.vertical_;
    movementType_ = other.movementType_;
    elasticity_ = other.elasticity_;
    inertia_ = other.inertia_;
    decelerationRate_ = other.decelerationRate_;
    scrollSensitivity_ = other.scrollSensitivity_;
    return *this;
}

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_.Get() : GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    if (view == nullptr) {
        return {};
    }
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = viewport();
    const RectTransform* box = content_.Get();
    if (view == nullptr || box == nullptr) {
        return {};
    }
    Bounds bounds{Vector2::positiveInfinity, Vector2::negativeInfinity};
    for (const Vector3& corner : box->GetWorldCorners()) {
        const Vector3 local = view->transform()->InverseTransformPoint(corner);
        bounds.min = Vector2::Min(bounds.min, {local.x, local.y});
        bounds.max = Vector2::Max(bounds.max, {local.x, local.y});
    }
    // Content smaller than the view is treated as filling it, grown around the content's pivot.
    const Bounds view2 = ViewBounds();
    const Vector2 excess = view2.size() - bounds.size();
    const Vector2 pivot = box->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            bounds.min[axis] -= excess[axis] * pivot[axis];
            bounds.max[axis] += excess[axis] * (1.0f - pivot[axis]);
        }
    }
    return bounds;
}

float ScrollRect::GetNormalizedPosition(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) {
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    }
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* box = content_.Get();
    if (box == nullptr) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    const float contentMin = view.min[axis] - value * hidden;
    Vector2 anchored = box->anchoredPosition();
    const float target = anchored[axis] + contentMin - content.min[axis];
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        box->SetAnchoredPosition(anchored);
        velocity_[axis] = 0.0f;
    }
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool enabledAxes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxes[axis]) {
            continue;
        }
        const float min = content.min[axis] + delta[axis];
        const float max = content.max[axis] + delta[axis];
        const float maxOffset = view.max[axis] - max;
        const float minOffset = view.min[axis] - min;
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* box = content_.Get();
    if (box == nullptr) {
        return;
    }
    const Vector2 current = box->anchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (Differs(position, current)) {
        box->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        velocity_ = Vector2::zero;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || view == nullptr ||
        !content_) {
        return;
    }
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        view == nullptr || !content_) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) {
        return;
    }
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* box = content_.Get();
    if (box == nullptr) {
        return;
    }
    const float deltaTime = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (deltaTime > 0.0f && !dragging_ &&
        (Differs(offset, Vector2::zero) || Differs(velocity_, Vector2::zero))) {
        Vector2 position = box->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   smoothTime, Mathf::Infinity, deltaTime);
                if (std::fabs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                velocity_[axis] = speed;
            } else if (inertia_) {
                velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                if (std::fabs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - box->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && deltaTime > 0.0f) {
        const Vector2 newVelocity = (box->anchoredPosition() - prevPosition_) / deltaTime;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (!hasPrevData_ || Differs(view.min, prevViewBounds_.min) || Differs(view.max, prevViewBounds_.max) ||
        Differs(content.min, prevContentBounds_.min) || Differs(content.max, prevContentBounds_.max) ||
        Differs(box->anchoredPosition(), prevPosition_)) {
        onValueChanged_.Invoke(normalizedPosition());
    }
    UpdatePrevData();
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* box = content_.Get()) {
        prevPosition_ = box->anchoredPosition();
    }
    prevViewBounds_ = ViewBounds();
    prevContentBounds_ = ContentBounds();
    hasPrevData_ = true;
}

} // namespace Engine::UI
