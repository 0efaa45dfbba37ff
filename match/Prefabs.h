#pragma once
// Hero, costume, skin and paint-weapon templates by id, loaded from the resource folders; each gives
// the template's component of the asked kind, or null when nothing is stored there.

#include "engine/assets/Resources.h"

#include <string>

namespace Vorn::Gameplay {

class Prefabs {
public:
    template <class T>
    static T* GetCharacter(const std::string& heroId) {
        return Engine::Resources::Load<T>("Prefabs/Characters/" + heroId);
    }
    template <class T>
    static T* GetCharacterDefaultCostume(const std::string& heroId) {
        return Engine::Resources::Load<T>("Prefabs/Characters/DefaultCostumes/" + heroId);
    }
    template <class T>
    static T* GetCharacterSnapshot(const std::string& heroId) {
        return Engine::Resources::Load<T>("Prefabs/Characters/SnapshotEffect/" + heroId + "_snapshot");
    }
    template <class T>
    static T* GetSkin(const std::string& skinId) {
        return Engine::Resources::Load<T>("Prefabs/Skins/" + skinId);
    }
    template <class T>
    static T* GetPaintWeapon(const std::string& id) {
        return Engine::Resources::Load<T>("Prefabs/Paint/Weapons/" + id);
    }
};

} // namespace Vorn::Gameplay
