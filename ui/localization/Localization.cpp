/*
 * Text lookups run Init first, search the pack of the active preset, and turn an exception into a
 * log entry plus a fallback. The language and font choices live in the asset held by the
 * singleton, so each query goes through Asset again and must cope with null. ActiveLanguage and
 * ActiveFont don't run Init: before it they report whatever choice the asset already holds.
 */
#include "ui/localization/Localization.h"

#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "ui/localization/LocalizationStatics.h"

#include <stdexcept>

namespace Vorn::UI {

bool Localization::isInited = false;

namespace {
LocalizationPreset* Asset() {
    Localization* instance = Localization::Inst();
    return instance != nullptr ? instance->localization.Get() : nullptr;
}
} // namespace

void Localization::OnAwake() {
    // Evaluated on each call, so the reported code follows later language switches; it is empty
    // while no language is active.
    Game::LocalData::Sources().language = [] {
        const LanguagePreset* active = ActiveLanguage();
        return active != nullptr ? active->Iso() : std::string();
    };
    Engine::Debug::Guarded(&Init);
}

void Localization::Init() {
    if (isInited) {
        return;
    }
    // Hooked ahead of the checks that throw, so the reset is subscribed even when this attempt
    // fails.
    HookStaticReset();
    if (Inst() == nullptr) {
        throw std::runtime_error("Localization: no localisation singleton");
    }
    LocalizationPreset* asset = Asset();
    if (asset == nullptr) {
        throw std::runtime_error("Localization: no localisation asset");
    }
    // This also writes the code back: with nothing stored, GetLanguage gives "en" and SetLanguage
    // stores "en".
    asset->SetLanguage(asset->GetLanguage());
    // The stored language may be the saved active one, which the switch does not load.
    if (LanguagePreset* active = asset->presetManager.Preset(); active != nullptr && !active->IsLoaded()) {
        PresetLoader::TryLoadFromResources(*active);
    }
    // Set last, so that after a throw above the next lookup tries again.
    isInited = true;
}

LanguagePreset& Localization::RequireActive() {
    LanguagePreset* active = ActiveLanguage();
    if (active == nullptr) {
        throw std::runtime_error("Localization: no active language");
    }
    // The lookups dereference languagePack with no check of their own and rely on this throw.
    if (!active->languagePack) {
        throw std::runtime_error("Localization: the language " + active->Iso() + " has no pack");
    }
    return *active;
}

// A key the pack lacks comes back without a log entry: "menu.play" yields "menu.play". Only
// exceptions are logged here.
std::string Localization::Translate(std::string_view key) {
    try {
        Init();
        if (const std::string* text = RequireActive().languagePack->Find(key)) {
            return *text;
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    return std::string(key);
}

bool Localization::TryGetLocalized(std::string_view key, std::string& value) {
    // Cleared before the search, so a false result never leaves old text behind; key must
    // therefore not be a view into value.
    value.clear();
    try {
        Init();
        const LanguagePack& pack = *RequireActive().languagePack;
        if (pack.dictionary.empty()) {
            Engine::Debug::LogError("Localization dictinary is empty");
        }
        if (const std::string* text = pack.Find(key)) {
            value = *text;
            return true;
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    return false;
}

bool Localization::HasLocalized(std::string_view key) {
    try {
        Init();
        // Tested after Init, so even an empty key applies the stored language.
        if (key.empty()) {
            return false;
        }
        return RequireActive().languagePack->Find(key) != nullptr;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    return false;
}

LanguagePreset* Localization::ActiveLanguage() {
    LocalizationPreset* asset = Asset();
    return asset != nullptr ? asset->presetManager.Preset() : nullptr;
}

FontPreset* Localization::ActiveFont() {
    LocalizationPreset* asset = Asset();
    return asset != nullptr ? asset->fontManager.preset() : nullptr;
}

const Engine::FieldTable& Localization::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("localization", &Localization::localization);
    return table;
}

} // namespace Vorn::UI
