#include "menu/scenes/MenuScenesRegistration.h"

#include "engine/core/ComponentType.h"
#include "menu/scenes/ShowcaseRagdollCamera.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"

namespace Vorn::Game::Menu {

void RegisterMenuScenesTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<ShowcaseRagdollVisualizer>();
        Engine::ComponentType::Of<ShowcaseRagdollCamera>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
