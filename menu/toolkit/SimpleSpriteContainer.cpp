/*
 * Answers lookups by sprite name from a map filled out of the designers' list.
 */
#include "menu/toolkit/SimpleSpriteContainer.h"

#include "engine/core/Log.h"

namespace Vorn::Game::Menu {

std::shared_ptr<Engine::Sprite> SimpleSpriteContainer::Get(const std::string& id) {
    if (id.empty()) {
        return nullptr;
    }
    if (Dict.size() != sprites.size()) {
        Dict.clear();
        for (const auto& sprite : sprites) {
            if (sprite) {
                // Null slots are left out, and for a repeated name the later sprite replaces the
                // earlier one.
                Dict.insert_or_assign(sprite->name(), sprite);
            }
        }
    }
    const auto found = Dict.find(id);
    if (found == Dict.end()) {
        Engine::Debug::LogError("Sprite is not found:" + id);
        return nullptr;
    }
    return found->second;
}

} // namespace Vorn::Game::Menu
