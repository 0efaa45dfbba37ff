#pragma once
// Makes a paint weapon's skin: the weapon's default from the game's resources at once, or a chosen one
// from the downloadable content, asynchronously.

#include "engine/assets/ContentHandle.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay::Weapons {

class WeaponSkin;

class WeaponSkinCreator {
public:
    WeaponSkinCreator() = delete;

    /// The content manager exists and its preload has finished.
    static bool IsDownloadFinished();
    /// The weapon's default skin under `parent`, named as its template; null after a logged failure.
    static WeaponSkin* InstantiateDefault(Engine::Transform* parent, const std::string& paintWeaponId);
    /// Starts copying the skin's content under `parent` (in its local space). An empty id, an id the
    /// catalog does not list as a paint-weapon skin (logged) or a failure to start (logged) give an empty
    /// handle.
    static Engine::ContentHandle<Engine::Ref<Engine::GameObject>> InstantiateAsync(Engine::Transform* parent,
                                                                                   const std::string& skinId);
    /// The title's paint-weapon skin key prefix, the id and ".prefab".
    static std::string GetAddressableKey(const std::string& skinId);
};

} // namespace Vorn::Gameplay::Weapons
