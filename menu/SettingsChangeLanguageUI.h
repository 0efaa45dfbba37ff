#pragma once
// The settings screen's language buttons call SetLanguage with their code: the localisation stores it
// under "language" and switches texts and fonts. Main thread.

#include "engine/core/Behaviour.h"

#include <string>

namespace Vorn::Game::Menu {

class SettingsChangeLanguageUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsChangeLanguageUI")
public:
    /// Nothing when the scene has no localisation.
    void SetLanguage(const std::string& isoCode);
};

} // namespace Vorn::Game::Menu
