#pragma once
// What the engine knows of a component type: its names, how to make one, how to copy one, and where it
// runs among the others.
//
// Copies (Instantiate) assign the source component to a freshly made one with the type's copy
// assignment, while references inside the copied hierarchy are redirected to the copies. A component
// type that owns resources defines its copy assignment accordingly.
//
// A type may declare `static constexpr int ExecutionOrder = -9999;`: lower runs first in every phase,
// creation order breaks ties. For a behaviour, the type also records which per-frame hooks its class has a
// body of its own for (Behaviour::OwnFrameHooks), so the frame calls only those. A type with `static const
// FieldTable& DesignerFields()` is read from scene and template files through that table (FieldTable.h).

#include "engine/core/FieldTable.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Behaviour;
class Component;

template <class T>
concept HasExecutionOrder = requires {
    { T::ExecutionOrder } -> std::convertible_to<int>;
};

struct ComponentType {
    std::string fullName;
    std::string shortName;
    int executionOrder = 0;
    Component* (*create)() = nullptr;
    void (*copy)(Component& destination, const Component& source) = nullptr;
    const FieldTable* fields = nullptr;
    /// Bit (1 << FrameHook) set: the frame calls that hook on this type's behaviours.
    std::uint8_t frameHooks = 0xFF;
    /// Dense from 0 in registration order, given by Register (ComponentClass.h keys its answers by it).
    std::uint32_t index = 0;

    template <class T>
    static const ComponentType& Of();

    /// A registered type by full or short name (for scene and template files), or null.
    static const ComponentType* Find(const std::string& name);
    /// Gives a type declared without DesignerFields its table (an engine layer's registration).
    static void AttachFields(const ComponentType& type, const FieldTable& fields);

private:
    static const ComponentType& Register(ComponentType type);
};

template <class T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    static_assert(std::is_default_constructible_v<T>, "components are made without arguments");
    static_assert(std::is_copy_assignable_v<T>, "Instantiate copies components by assignment");
    static const ComponentType& type = Register(ComponentType{
        FullTypeName<T>(),
        ShortTypeName<T>(),
        [] {
            if constexpr (HasExecutionOrder<T>) {
                return static_cast<int>(T::ExecutionOrder);
            } else {
                return 0;
            }
        }(),
        []() -> Component* { return new T(); },
        [](Component& destination, const Component& source) {
            static_cast<T&>(destination) = static_cast<const T&>(source);
        },
        DesignerFieldsOf<T>(),
        [] {
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                return T::template OwnFrameHooks<T>();
            } else {
                return std::uint8_t{0};
            }
        }(),
    });
    return type;
}

} // namespace Engine
