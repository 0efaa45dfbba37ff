/*
 * Makes the collection screens' component types known to the engine in a single pass that runs
 * once per process. The menu and menu scene types are registered first, then one Of call per
 * collection component follows.
 */
#include "menu/collection/CollectionRegistration.h"

#include "engine/core/ComponentType.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CostumeManager.h"
#include "menu/collection/CurrencyVisualizer.h"
#include "menu/collection/EmoteManager.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "menu/collection/HeroListSorter.h"
#include "menu/collection/HeroManager.h"
#include "menu/collection/HeroVisualizers.h"
#include "menu/collection/HowToUnlockVisualizer.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/NewlyUnlockedLabel.h"
#include "menu/collection/NewlyUnlockedLabelManager.h"
#include "menu/collection/OnElementHideRaiseNotificationTag.h"
#include "menu/collection/PaintWeaponManager.h"
#include "menu/collection/SkinManager.h"
#include "menu/collection/TimeVisualizer.h"
#include "menu/collection/WinStreakVisualizer.h"
#include "menu/scenes/MenuScenesRegistration.h"

namespace Vorn::Game::Menu {

void RegisterCollectionTypes() {
    // The static's initialiser runs on the first call alone, and a concurrent first caller waits
    // for it to finish. Later calls find done set and go straight through, so any screen may call
    // this without checking whether another already has.
    static const bool done = [] {
        // Kept inside the lambda so both run ahead of the types below and are not repeated by
        // later calls to this function.
        RegisterMenuTypes();
        RegisterMenuScenesTypes();
        // Of is called for its effect and its result is dropped. A new collection component needs
        // its own line in this block.
        Engine::ComponentType::Of<SkinVisualizer>();
        Engine::ComponentType::Of<CostumeVisualizer>();
        Engine::ComponentType::Of<EmoteVisualizer>();
        Engine::ComponentType::Of<PaintWeaponVisualizer>();
        Engine::ComponentType::Of<PaintWeaponSkinVisualizer>();
        Engine::ComponentType::Of<PaintWeaponManager>();
        Engine::ComponentType::Of<EmoteManager>();
        Engine::ComponentType::Of<SkinManager>();
        Engine::ComponentType::Of<CostumeManager>();
        Engine::ComponentType::Of<CurrencyVisualizer>();
        Engine::ComponentType::Of<HeroVisualizer>();
        Engine::ComponentType::Of<HeroVisualizerLvlSlider>();
        Engine::ComponentType::Of<HeroVisualizerExtended>();
        Engine::ComponentType::Of<HeroVisualizerListElement>();
        Engine::ComponentType::Of<HeroVisualizerUpgradeExtended>();
        Engine::ComponentType::Of<HeroManager>();
        Engine::ComponentType::Of<HeroListSorter>();
        Engine::ComponentType::Of<HowToUnlockVisualizer>();
        Engine::ComponentType::Of<HeroDescriptionUI>();
        Engine::ComponentType::Of<NewlyUnlockedLabelManager>();
        Engine::ComponentType::Of<NewlyUnlockedLabel>();
        Engine::ComponentType::Of<OnElementHideRaiseNotificationTag>();
        Engine::ComponentType::Of<TimeVisualizer>();
        Engine::ComponentType::Of<WinStreakVisualizer>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
