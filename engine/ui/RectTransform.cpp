#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ComponentKind.h"

namespace Engine::UI {

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    auto* object = GameObject::Create(std::move(name), parent != nullptr ? parent->transform() : nullptr);
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Ensure(GameObject& object) {
    if (auto* existing = FirstOfKind<RectTransform>(object)) {
        return existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    // Adopt where the object already stands: its local position becomes the anchored position.
    const Vector3 local = transform()->localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
    written_ = {local.x, local.y};
    writtenParent_ = transform()->parent();
    hasWritten_ = true;
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return nullptr;
    }
    if (RectTransform* known = parentRect_.Get(); known != nullptr && parentSeen_.Get() == parent) {
        return known;
    }
    // A parent without one is not remembered: it may gain one at any time.
    RectTransform* found = FirstOfKind<RectTransform>(*parent->gameObject());
    parentSeen_ = parent;
    parentRect_ = found;
    return found;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent != nullptr ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    return RectIn(parentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

bool RectTransform::IsFirstOnObject() const {
    return FirstOfKind<RectTransform>(*gameObject()) == this;
}

Vector2 RectTransform::AnchorReference() const {
    return AnchorReference(parentRect());
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Vector2 RectTransform::ExternalMove() const {
    if (!hasWritten_) {
        return Vector2::zero;
    }
    const Vector3 local = transform()->localPosition();
    // Exact difference: rounding noise below Vector2's tolerance must not be lost either.
    return {local.x - written_.x, local.y - written_.y};
}

Vector2 RectTransform::anchoredPosition() const {
    if (!hasWritten_ || writtenParent_.Get() != transform()->parent()) {
        // Not woken yet (placed by a file while inactive) or moved to another parent: the local position
        // is what counts.
        const Vector3 local = transform()->localPosition();
        return Vector2(local.x, local.y) - AnchorReference();
    }
    return anchoredPosition_ + ExternalMove();
}

void RectTransform::Adopt() {
    anchoredPosition_ = anchoredPosition();
    const Vector3 local = transform()->localPosition();
    written_ = {local.x, local.y};
    writtenParent_ = transform()->parent();
    hasWritten_ = true;
}

void RectTransform::WriteLocalPosition(const Rect& parent) {
    anchoredPosition_ = anchoredPosition();
    const Vector2 position = AnchorReference(parent) + anchoredPosition_;
    const Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({position.x, position.y, local.z});
    written_ = position;
    // Re-pointing the reference costs two counter updates; most writes keep the parent.
    if (Transform* owner = transform()->parent(); writtenParent_ != owner) {
        writtenParent_ = owner;
    }
    hasWritten_ = true;
}

void RectTransform::RefreshHierarchy() {
    // Writing places changes no rectangle, so the ones read here hold for the whole walk below.
    const Rect parent = parentRect();
    WriteLocalPosition(parent);
    RefreshChildren(RectIn(parent), IsFirstOnObject());
}

void RectTransform::RefreshChildren(const Rect& own, bool childrenMeasureOwn) {
    Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        if (auto* child = FirstOfKind<RectTransform>(*self->GetChild(i)->gameObject())) {
            child->WriteLocalPosition(own);
            // A child found this way is its object's first: its children measure against it.
            child->RefreshChildren(childrenMeasureOwn ? child->RectIn(own) : child->rect(), true);
        }
    }
}

void RectTransform::DriveAsRoot(const Vector2& size) {
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::zero;
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    const Vector3 local = transform()->localPosition();
    written_ = {local.x, local.y};
    writtenParent_ = transform()->parent();
    hasWritten_ = true;
    anchoredPosition_ = written_ - AnchorReference();
    RefreshChildren(rect(), IsFirstOnObject());
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    SetAnchors(value, anchorMax_);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    SetAnchors(anchorMin_, value);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Adopt();
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshHierarchy();
}

void RectTransform::SetPivot(const Vector2& value) {
    Adopt();
    pivot_ = value;
    RefreshHierarchy();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Adopt();
    anchoredPosition_ = value;
    RefreshHierarchy();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 position = anchoredPosition();
    return {position.x, position.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, value.z});
    SetAnchoredPosition({value.x, value.y});
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Adopt();
    sizeDelta_ = value;
    RefreshHierarchy();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchoredPosition();
    sizeDelta_ -= offset;
    SetAnchoredPosition(position + Vector2::Scale(offset, Vector2::one - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition();
    sizeDelta_ += offset;
    SetAnchoredPosition(position + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    delta[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    min[axis] = anchor;
    max[axis] = anchor;
    Vector2 delta = sizeDelta_;
    delta[axis] = size;
    Vector2 position = anchoredPosition();
    position[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& corner : corners) {
        corner = transform()->TransformPoint(corner);
    }
    return corners;
}

} // namespace Engine::UI
