/*
 * Asks the engine for the component type of each class listed, once per process however often the
 * function is called, which leaves them registered.
 */
#include "menu/scenes/MenuScenesRegistration.h"

#include "engine/core/ComponentType.h"
#include "menu/scenes/MenuBoxAnimator.h"
#include "menu/scenes/MenuBoxScene.h"
#include "menu/scenes/PickHeroScene.h"
#include "menu/scenes/PresentBoxAnimator.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxHero.h"
#include "menu/scenes/PresentBoxLight.h"
#include "menu/scenes/PresentBoxScene.h"
#include "menu/scenes/ShowcaseRagdollCamera.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "menu/scenes/ShowcaseWeaponMount.h"

namespace Vorn::Game::Menu {

void RegisterMenuScenesTypes() {
    // A function-local static is initialised on the first call and skipped afterwards, and the
    // language makes callers on other threads wait until that is finished. The lambda's true
    // carries no result; it just gives the static a value to hold. A new menu scene component
    // belongs in this list.
    static const bool done = [] {
        Engine::ComponentType::Of<ShowcaseRagdollVisualizer>();
        Engine::ComponentType::Of<ShowcaseRagdollCamera>();
        Engine::ComponentType::Of<ShowcaseWeaponMount>();
        Engine::ComponentType::Of<PresentBoxLight>();
        Engine::ComponentType::Of<PresentBoxCamera>();
        Engine::ComponentType::Of<MenuBoxAnimator>();
        Engine::ComponentType::Of<MenuBoxScene>();
        Engine::ComponentType::Of<PresentBoxAnimator>();
        Engine::ComponentType::Of<PresentBoxCanvas>();
        Engine::ComponentType::Of<PresentBoxHero>();
        Engine::ComponentType::Of<PresentBoxScene>();
        Engine::ComponentType::Of<PickHeroScene>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
