#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
//
// Every game object has exactly one transform, made with it and destroyed with it. Children are ordered
// (sibling index); root objects are ordered within their scene. World values are composed from the
// parents on every read. Reparenting keeps the world pose unless asked to keep the local values.

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

enum class Space { World = 0, Self = 1 };
struct EnumTable;
/// Lets designer files name a space ("World", "Self").
const EnumTable& DescribeEnum(Space);

class Transform : public Component {
    ENGINE_TYPE("Engine.Transform")
public:
    Transform() = default;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Makes this a child of `parent` (null: a root of its scene). With `worldPositionStays` the world
    /// pose is kept; otherwise the local values are. Refused (logged) when it would make a cycle or mix a
    /// template with scene objects.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* parent) const;
    /// A descendant by a path of child names separated by "/" ("Arm/Hand"); null when missing.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { localRotation_ = Quaternion::Euler(angles); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// The product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    /// Local point to world (position, rotation and scale applied).
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }

    Transform& operator=(const Transform& other);

private:
    friend class Runtime;
    friend class GameObject;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
};

} // namespace Engine
