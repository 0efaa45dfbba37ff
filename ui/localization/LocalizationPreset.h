#pragma once
// The localisation asset: the offered languages and the font presets, each with its active choice.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "ui/localization/FontManager.h"
#include "ui/localization/PresetManager.h"

#include <string>
#include <vector>

namespace Vorn::UI {

class LocalizationPreset : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.LocalizationPreset")
public:
    PresetManager presetManager;
    FontManager fontManager;

    /// The stored language, or "en" when none is stored.
    std::string GetLanguage() const;
    /// Stores the code, switches language and font, and saves the store at once.
    void SetLanguage(const std::string& isoCode);
    /// The ISO codes of the offered languages, in designer order.
    std::vector<std::string> GetAllLanguages() const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
