#pragma once
// The scene-wide search of the UI framework: every component of a type in the loaded scenes, inactive
// ones included, in the engine's order. Objects hidden from the scene views (not editable, or hidden and
// never saved) are editor helpers and are left out. Header-only so that the localisation layer, which the
// rest of the UI framework stands on, can use it without depending on it.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Vorn::UI::Utility {

/// A new list of every live component of type T (or implementing T); the engine lists each once.
template <class T>
std::vector<T*> FindInSceneAll() {
    std::vector<T*> found;
    Engine::Detail::VisitObjectsOfType<T>(true, [&found](T* match) {
        const auto flags = static_cast<const Engine::Component*>(match)->gameObject()->hideFlags();
        if (flags != Engine::HideFlags::NotEditable && flags != Engine::HideFlags::HideAndDontSave) {
            found.push_back(match);
        }
        return true;
    });
    return found;
}

} // namespace Vorn::UI::Utility
