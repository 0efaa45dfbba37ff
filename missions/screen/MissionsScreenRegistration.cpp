/*
 * Makes the component types of the missions screen known to the engine; calling it again changes
 * nothing.
 */
#include "missions/screen/MissionsScreenRegistration.h"

#include "engine/core/ComponentType.h"
#include "missions/screen/MissionBonusCreator.h"
#include "missions/screen/MissionProgressVisualizer.h"
#include "missions/screen/MissionRerollUI.h"
#include "missions/screen/MissionVisualizerExtended.h"
#include "missions/screen/MissionsUI.h"

namespace Vorn::Gameplay::Missions {

void RegisterMissionsScreenTypes() {
    // The initialiser of a local static runs a single time, even if two threads arrive together.
    // The lambda returns true only to give the static a value.
    static const bool done = [] {
        Engine::ComponentType::Of<MissionVisualizer>();
        Engine::ComponentType::Of<MissionVisualizerExtended>();
        Engine::ComponentType::Of<MissionProgressVisualizer>();
        Engine::ComponentType::Of<MissionRerollUI>();
        Engine::ComponentType::Of<MissionBonusCreator>();
        Engine::ComponentType::Of<MissionsUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay::Missions
