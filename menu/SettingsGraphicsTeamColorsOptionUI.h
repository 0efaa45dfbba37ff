#pragma once
// One team-colour choice of the settings screen: a toggle that stores its preset's path (empty for the
// default preset) as the player's choice, and starts on when that is the stored choice. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "presentation/team/TeamGraphicsManager.h"
#include "ui/UIToggle.h"

namespace Vorn::Game::Menu {

class SettingsGraphicsTeamColorsOptionUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsGraphicsTeamColorsOptionUI")
public:
    Engine::Ref<UI::UIToggle> toggle;
    /// Unset for the default preset.
    Vorn::Gameplay::TeamGraphicsPresetReference preset;

    SettingsGraphicsTeamColorsOptionUI() = default;
    SettingsGraphicsTeamColorsOptionUI& operator=(const SettingsGraphicsTeamColorsOptionUI& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSelected();
};

} // namespace Vorn::Game::Menu
