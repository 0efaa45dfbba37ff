/*
 * Makes the race components known to the engine and links respawn points to the path tracker
 * through a callback.
 */
#include "match/modes/race/RaceTypes.h"

#include "engine/core/ComponentType.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/modes/race/PathProgressTracker.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "match/modes/race/RaceModeManager.h"

namespace Vorn::Gameplay {

void RegisterRaceTypes() {
    Engine::ComponentType::Of<PathProgressTracker>();
    Engine::ComponentType::Of<RaceCheckpoint>();
    Engine::ComponentType::Of<RaceModeEvents>();
    Engine::ComponentType::Of<RaceModeManager>();
    // A measure that is already installed is kept. The tracker is looked up at each call, so it
    // may appear after registration; without one the progress is 0.
    if (!RespawnCheckpoint::CalculateProgress) {
        RespawnCheckpoint::CalculateProgress = [](const Engine::Vector3& position) {
            PathProgressTracker* tracker = PathProgressTracker::Inst();
            return tracker != nullptr ? tracker->CalculateProgress(position) : 0.0f;
        };
    }
}

} // namespace Vorn::Gameplay
