#pragma once
// "Is this component a T?" answered once per component class and thread. The lookups (GetComponent,
// FindObjectsOfType) ask it of every component they pass, and a failing dynamic_cast walks the class tree
// comparing type names, while a component's class, and so the answer, never changes. Answers are kept per
// thread so that lookups on several threads need no lock.

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine::Detail {

template <class T>
bool IsOfClass(const Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        const ComponentType* type = component.Type();
        if (type == nullptr) {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
        enum Answer : std::uint8_t { Unknown, No, Yes };
        thread_local std::vector<Answer> answers;
        if (type->index >= answers.size()) {
            answers.resize(type->index + 1, Unknown);
        }
        Answer& answer = answers[type->index];
        if (answer == Unknown) {
            answer = dynamic_cast<const T*>(&component) != nullptr ? Yes : No;
        }
        return answer == Yes;
    }
}

/// The component as a T, or null: dynamic_cast's answer.
template <class T>
T* AsClass(Component* component) {
    if (!IsOfClass<T>(*component)) {
        return nullptr;
    }
    if constexpr (requires(Component * c) { static_cast<T*>(c); }) {
        return static_cast<T*>(component); // a component class derived without virtual bases
    } else {
        return dynamic_cast<T*>(component); // an interface beside Component, or behind a virtual base
    }
}

} // namespace Engine::Detail
