/*
 * Ties a toggle to one team colour preset. Awake subscribes to the toggle and switches it on if
 * the stored selection is this preset's path, and selecting the toggle stores that path.
 */
#include "menu/SettingsGraphicsTeamColorsOptionUI.h"

namespace Vorn::Game::Menu {

using Vorn::Gameplay::TeamGraphicsManager;

SettingsGraphicsTeamColorsOptionUI&
SettingsGraphicsTeamColorsOptionUI::operator=(const SettingsGraphicsTeamColorsOptionUI& other) {
    toggle = other.toggle;
    // Builds a new reference from the path alone, so nothing else the other reference holds is
    // carried over.
    preset = Vorn::Gameplay::TeamGraphicsPresetReference(other.preset.resourcePath);
    return *this;
}

const Engine::FieldTable& SettingsGraphicsTeamColorsOptionUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("toggle", &SettingsGraphicsTeamColorsOptionUI::toggle)
                                  .Field("preset", &SettingsGraphicsTeamColorsOptionUI::preset);
    return table;
}

void SettingsGraphicsTeamColorsOptionUI::Awake() {
    UI::UIToggle* target = toggle.Get();
    if (target == nullptr) {
        return;
    }
    target->onSelectedEvent.Add(
        Engine::Action<>::Bind<&SettingsGraphicsTeamColorsOptionUI::OnSelected>(this));
    // Runs after the subscription; should SetState raise the event, OnSelected merely stores the
    // path already selected.
    if (TeamGraphicsManager::SelectedPreset().Value().value_or(std::string()) == preset.resourcePath) {
        target->SetState(true);
    }
}

void SettingsGraphicsTeamColorsOptionUI::OnDestroy() {
    if (UI::UIToggle* target = toggle.Get()) {
        // Removal works with a newly bound action, so it relies on actions comparing equal when
        // object and method match.
        target->onSelectedEvent.Remove(
            Engine::Action<>::Bind<&SettingsGraphicsTeamColorsOptionUI::OnSelected>(this));
    }
}

void SettingsGraphicsTeamColorsOptionUI::OnSelected() {
    TeamGraphicsManager::SelectedPreset().SetValue(preset.IsSet() ? preset.resourcePath : std::string());
}

} // namespace Vorn::Game::Menu
