#pragma once
// The brawl's component types for scene and template files, and its pickup template for spawning on
// clients (each once; again does nothing).

namespace Vorn::Gameplay {

void RegisterBrawlTypes();
/// The pickup template of the brawl manager named in the gameplay settings, under "brawl/" + its name.
void RegisterBrawlSpawnables();

} // namespace Vorn::Gameplay
