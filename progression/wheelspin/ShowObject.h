#pragma once
// Shows or hides a component's object; an unset component is passed over, as a designer may leave one out.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Vorn::Game::Menu {

inline void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace Vorn::Game::Menu
