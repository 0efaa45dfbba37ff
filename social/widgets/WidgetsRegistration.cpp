/*
 * Registers the row and dropdown component types in one pass, guarded by a static flag.
 */
#include "social/widgets/WidgetsRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/widgets/DropdownEventUI.h"
#include "social/widgets/DropdownIntegerUI.h"
#include "social/widgets/DropdownSceneUI.h"
#include "social/widgets/DropdownStringUI.h"
#include "social/widgets/DropdownVoiceChatUI.h"

namespace Vorn::Game::Social {

void RegisterWidgetsTypes() {
    // The initializer of a function static runs once, on the first call; later calls skip the
    // registrations. A new dropdown or row type has to be added to this list to be registered with
    // the others.
    static const bool done = [] {
        Engine::ComponentType::Of<DropdownStringEntryUI>();
        Engine::ComponentType::Of<DropdownIntegerEntryUI>();
        Engine::ComponentType::Of<DropdownSceneEntryUI>();
        Engine::ComponentType::Of<DropdownStringUI>();
        Engine::ComponentType::Of<DropdownEventUI>();
        Engine::ComponentType::Of<DropdownIntegerUI>();
        Engine::ComponentType::Of<DropdownVoiceChatUI>();
        Engine::ComponentType::Of<DropdownSceneUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social
