/*
 * Fills and empties the pack held by a language preset. The preset's own methods forward to the
 * loader, which reads the text resource, parses it and stores the result in the preset. Failures
 * end in the log and do not reach the caller.
 */
#include "ui/localization/LanguagePreset.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Vorn::UI {

void LanguagePreset::SetIso(std::string iso) {
    // An asset without a name keeps having none; the new code is then dropped silently.
    if (!name().empty()) {
        SetName(std::move(iso));
    }
}

void LanguagePreset::Load() {
    PresetLoader::Load(*this);
}

void LanguagePreset::Unload() {
    PresetLoader::Unload(*this);
}

bool LanguagePreset::IsLoaded() const {
    return PresetLoader::IsPackLoaded(*this);
}

const Engine::FieldTable& LanguagePreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("resourcePath", &LanguagePreset::resourcePath)
                                  .Field("countries", &LanguagePreset::countries)
                                  .Field("systemLanguages", &LanguagePreset::systemLanguages);
    return table;
}

void PresetLoader::Load(LanguagePreset& preset) {
    TryLoadFromResources(preset);
}

void PresetLoader::TryLoadFromResources(LanguagePreset& preset) {
    try {
        const auto* text = Engine::Resources::Load<Engine::TextAsset>(preset.resourcePath);
        if (text == nullptr) {
            throw std::runtime_error("Language pack not found at '" + preset.resourcePath + "'");
        }
        // The assignment happens only after parsing has succeeded, so an exception leaves the held
        // pack as it was.
        preset.languagePack = LanguagePack::Parse(text->text());
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // After an unload and a failed read, a preset named "de" gets a pack with code "de" and no
    // texts.
    if (!preset.languagePack) {
        preset.languagePack = LanguagePack{preset.Iso(), {}, {}};
    }
}

void PresetLoader::Unload(LanguagePreset& preset) {
    preset.languagePack.reset();
}

bool PresetLoader::IsPackLoaded(const LanguagePreset& preset) {
    // The pack's presence is tested first, since its code can be read only then. The number of
    // texts plays no part.
    return preset.languagePack && !preset.languagePack->code.empty() && !preset.Iso().empty();
}

} // namespace Vorn::UI
