/*
 * Chooses the font preset for a language and makes it the active one. A reference ties language
 * codes to a resource path and loads the preset on demand; the manager searches its references,
 * stores the loaded preset, then updates the reading order and raises the font event. A failed
 * search or load stops before any of these three steps.
 */
#include "ui/localization/FontManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "ui/localization/LocalizationEvents.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>

namespace Vorn::UI {

FontPresetReference::FontPresetReference(std::string assetPath, std::vector<std::string> codes)
    : isoCodes(std::move(codes)) {
    constexpr std::string_view prefix = "Assets/Resources/";
    // The search resumes at the erase position, because the text behind the prefix has moved up to
    // it. A doubled prefix is therefore removed completely.
    for (auto at = assetPath.find(prefix); at != std::string::npos; at = assetPath.find(prefix, at)) {
        assetPath.erase(at, prefix.size());
    }
    // A dot counts as the start of an extension only after the last slash: "Fonts/v1.2/Latin"
    // stays whole, while "Fonts/Latin.asset" loses ".asset".
    const auto slash = assetPath.rfind('/');
    if (const auto dot = assetPath.rfind('.');
        dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        assetPath.erase(dot);
    }
    presetPath = std::move(assetPath);
}

FontPreset* FontPresetReference::Load() const {
    return Engine::Resources::Load<FontPreset>(presetPath);
}

const Engine::FieldTable& FontPresetReference::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("presetPath", &FontPresetReference::presetPath)
                                  .Field("isoCodes", &FontPresetReference::isoCodes);
    return table;
}

void FontManager::OnChangeLanguage(const std::string& isoCode, bool forceChange) {
    // This asks the code list of the preset itself; the search below uses the separate list of
    // each reference. With no active preset the search always runs.
    if (const FontPreset* active = preset(); active != nullptr && active->Serves(isoCode) && !forceChange) {
        return;
    }
    // When several references list the code, the first one wins.
    const auto reference = std::find_if(fontReferences.begin(), fontReferences.end(), [&](const auto& entry) {
        return std::find(entry.isoCodes.begin(), entry.isoCodes.end(), isoCode) != entry.isoCodes.end();
    });
    FontPreset* font = reference != fontReferences.end() ? reference->Load() : nullptr;
    if (font == nullptr) {
        Engine::Debug::LogError("Font is not found " + isoCode);
        return;
    }
    // The preset and the reading order are in place before the event is raised, so a handler that
    // reads either sees the new font's values.
    SetPreset(font);
    LocalizationOrder::SetRightToLeft(font->isRightToLeftText);
    LocalizationEvents::RaiseOnFontChanged(font);
}

const Engine::FieldTable& FontManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("fontReferences", &FontManager::fontReferences)
                                  .Field("m_preset", &FontManager::m_preset);
    return table;
}

} // namespace Vorn::UI
