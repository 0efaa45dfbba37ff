#pragma once
// A scene's fallback bot settings for one mode, used when the title data has none for the running mode.

#include "bots/AI_ModeSettings.h"
#include "engine/core/Behaviour.h"

namespace Vorn::Gameplay {

class AI_ModeSettingsPreset : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.AI_ModeSettingsPreset")
public:
    AI_ModeSettingsPreset& operator=(const AI_ModeSettingsPreset& other) {
        Engine::Behaviour::operator=(other);
        settings = other.settings;
        return *this;
    }

    static const Engine::FieldTable& DesignerFields();

    AI_ModeSettings settings{GameplayMode::Brawl};
};

} // namespace Vorn::Gameplay
