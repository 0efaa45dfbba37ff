#pragma once
// The built-in resources: the files under assets/Resources, by path without extension.
//
// A path is relative and "/"-separated, of the characters A-Z a-z 0-9 _ . - (no "." or ".." part, no
// absolute path, no backslash, no link leading out of the folder); a refused path logs an error and gives
// none. Templates and settings assets are <path>.json (assets/README.md); text assets any other file, or a
// JSON file read as text. Loaded assets are cached while they live; a miss or a malformed file (logged by
// the reader) gives none and is looked for again at the next call. Main thread.

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class AudioClip;
class Sprite;

namespace Detail {
Object* LookUpAsset(const std::string& path, bool (*accepts)(const Object*), std::string& error);
}

class Resources {
public:
    /// A template (T = GameObject), the component of type T on a template's root, a settings asset of
    /// type T, or a text asset (T = TextAsset); null when there is none.
    template <class T>
    static T* Load(std::string_view path) {
        if constexpr (std::is_same_v<T, TextAsset>) {
            return static_cast<TextAsset*>(LoadText(path));
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return dynamic_cast<GameObject*>(LoadFile(path));
        } else if constexpr (std::is_base_of_v<Component, T>) {
            auto* object = dynamic_cast<GameObject*>(LoadFile(path));
            return object != nullptr ? object->GetComponent<T>() : nullptr;
        } else {
            static_assert(std::is_base_of_v<ScriptableObject, T>, "Resources loads templates and assets");
            return dynamic_cast<T*>(LoadFile(path));
        }
    }

    /// A picture (<path>.png or .jpg) as a sprite of the whole image; null when there is none or it does
    /// not decode (logged). Cached while it is held.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);

    /// A sound (<path>.wav) as a clip with its samples; null when there is no such file (quietly: a clip
    /// may come from elsewhere) or it does not decode (logged). The audio layer's file loader.
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    /// Forgets and destroys a loaded settings or text asset (templates and components are refused).
    static void UnloadAsset(Object* asset);
    /// Forgets every cached asset (they stay alive).
    static void ClearCache();
    /// Releases the assets nothing refers to any more. Every loaded asset here is owned by its cache or
    /// its holder, so there is nothing to release: the call is recorded in MemoryJournal
    /// ("Resources.UnloadUnusedAssets") and does nothing else.
    static void UnloadUnusedAssets();
    /// The folder of the built-in resources; assets/Resources by default (tests use their own).
    static void SetRoot(std::string folder);
    static const std::string& Root();
    /// Whether a path has the allowed form (the file's place is checked when it is read).
    static bool IsAllowedPath(std::string_view path);

private:
    friend Object* Detail::LookUpAsset(const std::string&, bool (*)(const Object*), std::string&);
    static Object* LoadFile(std::string_view path);
    static Object* LoadText(std::string_view path);
};

} // namespace Engine
