#pragma once
// The designer-set fields of a class, declared once as data: name, member and value kind, base level
// first. Scene, template and settings files are read through these tables (engine/assets); the engine's
// copies (Instantiate) keep using assignment.
//
// A component, settings asset or plain record declares its level and names its base's level:
//
//   static const Engine::FieldTable& DesignerFields() {
//       static const auto table = Engine::FieldTable(&Base::DesignerFields())
//                                     .Field("speed", &Mover::speed)
//                                     .Field("target", &Mover::target);
//       return table;
//   }
//
// A member's value kind follows from its C++ type (ValueTypeOf): bool, integers, float, double,
// std::string, enums and flag sets (described by an ADL function `DescribeEnum(E)`), Vector2/3/4,
// Quaternion, Color, std::vector of any kind, records (types with DesignerFields) and Ref<T>. Other
// layers add kinds with an ADL function `DescribeValue(const M*)` (curves, layer masks).

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class FieldTable;
class Component;

enum class ValueKind : std::uint8_t {
    Bool,
    Int,
    Float,
    Double,
    Text,
    Enum,
    Flags,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Curve,
    LayerMask,
    List,
    Optional,
    Record,
    Reference,
};

/// The names of an enumeration's values; a flag set combines them.
struct EnumTable {
    std::vector<std::pair<std::string, std::int64_t>> values;
    bool flags = false;
};

/// A keyframe curve as files hold it; the curve type converts from it.
struct CurveValue {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };
    std::vector<Key> keys;
    std::int32_t preWrapMode = 8; // clamp forever, the curves' default
    std::int32_t postWrapMode = 8;
};

/// How a value of one C++ type is read. `assign` takes the kind's canonical value: bool, std::int64_t
/// (Int, Enum, Flags, LayerMask), double (Float, Double), std::string, Vector4 (Vector2/3/4), Quaternion,
/// Color, CurveValue or Object* (Reference, already checked with `accepts`).
struct ValueType {
    ValueKind kind = ValueKind::Bool;
    std::string_view name;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    const EnumTable* enumTable = nullptr;
    const FieldTable* record = nullptr;
    const ValueType* element = nullptr;
    void (*assign)(void* slot, const void* value) = nullptr;
    // Lists.
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    // Optional values (null in files for none): `emplace` makes the value and gives its slot.
    void (*reset)(void* optional) = nullptr;
    void* (*emplace)(void* optional) = nullptr;
    // References: whether the object fits the member's type.
    bool (*accepts)(const Object* object) = nullptr;
    // Records: runs once every field of the record in a file was read (a designer check of the values).
    void (*afterRead)(void* record) = nullptr;
};

template <class M>
const ValueType& ValueTypeOf();

class FieldTable {
public:
    /// Fills a value in place; false stops the read.
    using Fill = std::function<bool(void* slot)>;
    struct Entry {
        std::string name;
        const ValueType* type;
        /// Hands the value's slot in an owner (an Object* for engine objects, the record itself otherwise)
        /// to `fill`; a property is read, filled and set back. False when `fill` fails or the owner does not
        /// fit.
        std::function<bool(void* owner, const Fill& fill)> access;
    };
    /// Runs after every field of a component in a scene file was read, with the scene's name and the
    /// component's object id in the file (scene ids of networked objects).
    using SceneHook = void (*)(Component& component, std::string_view sceneName, std::int64_t objectId);

    explicit FieldTable(const FieldTable* base = nullptr) : base_(base) {}

    template <class C, class M>
    FieldTable& Field(std::string name, M C::*member) {
        entries_.push_back(Entry{std::move(name), &ValueTypeOf<M>(), [member](void* owner, const Fill& fill) {
                                     C* self = OwnerAs<C>(owner);
                                     return self != nullptr && fill(&(self->*member));
                                 }});
        return *this;
    }

    /// A value behind a getter and a setter (engine components keep their state private).
    template <class C, class R, class A>
    FieldTable& Property(std::string name, R (C::*getter)() const, void (C::*setter)(A)) {
        using M = std::decay_t<R>;
        entries_.push_back(
            Entry{std::move(name), &ValueTypeOf<M>(), [getter, setter](void* owner, const Fill& fill) {
                      C* self = OwnerAs<C>(owner);
                      if (self == nullptr) {
                          return false;
                      }
                      M value = (self->*getter)();
                      if (!fill(&value)) {
                          return false;
                      }
                      (self->*setter)(value);
                      return true;
                  }});
        return *this;
    }

    /// Every field of a record member, read as fields of this level (a settings asset holding a record).
    template <class C, class R>
    FieldTable& Embed(R C::*member) {
        return Embed(member, R::DesignerFields());
    }
    template <class C, class R>
    FieldTable& Embed(R C::*member, const FieldTable& fields) {
        for (const FieldTable* level : fields.Levels()) {
            for (const auto& entry : level->entries_) {
                auto inner = entry.access;
                entries_.push_back(
                    Entry{entry.name, entry.type, [member, inner](void* owner, const Fill& fill) {
                              C* self = OwnerAs<C>(owner);
                              return self != nullptr && inner(&(self->*member), fill);
                          }});
            }
        }
        return *this;
    }

    FieldTable& OnSceneRead(SceneHook hook) {
        sceneHook_ = hook;
        return *this;
    }

    const FieldTable* base() const { return base_; }
    const std::vector<Entry>& entries() const { return entries_; }
    /// The field of this level or a base level, or null.
    const Entry* Find(std::string_view name) const;
    /// The nearest scene hook of this level or a base level, or null.
    SceneHook sceneHook() const;
    /// The levels from the root base to this one.
    std::vector<const FieldTable*> Levels() const;

    /// The table of a class without designer fields.
    static const FieldTable& None();

private:
    template <class C>
    static C* OwnerAs(void* owner) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return dynamic_cast<C*>(static_cast<Object*>(owner));
        } else {
            return static_cast<C*>(owner);
        }
    }

    const FieldTable* base_;
    std::vector<Entry> entries_;
    SceneHook sceneHook_ = nullptr;
};

template <class T>
concept HasDesignerFields = requires {
    { T::DesignerFields() } -> std::convertible_to<const FieldTable&>;
};

/// The type's designer-field table, or the empty one for a type that declares none.
template <class T>
const FieldTable* DesignerFieldsOf() {
    if constexpr (HasDesignerFields<T>) {
        return &T::DesignerFields();
    } else {
        return &FieldTable::None();
    }
}

/// The value type of a record member whose table lives outside the record's own type (a record of a lower
/// layer described where it is used): the body of a `DescribeValue` overload.
inline ValueType RecordValueType(const FieldTable& table, std::string_view name = "record") {
    ValueType type;
    type.kind = ValueKind::Record;
    type.name = name;
    type.record = &table;
    return type;
}

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeEnum(e) } -> std::convertible_to<const EnumTable&>;
};

template <class M>
concept DescribedValue = requires(const M* m) {
    { DescribeValue(m) } -> std::convertible_to<const ValueType&>;
};

namespace Detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class M, class V>
void AssignAs(void* slot, const void* value) {
    *static_cast<M*>(slot) = static_cast<M>(*static_cast<const V*>(value));
}
} // namespace Detail

template <class M>
const ValueType& ValueTypeOf() {
    static const ValueType type = [] {
        ValueType t;
        if constexpr (DescribedValue<M>) {
            return DescribeValue(static_cast<const M*>(nullptr));
        } else if constexpr (std::is_same_v<M, bool>) {
            t.kind = ValueKind::Bool;
            t.name = "bool";
            t.assign = &Detail::AssignAs<M, bool>;
        } else if constexpr (std::is_integral_v<M>) {
            t.kind = ValueKind::Int;
            t.name = "integer";
            t.minimum = static_cast<std::int64_t>(std::numeric_limits<M>::min());
            t.maximum = std::numeric_limits<M>::max() > static_cast<std::uint64_t>(INT64_MAX)
                            ? INT64_MAX
                            : static_cast<std::int64_t>(std::numeric_limits<M>::max());
            t.assign = &Detail::AssignAs<M, std::int64_t>;
        } else if constexpr (std::is_floating_point_v<M>) {
            t.kind = std::is_same_v<M, float> ? ValueKind::Float : ValueKind::Double;
            t.name = std::is_same_v<M, float> ? "float" : "double";
            t.assign = &Detail::AssignAs<M, double>;
        } else if constexpr (std::is_same_v<M, std::string>) {
            t.kind = ValueKind::Text;
            t.name = "text";
            t.assign = &Detail::AssignAs<M, std::string>;
        } else if constexpr (DescribedEnum<M>) {
            t.enumTable = &DescribeEnum(M{});
            t.kind = t.enumTable->flags ? ValueKind::Flags : ValueKind::Enum;
            t.name = t.enumTable->flags ? "flags" : "enum";
            using U = std::underlying_type_t<M>;
            t.minimum = static_cast<std::int64_t>(std::numeric_limits<U>::min());
            t.maximum = static_cast<std::int64_t>(std::numeric_limits<U>::max());
            t.assign = [](void* slot, const void* value) {
                *static_cast<M*>(slot) =
                    static_cast<M>(static_cast<U>(*static_cast<const std::int64_t*>(value)));
            };
        } else if constexpr (std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> ||
                             std::is_same_v<M, Vector4>) {
            t.kind = std::is_same_v<M, Vector2>   ? ValueKind::Vector2
                     : std::is_same_v<M, Vector3> ? ValueKind::Vector3
                                                  : ValueKind::Vector4;
            t.name = "vector";
            t.assign = [](void* slot, const void* value) {
                const auto& v = *static_cast<const Vector4*>(value);
                if constexpr (std::is_same_v<M, Vector2>) {
                    *static_cast<M*>(slot) = Vector2(v.x, v.y);
                } else if constexpr (std::is_same_v<M, Vector3>) {
                    *static_cast<M*>(slot) = Vector3(v.x, v.y, v.z);
                } else {
                    *static_cast<M*>(slot) = v;
                }
            };
        } else if constexpr (std::is_same_v<M, Quaternion>) {
            t.kind = ValueKind::Quaternion;
            t.name = "rotation";
            t.assign = &Detail::AssignAs<M, Quaternion>;
        } else if constexpr (std::is_same_v<M, Color>) {
            t.kind = ValueKind::Color;
            t.name = "colour";
            t.assign = &Detail::AssignAs<M, Color>;
        } else if constexpr (HasDesignerFields<M>) {
            t.kind = ValueKind::Record;
            t.name = "record";
            t.record = &M::DesignerFields();
        } else if constexpr (Detail::IsVector<M>::value) {
            using E = typename Detail::IsVector<M>::Element;
            static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no element slots");
            t.kind = ValueKind::List;
            t.name = "list";
            t.element = &ValueTypeOf<E>();
            t.resize = [](void* list, std::size_t count) { static_cast<M*>(list)->resize(count); };
            t.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<M*>(list))[index]; };
        } else if constexpr (Detail::IsOptional<M>::value) {
            using V = typename Detail::IsOptional<M>::Value;
            t.kind = ValueKind::Optional;
            t.name = "optional";
            t.element = &ValueTypeOf<V>();
            t.reset = [](void* optional) { static_cast<M*>(optional)->reset(); };
            t.emplace = [](void* optional) -> void* { return &static_cast<M*>(optional)->emplace(); };
        } else if constexpr (Detail::IsRef<M>::value) {
            using T = typename Detail::IsRef<M>::Target;
            t.kind = ValueKind::Reference;
            t.name = "reference";
            t.accepts = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
            t.assign = [](void* slot, const void* value) {
                auto* object = *static_cast<Object* const*>(value);
                *static_cast<M*>(slot) = M(dynamic_cast<T*>(object));
            };
        } else {
            static_assert(sizeof(M) == 0, "no designer value kind for this member type");
        }
        return t;
    }();
    return type;
}

} // namespace Engine
