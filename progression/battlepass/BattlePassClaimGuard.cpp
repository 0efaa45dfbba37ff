/*
 * Keeps one optional start time per track, index 0 for free and 1 for premium, so a claim on one
 * track does not block the other.
 */
#include "progression/battlepass/BattlePassClaimGuard.h"

namespace Vorn::Game::Menu {

bool BattlePassClaimGuard::TryBegin(bool premium, double now) {
    if (InFlight(premium, now)) {
        return false;
    }
    startedAt_[premium ? 1 : 0] = now;
    return true;
}

void BattlePassClaimGuard::End(bool premium) {
    startedAt_[premium ? 1 : 0].reset();
}

bool BattlePassClaimGuard::InFlight(bool premium, double now) const {
    const auto& started = startedAt_[premium ? 1 : 0];
    // With a timeout of 5, a claim begun at 10 blocks at 14.9 and no longer at 15.
    return started.has_value() && now - *started < timeoutSeconds_;
}

} // namespace Vorn::Game::Menu
