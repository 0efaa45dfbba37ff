#pragma once
// Connects the networking layer to the match: its record look-ups read the live player records, the
// scene-settings test reads the arena's scene data, and its raises reach the match event hub. Installed
// once at start-up (and by tests after MatchHooks::Reset); the host's admission and record spawning
// are set by the match host.

namespace Vorn::Gameplay {

void InstallNetplayHooks();

} // namespace Vorn::Gameplay
