/*
 * Finds a mode's settings or an arena by scanning the designer lists in order; the returned
 * pointers lead into those lists, so changing a list can invalidate them.
 */
#include "match/GameplaySettings.h"

namespace Vorn::Gameplay {

const GameModeSettings* GameplaySettings::GetMode(std::string_view modeId) const {
    for (const GameMode& mode : allModes) {
        if (mode.m_Settings.Id() == modeId) {
            return &mode.m_Settings;
        }
    }
    return nullptr;
}

const SceneSettings* GameplaySettings::GetScene(std::string_view id) const {
    for (const SceneSettings& scene : allScenes) {
        if (scene.id == id) {
            return &scene;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay
