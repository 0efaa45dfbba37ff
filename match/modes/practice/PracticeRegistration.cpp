/*
 * Obtains the engine component type of the three practice classes on the first call; the
 * function-local static keeps later calls from running the lambda again.
 */
#include "match/modes/practice/PracticeRegistration.h"

#include "engine/core/ComponentType.h"
#include "match/modes/practice/PracticeModeEvents.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "match/modes/practice/PracticeRoomManager.h"

namespace Vorn::Gameplay {

void RegisterPracticeTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<PracticeModeManager>();
        Engine::ComponentType::Of<PracticeModeEvents>();
        Engine::ComponentType::Of<PracticeRoomManager>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
