/*
 * Asks the engine for the component type of MissionManager, so that it gets registered.
 */
#include "missions/MissionsRegistration.h"

#include "engine/core/ComponentType.h"
#include "missions/MissionManager.h"

namespace Vorn::Gameplay::Missions {

void RegisterMissionsTypes() {
    Engine::ComponentType::Of<MissionManager>();
}

} // namespace Vorn::Gameplay::Missions
