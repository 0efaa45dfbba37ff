/*
 * Keeps the chosen language code in PlayerPrefs and passes each change to the two managers, which
 * hold the active language and font.
 */
#include "ui/localization/LocalizationPreset.h"

#include "engine/storage/PlayerPrefs.h"
#include "ui/localization/LanguageConst.h"

namespace Vorn::UI {

std::string LocalizationPreset::GetLanguage() const {
    return Engine::PlayerPrefs::GetString(LanguageConst::PREF_KEY_LANG, LanguageConst::DEFAULT_LANG);
}

void LocalizationPreset::SetLanguage(const std::string& isoCode) {
    // The code is stored as given, without comparing it with the offered presets.
    Engine::PlayerPrefs::SetString(LanguageConst::PREF_KEY_LANG, isoCode);
    presetManager.OnChangeLanguage(isoCode, false);
    fontManager.OnChangeLanguage(isoCode, false);
    Engine::PlayerPrefs::Save();
}

std::vector<std::string> LocalizationPreset::GetAllLanguages() const {
    std::vector<std::string> codes;
    for (const auto& preset : presetManager.allPresets) {
        // Empty slots are skipped, so positions may differ from those in allPresets: slots en,
        // null, de give "en", "de", with "de" at 1 instead of 2.
        if (preset) {
            codes.push_back(preset->Iso());
        }
    }
    return codes;
}

const Engine::FieldTable& LocalizationPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("presetManager", &LocalizationPreset::presetManager)
                                  .Field("fontManager", &LocalizationPreset::fontManager);
    return table;
}

} // namespace Vorn::UI
