#pragma once
// The localisation singleton: it survives scene loads, holds the localisation asset, applies the stored
// language once per process and answers every text lookup from the active language's pack.
//
// The first lookup, or the singleton's creation, applies the stored language ("en" when none is
// stored) and makes sure the active pack is in memory, raising nothing when the stored language is
// already the active one. A lookup that finds no singleton or no active language logs the failure as an
// exception and falls back. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/core/MonoDontDestroySingleton.h"
#include "ui/localization/LocalizationPreset.h"

#include <string>
#include <string_view>

namespace Vorn::UI {

class Localization : public SharedUtility::MonoDontDestroySingleton<Localization> {
    ENGINE_TYPE("Vorn.UI.Localization")
public:
    Engine::Ref<LocalizationPreset> localization;

    /// Whether the stored language has been applied; reset only with the engine.
    static bool isInited;

    /// Applies the stored language unless done; throws (std::runtime_error) when there is no singleton
    /// or no localisation asset, leaving the flag clear.
    static void Init();

    /// The active pack's text, else the key itself.
    static std::string Translate(std::string_view key);
    /// True and the text when the active pack has the key; false and an empty text otherwise. Logs
    /// "Localization dictinary is empty" for an empty pack.
    static bool TryGetLocalized(std::string_view key, std::string& value);
    /// False for an empty key.
    static bool HasLocalized(std::string_view key);

    /// The active language and font presets, or null (no singleton, no asset or no choice).
    static LanguagePreset* ActiveLanguage();
    static FontPreset* ActiveFont();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;

private:
    /// The active preset; throws when there is none.
    static LanguagePreset& RequireActive();
};

} // namespace Vorn::UI
