#pragma once
// How the overlays find and show their elements: children of the template's names, searched depth first,
// taken only where the designer left the field empty.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace Vorn::Gameplay::OverlayElements {

inline Engine::Transform* FindDeep(Engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (Engine::Transform* found = FindDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void Bind(Engine::Ref<T>& field, Engine::Transform& root, std::string_view name) {
    if (field) {
        return;
    }
    if (Engine::Transform* child = FindDeep(root, name)) {
        field = Engine::Ref<T>(child->GetComponent<T>());
    }
}

inline void Show(Engine::Component* element, bool shown) {
    if (element != nullptr) {
        element->gameObject()->SetActive(shown);
    }
}

} // namespace Vorn::Gameplay::OverlayElements
