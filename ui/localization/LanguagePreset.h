#pragma once
// One offered language (a settings asset). Its asset name is the language's ISO code, the only name
// languages are matched by; its pack is read from the text resource at `resourcePath` and held in memory
// only while the language is active.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "ui/localization/LanguagePack.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::UI {

class LanguagePreset : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.LanguagePreset")
public:
    /// Resource path of the pack file, without extension.
    std::string resourcePath;
    /// The pack in memory; none until loaded and after an unload. A new asset holds an empty pack.
    std::optional<LanguagePack> languagePack = LanguagePack{};
    /// For the menu's first-run language detection: the backend's country codes ("DE", "AT") and the
    /// phone's system-language names ("German") that select this language.
    std::vector<std::string> countries;
    std::vector<std::string> systemLanguages;

    /// The ISO code: the asset's name.
    const std::string& Iso() const { return name(); }
    /// Renames the asset; nothing while it has no name.
    void SetIso(std::string iso);
    const std::string& GetResourcePath() const { return resourcePath; }

    void Load();
    void Unload();
    bool IsLoaded() const;

    static const Engine::FieldTable& DesignerFields();
};

/// Loading and dropping the packs of language presets.
class PresetLoader {
public:
    PresetLoader() = delete;

    static void Load(LanguagePreset& preset);
    /// Reads the pack file; a missing or broken file is logged and leaves an empty pack coded with the
    /// preset's name, which counts as loaded and is not read again.
    static void TryLoadFromResources(LanguagePreset& preset);
    static void Unload(LanguagePreset& preset);
    /// A pack with a dictionary and a code, on a preset with a name.
    static bool IsPackLoaded(const LanguagePreset& preset);
};

} // namespace Vorn::UI
