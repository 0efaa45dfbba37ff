#pragma once
// Connects the networking layer to the match: its record look-ups read the live player records, the
// roster reads the dedicated server's assigned users and room, admitted players reach the match host,
// the scene-settings test reads the arena's scene data, its raises reach the match event hub, and the
// local match hand-off reads the gameplay settings' arenas and stores the selected mode in the arena.
// Installed once at start-up (and by tests after MatchHooks::Reset).

namespace Vorn::Gameplay {

void InstallNetplayHooks();

} // namespace Vorn::Gameplay
