#pragma once
// A designer list of sprites built into the game, each under a text id. The id map is built on first
// lookup and rebuilt whenever its size differs from the list's (a later pair of an id replaces an earlier).

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vorn::Game::Menu {

struct SpriteIdPair {
    std::string id;
    std::shared_ptr<Engine::Sprite> sprite;

    static const Engine::FieldTable& DesignerFields();
};

class SpriteContainer : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Game.Menu.SpriteContainer")
public:
    /// An absent entry stands for an empty slot of the list.
    std::vector<std::optional<SpriteIdPair>> spriteList;
    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> Dict;

    SpriteContainer() = default;

    static const Engine::FieldTable& DesignerFields();

    /// False and null for an empty or absent id.
    bool TryGet(const std::string& id, std::shared_ptr<Engine::Sprite>& result);
    /// As TryGet; an absent id is logged.
    std::shared_ptr<Engine::Sprite> Get(const std::string& id);

private:
    void LoadDict();
};

} // namespace Vorn::Game::Menu
