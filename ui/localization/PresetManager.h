#pragma once
// The offered languages and the active one, kept inside the localisation asset. The active preset is
// saved with the asset, so a run starts from the designer's choice.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/localization/LanguagePreset.h"

#include <string>
#include <vector>

namespace Vorn::UI {

struct PresetManager {
    /// The languages offered, in designer order.
    std::vector<Engine::Ref<LanguagePreset>> allPresets;
    Engine::Ref<LanguagePreset> m_preset;

    LanguagePreset* Preset() const { return m_preset.Get(); }
    void SetPreset(LanguagePreset* preset) { m_preset = preset; }

    /// Makes the preset named `isoCode` active with a freshly read pack and announces it; nothing when it
    /// already is (unless forced); a code no preset has is logged and changes nothing.
    void OnChangeLanguage(const std::string& isoCode, bool forceChange);
    /// Reads the active preset's pack again and lists its keys in file order.
    std::vector<std::string> FindAllKeys();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
