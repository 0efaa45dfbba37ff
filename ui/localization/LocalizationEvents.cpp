/*
 * Carries a language or font switch first to the registered components and then to the
 * subscribers. Both raises reach the registries through Instance, which may create one if none is
 * bound, so a raise can add objects to the active scene.
 */
#include "ui/localization/LocalizationEvents.h"

#include "foundation/tools/ToolsInvoke.h"
#include "ui/localization/LocalizedMultiScene.h"
#include "ui/localization/LocalizedScene.h"

namespace Vorn::UI {

Engine::ClassEvent<LanguagePreset*> LocalizationEvents::OnLanguageChanged;
Engine::ClassEvent<FontPreset*> LocalizationEvents::OnFontChanged;

void LocalizationEvents::RaiseOnLanguageChanged(LanguagePreset* language) {
    // While the application quits the registries may be gone; nothing is made then.
    if (auto* scene = LocalizedScene::Instance()) {
        scene->OnLanguageChanged(language);
    }
    if (auto* multiScene = LocalizedMultiScene::Instance()) {
        multiScene->OnLanguageChanged(language);
    }
    // Comes last, so handlers run after the registries have passed the new language to their
    // listeners.
    SharedUtility::Tools::SafeInvoke(OnLanguageChanged, language);
}

void LocalizationEvents::RaiseOnFontChanged(FontPreset* font) {
    if (auto* scene = LocalizedScene::Instance()) {
        scene->OnFontChanged(font);
    }
    if (auto* multiScene = LocalizedMultiScene::Instance()) {
        multiScene->OnFontChanged(font);
    }
    SharedUtility::Tools::SafeInvoke(OnFontChanged, font);
}

} // namespace Vorn::UI
