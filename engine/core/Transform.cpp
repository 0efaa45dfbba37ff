#include "engine/core/Transform.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

const EnumTable& DescribeEnum(Space) {
    static const EnumTable table{{{"World", 0}, {"Self", 1}}};
    return table;
}

namespace {
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
Vector3 DivideScale(const Vector3& a, const Vector3& b) {
    return Vector3(SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z));
}
} // namespace

Transform& Transform::operator=(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    return *this;
}

// ---- Hierarchy --------------------------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || !IsAlive()) {
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("Cannot make '" + name() + "' a child of itself or of one of its children.");
        return;
    }
    if (parent != nullptr && parent->gameObject()->IsTemplate() != gameObject()->IsTemplate()) {
        Debug::LogError("Setting the parent of '" + name() +
                        "' across a template and a scene is not allowed.");
        return;
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Runtime::Get().Reparent(*this, parent);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        localScale_ = parent_ != nullptr ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

namespace {
template <class T>
int IndexIn(const std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
} // namespace

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        return IndexIn(parent_->children_, this);
    }
    if (gameObject()->IsTemplate()) {
        return 0;
    }
    return IndexIn<GameObject>(Runtime::Get().RootsOf(*gameObject()), gameObject());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        MoveTo(parent_->children_, this, index);
        Runtime::Get().NotifyChildrenChanged(parent_);
    } else if (!gameObject()->IsTemplate()) {
        MoveTo(Runtime::Get().RootsOf(*gameObject()), gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    const auto count = parent_ != nullptr
                           ? parent_->children_.size()
                           : (gameObject()->IsTemplate() ? 1 : Runtime::Get().RootsOf(*gameObject()).size());
    SetSiblingIndex(static_cast<int>(count) - 1);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    auto children = children_;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

// ---- Pose -------------------------------------------------------------------------------------------------

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ != nullptr ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    const Vector3 local = localRotation_ * Vector3::Scale(localScale_, vector);
    return parent_ != nullptr ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(vector) : vector;
    return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * delta;
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * Quaternion::AngleAxis(angle, axis);
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion delta = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - position();
    if (forward.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(forward, worldUp));
    }
}

} // namespace Engine
