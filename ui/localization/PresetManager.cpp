/*
 * Switches between the offered languages and lists the active one's keys. A switch finds its
 * preset before it touches anything, so a failed lookup leaves the active preset and its pack in
 * place. The event comes last, when the new preset is stored and its pack read, so listeners can
 * draw from it.
 */
#include "ui/localization/PresetManager.h"

#include "engine/core/Log.h"
#include "ui/localization/LocalizationEvents.h"

namespace Vorn::UI {

void PresetManager::OnChangeLanguage(const std::string& isoCode, bool forceChange) {
    if (const LanguagePreset* active = Preset();
        active != nullptr && active->Iso() == isoCode && !forceChange) {
        return;
    }
    LanguagePreset* found = nullptr;
    for (const auto& preset : allPresets) {
        // Null entries are skipped, and the first of two presets with the same code wins.
        if (preset && preset->Iso() == isoCode) {
            found = preset.Get();
            break;
        }
    }
    if (found == nullptr) {
        Engine::Debug::Log("Language is missing: " + isoCode);
        return;
    }
    // At most one pack stays in memory.
    for (const auto& preset : allPresets) {
        // The found preset is unloaded too, so a forced switch to the active language reads its
        // file afresh.
        if (preset) {
            PresetLoader::Unload(*preset);
        }
    }
    SetPreset(found);
    PresetLoader::TryLoadFromResources(*found);
    LocalizationEvents::RaiseOnLanguageChanged(found);
}

std::vector<std::string> PresetManager::FindAllKeys() {
    LanguagePreset* active = Preset();
    if (active == nullptr) {
        return {};
    }
    PresetLoader::TryLoadFromResources(*active);
    return active->languagePack ? active->languagePack->keys : std::vector<std::string>{};
}

const Engine::FieldTable& PresetManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("allPresets", &PresetManager::allPresets)
                                  .Field("m_preset", &PresetManager::m_preset);
    return table;
}

} // namespace Vorn::UI
