#pragma once
// Makes the team graphics preset and its manager known to the scene and settings readers.

namespace Vorn::Gameplay {

void RegisterTeamGraphicsTypes();

} // namespace Vorn::Gameplay
