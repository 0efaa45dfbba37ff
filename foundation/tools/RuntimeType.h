#pragma once
// A component type chosen at run time, for the searches that take their type as a value. Any C++ type
// can be named; the searches that check it refuse, with a logged error, a type that does not derive
// from Engine::Component (an interface matches its implementers only in the compile-time forms).

#include "engine/core/Component.h"

#include <type_traits>

namespace SharedUtility {

class RuntimeType {
public:
    template <class T>
    static RuntimeType Of() {
        RuntimeType type;
        type.isComponent_ = std::is_base_of_v<Engine::Component, T>;
        if constexpr (std::is_polymorphic_v<T>) {
            type.matches_ = [](const Engine::Component* component) {
                return dynamic_cast<const T*>(component) != nullptr;
            };
        }
        return type;
    }

    /// Whether the type derives from the engine's component type.
    bool IsComponent() const { return isComponent_; }
    /// Whether the component is of the type (or derives from it).
    bool Matches(const Engine::Component* component) const {
        return component != nullptr && matches_(component);
    }

    friend bool operator==(const RuntimeType& a, const RuntimeType& b) { return a.matches_ == b.matches_; }

private:
    RuntimeType() = default;
    static bool MatchesNothing(const Engine::Component*) { return false; }

    bool (*matches_)(const Engine::Component*) = &MatchesNothing;
    bool isComponent_ = false;
};

} // namespace SharedUtility
