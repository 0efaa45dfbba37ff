#pragma once
// The paint bots' view of the paint mode: the weapon a hero carries with its bot settings and aim parts,
// and the live grids with their k-d queries and point filters; and the paint bot behaviour as the paint
// mode manager's bot behaviour. Installed once at start-up (and by tests that play paint with bots).

namespace Vorn::Gameplay::Painting {

/// Fills the paint bots' hooks and the paint mode manager's bot factory.
void InstallPaintBots();
/// Empties them again.
void ResetPaintBots();

} // namespace Vorn::Gameplay::Painting
