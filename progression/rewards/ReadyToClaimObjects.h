#pragma once
// A reward card's ready-to-claim decorations: switched together, judged by the first, so that a card
// plays its "claimable" animation only when the state really changes.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Vorn::Game::Menu {

/// Shows or hides the decorations; false when there are none or they already showed that state.
inline bool SetReadyToClaimObjects(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool ready) {
    if (objects.empty()) {
        return false;
    }
    const Engine::GameObject* first = objects.front().Get();
    if (first != nullptr && first->activeSelf() == ready) {
        return false;
    }
    for (const auto& object : objects) {
        if (Engine::GameObject* target = object.Get()) {
            target->SetActive(ready);
        }
    }
    return true;
}

} // namespace Vorn::Game::Menu
