/*
 * Turns a clip document, which holds a name and a length, into an audio clip registered under the
 * document's own path.
 */
#include "ui/sound/SilentClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

namespace Vorn::UI {

const Engine::FieldTable& SilentClip::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("clipName", &SilentClip::clipName).Field("length", &SilentClip::length);
    return table;
}

void SilentClip::EnsureRegistered(std::string_view path) {
    // An empty path, or one that already loads, ends here, so repeated calls do not register a
    // second clip.
    if (path.empty() || Engine::AudioClip::Load(path) != nullptr) {
        return;
    }
    if (const SilentClip* document = Engine::Resources::Load<SilentClip>(path)) {
        Engine::AudioClip::Register(std::string(path),
                                    Engine::AudioClip::Create(document->clipName, document->length));
    }
}

} // namespace Vorn::UI
