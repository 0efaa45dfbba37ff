#pragma once
// A list of sprites looked up by sprite name (flags by lower-case country code, for one). The name map is
// built on first lookup and rebuilt whenever its size differs from the list's.

#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vorn::Game::Menu {

class SimpleSpriteContainer : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Game.Menu.SimpleSpriteContainer")
public:
    /// Set by the designers; an empty slot is null.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> Dict;

    SimpleSpriteContainer() = default;

    /// The sprite of that name; null for an empty id, and null (logged) for an unknown one.
    std::shared_ptr<Engine::Sprite> Get(const std::string& id);
};

} // namespace Vorn::Game::Menu
