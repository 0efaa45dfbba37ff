#include "menu/SpriteContainer.h"

#include "engine/core/Log.h"

namespace Vorn::Game::Menu {

void SpriteContainer::LoadDict() {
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
    if (!TryGet(id, result) && !id.empty()) {
        Engine::Debug::LogError("Sprite is not found " + id);
    }
    return result;
}

} // namespace Vorn::Game::Menu
