/*
 * Registers the menu's types with the engine by calling Of<T>() on the component or asset registry
 * for each one, after the toolkit's own registration. The whole list runs inside the initialiser
 * of a function-local static, so a repeated call costs only a check. A menu type added later needs
 * its line in this list.
 */
#include "menu/MenuRegistration.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "menu/AddressableContainersLoader.h"
#include "menu/AddressablesDownloadTasksVisualizer.h"
#include "menu/DisableButtonsWhileMatchmaking.h"
#include "menu/LocalLanguageObtainer.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuReferences.h"
#include "menu/NetworkErrorIndicatorUI.h"
#include "menu/SettingsChangeLanguageUI.h"
#include "menu/SettingsGraphicsTeamColorsOptionUI.h"
#include "menu/SettingsGraphicsUI.h"
#include "menu/SettingsManager.h"
#include "menu/SoundSliderUI.h"
#include "menu/SpriteContainer.h"
#include "menu/SpriteProvider.h"
#include "menu/UICopyPlayerIdButton.h"
#include "menu/UIPurchaseButton.h"
#include "menu/UISlideshowPopUp.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/VideoClipProvider.h"
#include "menu/VideoDescriptionTrigger.h"
#include "menu/toolkit/ToolkitRegistration.h"

namespace Vorn::Game::Menu {

void RegisterMenuTypes() {
    // The lambda runs on the first call only, and a concurrent first call waits until it has
    // finished. Nothing called from inside it may call RegisterMenuTypes again, because
    // re-entering the initialiser of a local static is undefined.
    static const bool done = [] {
        RegisterMenuToolkitTypes();
        Engine::ComponentType::Of<MenuManager>();
        Engine::ComponentType::Of<MenuNavigation>();
        Engine::ComponentType::Of<MenuReferences>();
        Engine::ComponentType::Of<SpriteProvider>();
        Engine::ComponentType::Of<VideoClipProvider>();
        Engine::ComponentType::Of<UIVideoDescriptionPopUp>();
        Engine::ComponentType::Of<VideoDescriptionTrigger>();
        Engine::ComponentType::Of<UISlideshowPopUp>();
        Engine::ComponentType::Of<AddressablesDownloadTasksVisualizer>();
        Engine::ComponentType::Of<AddressableContainersLoader>();
        // The one type in this list that goes through AssetType; the others are components.
        Engine::AssetType::Of<SpriteContainer>();
        Engine::ComponentType::Of<UICopyPlayerIdButton>();
        Engine::ComponentType::Of<UIPurchaseButton>();
        Engine::ComponentType::Of<SettingsManager>();
        Engine::ComponentType::Of<SoundSliderUI>();
        Engine::ComponentType::Of<SettingsGraphicsUI>();
        // Only the concrete graphics options are listed. Their shared bases, the preset and slider
        // options, have pure virtual methods and cannot be created.
        Engine::ComponentType::Of<SettingsGraphicsResolutionOptionUI>();
        Engine::ComponentType::Of<SettingsGraphicsShadowOptionUI>();
        Engine::ComponentType::Of<SettingsGraphicsCameraDistanceUI>();
        Engine::ComponentType::Of<SettingsGraphicsCameraOrbitSpeedUI>();
        Engine::ComponentType::Of<LocalLanguageObtainer>();
        Engine::ComponentType::Of<SettingsGraphicsTeamColorsOptionUI>();
        Engine::ComponentType::Of<NetworkErrorIndicatorUI>();
        Engine::ComponentType::Of<DisableButtonsWhileMatchmaking>();
        Engine::ComponentType::Of<SettingsChangeLanguageUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
