#pragma once
// The font presets by language and the active one, kept inside the localisation asset; the active preset
// is saved with the asset. A change of font also sets the reading order.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/localization/FontPreset.h"

#include <string>
#include <vector>

namespace Vorn::UI {

/// Where a font preset is and which languages it serves.
struct FontPresetReference {
    /// Resource path of the preset, without extension.
    std::string presetPath;
    std::vector<std::string> isoCodes;

    FontPresetReference() = default;
    /// From an asset path of the project ("Assets/Resources/Fonts/Latin.asset" gives "Fonts/Latin").
    FontPresetReference(std::string assetPath, std::vector<std::string> codes);

    /// The preset, or null when nothing is at the path.
    FontPreset* Load() const;

    static const Engine::FieldTable& DesignerFields();
};

struct FontManager {
    std::vector<FontPresetReference> fontReferences;
    Engine::Ref<FontPreset> m_preset;

    FontPreset* preset() const { return m_preset.Get(); }
    void SetPreset(FontPreset* font) { m_preset = font; }

    /// Makes the font of `isoCode` active, sets the reading order and announces it; nothing when the
    /// active font already serves the code (unless forced). A code no reference serves, or a reference
    /// whose preset is missing, is logged and keeps the current font and order.
    void OnChangeLanguage(const std::string& isoCode, bool forceChange);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
