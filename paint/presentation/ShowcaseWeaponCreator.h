#pragma once
// Makes the menus' showcase weapon models: a weapon's default from the game's resources at once, or a
// paint-weapon skin's from the downloadable content, asynchronously. The caller takes the ShowcaseWeapon
// of a finished copy and binds it with Init.

#include "engine/assets/ContentHandle.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeapon;

class ShowcaseWeaponCreator {
public:
    ShowcaseWeaponCreator() = delete;

    /// The content manager exists and its preload has finished.
    static bool IsDownloadFinished();
    /// The weapon's default showcase model under `parent`, named as its template; null after a logged
    /// failure.
    static ShowcaseWeapon* InstantiateDefault(Engine::Transform* parent, const std::string& paintWeaponId);
    /// Starts copying the skin's showcase model under `parent` (in its local space). An empty id, an id the
    /// catalog does not list as a paint-weapon skin (logged) or a failure to start (logged) give an empty
    /// handle.
    static Engine::ContentHandle<Engine::Ref<Engine::GameObject>>
    InstantiateAsync(Engine::Transform* parent, const std::string& paintWeaponSkinId);
    /// The title's showcase skin key prefix, the id and ".prefab".
    static std::string GetAddressableKey(const std::string& paintWeaponSkinId);
};

} // namespace Vorn::Gameplay::Presentation
