/*
 * Returns hooks and events to empty; static events survive the reassignment, hence the separate
 * clearing.
 */
#include "hero/HeroMatchHooks.h"

namespace Vorn::Character {

void HeroMatchHooks::Reset() {
    Get() = HeroMatchHooks{};
    OnPlayerTookDamage.Clear();
    OnPlayerKnockedOut.Clear();
    OnPlayerKilled.Clear();
    OnHealthStateChange.Clear();
    OnPlayerTeamChanged.Clear();
}

} // namespace Vorn::Character
