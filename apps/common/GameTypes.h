#pragma once
// What every program of the game registers before its first scene: the component and asset types of each
// folder, the match's side of the seams that the layers below it declare (with the stand-ins of those no
// layer implements yet) and the templates the match spawns. Call once, after the engine seams are
// installed; a seam still missing then is logged once. The client registers its effects beside them
// (presentation/effects); the dedicated server, which does not link them, leaves their names out.

namespace Vorn::Apps {

void RegisterGameTypes();

} // namespace Vorn::Apps
