/*
 * Asks the engine for the type entry of each listed asset and component class, so that files
 * naming them can be read afterwards. It has to run before such files are loaded.
 */
#include "ui/localization/LocalizationTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "ui/localization/FontFiles.h"
#include "ui/localization/FontPreset.h"
#include "ui/localization/LanguagePreset.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationPreset.h"
#include "ui/localization/LocalizedMultiScene.h"
#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedScreenHelpers.h"
#include "ui/localization/LocalizedSprite.h"
#include "ui/localization/LocalizedTextMesh.h"
#include "ui/localization/LocalizedUIText.h"

namespace Vorn::UI {

void RegisterLocalizationTypes() {
    // The initialiser of a local static runs once, even if several threads arrive together; later
    // calls skip the whole list.
    static const bool done = [] {
        Engine::AssetType::Of<LanguagePreset>();
        Engine::AssetType::Of<FontPreset>();
        Engine::AssetType::Of<FontAssetFile>();
        Engine::AssetType::Of<FontMaterialFile>();
        Engine::AssetType::Of<LocalizationPreset>();
        Engine::ComponentType::Of<Localization>();
        Engine::ComponentType::Of<LocalizedTextMesh>();
        Engine::ComponentType::Of<LocalizedUIText>();
        // LocalizedSprite has no entry because its SetSprite is pure virtual and no instance can
        // exist; this concrete class is registered instead.
        Engine::ComponentType::Of<LocalizedImage>();
        // The registries are listed too, although Instance can also make them from code.
        Engine::ComponentType::Of<LocalizedScene>();
        Engine::ComponentType::Of<LocalizedMultiScene>();
        Engine::ComponentType::Of<RegisterLocalizedTextComponents>();
        Engine::ComponentType::Of<LocalizedTextRefreshOnStart>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::UI
