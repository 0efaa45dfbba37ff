#pragma once
// The two application-wide announcements of the localisation. A raise first refreshes every component of
// the per-scene registry, then of the cross-scene one, then runs the handlers in subscription order; a
// handler that throws is logged and ends that raise. Main thread.

#include "engine/core/ClassEvent.h"

namespace Vorn::UI {

class LanguagePreset;
class FontPreset;

class LocalizationEvents {
public:
    LocalizationEvents() = delete;

    /// The new active language.
    static Engine::ClassEvent<LanguagePreset*> OnLanguageChanged;
    /// The new active font.
    static Engine::ClassEvent<FontPreset*> OnFontChanged;

    static void RaiseOnLanguageChanged(LanguagePreset* language);
    static void RaiseOnFontChanged(FontPreset* font);
};

} // namespace Vorn::UI
