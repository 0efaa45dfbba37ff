#pragma once
// What heroes aim at, grab, hit or throw: its category, aim and grab priority, behaviour flags and, on a
// hero's body parts, which organ it is. Live interactables are kept in registries keyed by the instance id
// of their transform, so a contact or a ray hit finds its object in one lookup. Arena props read and
// change the flags.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/ObjectContainer.h"

#include <cstdint>
#include <type_traits>

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Vorn::PhysicsUtility {

/// Which body part an object is (flags; a single organ when read as one).
enum class BodyOrgan : std::int32_t {
    None = 0,
    Empty = 2,
    Pelvis = 4,
    LeftFemur = 8,
    LeftKnee = 16,
    LeftFoot = 32,
    RightFemur = 64,
    RightKnee = 128,
    RightFoot = 256,
    Middle = 512,
    Breast = 1024,
    Head = 2048,
    LeftShoulder = 4096,
    LeftArm = 8192,
    LeftHand = 16384,
    RightShoulder = 32768,
    RightArm = 65536,
    RightHand = 131072,
    Anchor = 262144,
    AnchorSphere = 524288,
};
/// Exactly one organ: the same names and values, read as one organ rather than a set.
using SingleBodyOrgan = BodyOrgan;

struct EnumExtensions {
    /// True when value and flag share a bit.
    template <class E>
    requires std::is_enum_v<E>
    static bool IsFlagSet(E value, E flag) {
        using U = std::underlying_type_t<E>;
        return (static_cast<U>(value) & static_cast<U>(flag)) != 0;
    }
};

class InteractableObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.PhysicsUtility.InteractableObject")
public:
    enum class Category : std::int32_t { Unset = 0, Empty = 2, Prop = 4, Body = 8, Other = 16 };
    enum class Priority : std::int32_t { Unset = 0, Empty = 2, Low = 4, Medium = 8, High = 16 };
    enum class Property : std::int32_t {
        Unset = 0,
        Empty = 2,
        Harmfull = 4, ///< contacts of this object deal damage
        CantGrab = 8,
        CantHit = 16,
        TargetingIgnore = 32, ///< never an aim target
        NotThrowable = 64,
    };

    /// Every initialised interactable.
    static inline SharedUtility::ObjectContainer<InteractableObject> Spawned;
    /// Every initialised interactable whose category is not exactly Body.
    static inline SharedUtility::ObjectContainer<InteractableObject> SpawnedObjectsOnly;
    static inline Engine::ClassEvent<InteractableObject*> OnDestroyed;

    Category category = Category::Empty;
    Priority priority = Priority::Empty;
    Property property = Property::Empty;
    float radius = 0.1f;
    /// Objects of one group belong together (all parts of one hero); 0 becomes the own instance id.
    std::int32_t groupId = 0;

    virtual BodyOrgan Organ() const { return organ_; }
    virtual void SetOrgan(BodyOrgan organ) { organ_ = organ; }

    /// Caches the object's parts and registers it; safe to run again.
    virtual void Initialize();

    Engine::Transform* trans = nullptr;
    Engine::Ref<Engine::Transform> rootTrans;
    Engine::Ref<Engine::Rigidbody> rigid;
    /// May sit on a child, which can go before the object.
    Engine::Ref<Engine::Collider> coll;
    bool hasRigidbody = false;
    bool hasCollider = false;
    std::int32_t InstanceID = 0;
    std::int32_t RootInstanceID = 0;

    bool HasProperty(Property flag) const { return EnumExtensions::IsFlagSet(property, flag); }
    void AddProperty(Property flag);
    void RemoveProperty(Property flag);

    /// The member nearest to position (the first of equal ones); null for an empty set.
    template <class Set>
    static InteractableObject* FindNearest(const Set& set, const Engine::Vector3& position);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BodyOrgan organ_ = BodyOrgan::Empty;
};

constexpr InteractableObject::Property operator|(InteractableObject::Property a,
                                                 InteractableObject::Property b) {
    return static_cast<InteractableObject::Property>(static_cast<std::int32_t>(a) |
                                                     static_cast<std::int32_t>(b));
}

const Engine::EnumTable& DescribeEnum(InteractableObject::Category);
const Engine::EnumTable& DescribeEnum(InteractableObject::Priority);
const Engine::EnumTable& DescribeEnum(InteractableObject::Property);
const Engine::EnumTable& DescribeEnum(BodyOrgan);

template <class Set>
InteractableObject* InteractableObject::FindNearest(const Set& set, const Engine::Vector3& position) {
    InteractableObject* nearest = nullptr;
    float best = 0.0f;
    for (auto* member : set) {
        if (member == nullptr) {
            continue;
        }
        const float distance = (member->transform()->position() - position).SqrMagnitude();
        if (nearest == nullptr || distance < best) {
            nearest = member;
            best = distance;
        }
    }
    return nearest;
}

} // namespace Vorn::PhysicsUtility
