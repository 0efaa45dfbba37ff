/*
 * Answers sprite lookups by id from a map that LoadDict derives from the designer's list. Both
 * lookups go through TryGet, which brings the map up to date first.
 */
#include "menu/SpriteContainer.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/Log.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& SpriteIdPair::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("id", &SpriteIdPair::id).Field("sprite", &SpriteIdPair::sprite);
    return table;
}

const Engine::FieldTable& SpriteContainer::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("spriteList", &SpriteContainer::spriteList);
    return table;
}

void SpriteContainer::LoadDict() {
    // Equal sizes count as up to date. Empty slots and repeated ids make the map smaller: three
    // pairs with two sharing an id give two entries, so the next lookup builds it again.
    if (Dict.size() == spriteList.size()) {
        return;
    }
    Dict.clear();
    for (const auto& pair : spriteList) {
        if (pair) {
            Dict.insert_or_assign(pair->id, pair->sprite);
        }
    }
}

bool SpriteContainer::TryGet(const std::string& id, std::shared_ptr<Engine::Sprite>& result) {
    result = nullptr;
    if (id.empty()) {
        return false;
    }
    LoadDict();
    const auto found = Dict.find(id);
    if (found == Dict.end()) {
        return false;
    }
    result = found->second;
    return true;
}

std::shared_ptr<Engine::Sprite> SpriteContainer::Get(const std::string& id) {
    std::shared_ptr<Engine::Sprite> result;
    // An empty id means no sprite is wanted, so it returns null without an error.
    if (!TryGet(id, result) && !id.empty()) {
        Engine::Debug::LogError("Sprite is not found " + id);
    }
    return result;
}

} // namespace Vorn::Game::Menu
