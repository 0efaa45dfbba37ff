/*
 * Announces the chicken mode's components to the engine's type system, together with the arena
 * types they are used with.
 */
#include "match/modes/chicken/ChickenRegistration.h"

#include "engine/core/ComponentType.h"
#include "hero/ChickenObject.h"
#include "match/arena/ArenaTypes.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/chicken/NetworkChickenSpawner.h"

namespace Vorn::Gameplay {

void RegisterChickenTypes() {
    // A function-local static is initialised once, even under concurrent first calls, so repeated
    // calls register nothing again.
    static const bool done = [] {
        RegisterArenaTypes();
        Engine::ComponentType::Of<ChickenObject>();
        Engine::ComponentType::Of<ChickenArenaBase>();
        Engine::ComponentType::Of<ChickenModeEvents>();
        Engine::ComponentType::Of<ChickenModeManager>();
        Engine::ComponentType::Of<NetworkChickenSpawner>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
