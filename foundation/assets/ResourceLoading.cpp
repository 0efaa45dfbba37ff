/*
 * Builds a video clip from a text asset found at its path, as the loading step behind
 * ResourceReference's Value.
 */
#include "foundation/assets/ResourceLoading.h"

namespace SharedUtility {

ResourceLoading<Engine::VideoClip>::Handle ResourceLoading<Engine::VideoClip>::Load(const std::string& path) {
    Engine::TextAsset* file = Engine::Resources::Load<Engine::TextAsset>(path);
    if (file == nullptr) {
        // An empty handle makes Value log the path and try again on its next call.
        return nullptr;
    }
    auto clip = std::make_shared<Engine::VideoClip>();
    clip->name = file->name();
    clip->originalPath = path;
    Engine::Resources::UnloadAsset(file); // the clip keeps what it needs
    return clip;
}

} // namespace SharedUtility
