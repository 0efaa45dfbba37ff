/*
 * Takes the sound preset from the scene's SoundManager on first request and keeps it in a static
 * reference.
 */
#include "ui/sound/SoundIdentityPreset.h"

#include "engine/core/Application.h"
#include "ui/sound/SoundManager.h"

namespace Vorn::UI {

SoundIdentityPreset* SoundIdentityPreset::Inst() {
    static bool resetInstalled = false;
    if (!resetInstalled) {
        resetInstalled = true;
        // Added once, so the static reference lets go of the preset at shutdown.
        Engine::Application::shuttingDown() += Engine::Action<>([] { cached_.Reset(); });
    }
    if (!cached_) {
        if (SoundManager* manager = SoundManager::Inst(); manager != nullptr && manager->soundPreset) {
            cached_ = manager->soundPreset.Get();
        }
    }
    return cached_.Get();
}

bool SoundIdentityPreset::HasInstance() {
    // Stays false until Inst has found a preset, because this does not search.
    return static_cast<bool>(cached_);
}

} // namespace Vorn::UI
