#pragma once
// Makes a hero's costume: the default one of its kind from the game's resources at once, or a chosen
// one from the downloadable content, asynchronously.

#include "engine/assets/ContentHandle.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Vorn::Character {

class Costume;

class CostumeCreator {
public:
    CostumeCreator() = delete;

    /// The content manager exists and its preload has finished.
    static bool IsDownloadFinished();
    /// The hero kind's default costume under `heroRoot`, initialised; null after a logged failure.
    static Costume* InstantiateDefault(Engine::Transform* heroRoot, const std::string& heroId);
    /// Starts copying the costume's content under `parent` (in its local space). An empty id, an id the
    /// catalog does not list as a costume (logged) or a failure to start (logged) give an empty handle.
    static Engine::ContentHandle<Engine::Ref<Engine::GameObject>>
    InstantiateAsync(Engine::Transform* parent, const std::string& costumeId);
    /// The title's costume key prefix, the id and ".prefab".
    static std::string GetAddressableKey(const std::string& costumeId);
};

} // namespace Vorn::Character
