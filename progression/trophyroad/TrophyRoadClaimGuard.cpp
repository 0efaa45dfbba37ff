/*
 * Admits one claim at a time by its start time; a refused TryBegin leaves startedAt_ alone, so
 * repeated tries never prolong the wait.
 */
#include "progression/trophyroad/TrophyRoadClaimGuard.h"

namespace Vorn::Game::Menu {

bool TrophyRoadClaimGuard::TryBegin(double now) {
    if (InFlight(now)) {
        return false;
    }
    startedAt_ = now;
    return true;
}

bool TrophyRoadClaimGuard::InFlight(double now) const {
    return startedAt_.has_value() && now - *startedAt_ < timeoutSeconds_;
}

} // namespace Vorn::Game::Menu
