#pragma once
// Hero, costume, snapshot, skin, paint-weapon and Super templates by item id, loaded from the resource
// folders; each gives the template's component of the asked kind, or null when nothing is stored there.
// Ids come from players' settings, so only plain item ids (letters, digits, "_" and "-") become paths;
// any other id is refused with a warning and gives null.

#include "engine/assets/Resources.h"

#include <string>
#include <string_view>

namespace Vorn::Gameplay {

class Prefabs {
public:
    template <class T>
    static T* GetCharacter(const std::string& heroId) {
        return Load<T>("Prefabs/Characters/", heroId, "");
    }
    template <class T>
    static T* GetCharacterDefaultCostume(const std::string& heroId) {
        return Load<T>("Prefabs/Characters/DefaultCostumes/", heroId, "");
    }
    template <class T>
    static T* GetCharacterSnapshot(const std::string& heroId) {
        return Load<T>("Prefabs/Characters/SnapshotEffect/", heroId, "_snapshot");
    }
    template <class T>
    static T* GetPaintWeapon(const std::string& paintWeaponId) {
        return Load<T>("Prefabs/Paint/Weapons/", paintWeaponId, "");
    }
    template <class T>
    static T* GetPaintWeaponDefaultSkin(const std::string& paintWeaponId) {
        return Load<T>("Prefabs/Paint/DefaultSkins/", paintWeaponId, "");
    }
    template <class T>
    static T* GetSkin(const std::string& skinId) {
        return Load<T>("Prefabs/Skins/", skinId, "");
    }
    template <class T>
    static T* GetSuperpower(const std::string& superId) {
        return Load<T>("Prefabs/Superpowers/", superId, "");
    }

    /// Non-empty and only letters, digits, "_" and "-": no separator, no "..", nothing a path could
    /// climb out of its folder with.
    static bool IsPlainId(std::string_view id);

private:
    template <class T>
    static T* Load(const char* folder, const std::string& id, const char* suffix) {
        return Accept(id) ? Engine::Resources::Load<T>(folder + id + suffix) : nullptr;
    }
    /// False for an id that is not plain, with a warning naming it (an empty id is simply none).
    static bool Accept(const std::string& id);
};

} // namespace Vorn::Gameplay
