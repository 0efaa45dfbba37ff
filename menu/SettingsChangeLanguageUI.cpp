/*
 * Passes a language button's code on to the localisation's presets, and does nothing while the
 * localisation or its presets are missing.
 */
#include "menu/SettingsChangeLanguageUI.h"

#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationPreset.h"

namespace Vorn::Game::Menu {

void SettingsChangeLanguageUI::SetLanguage(const std::string& isoCode) {
    if (!UI::Localization::HasInstanceCheck()) {
        return;
    }
    if (UI::LocalizationPreset* presets = UI::Localization::Inst()->localization.Get()) {
        presets->SetLanguage(isoCode);
    }
}

} // namespace Vorn::Game::Menu
