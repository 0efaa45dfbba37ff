#pragma once
// Grants heroes their Supers on the authority: the hero's level from its record's "hero_lvl", the Super
// of that level from the catalog, and its template from "Prefabs/Superpowers/<config id>" copied under
// the hero, given the owner's character id and the configuration, and spawned on the network. The
// templates are registered for spawning by config id ("Superpowers/<id>") from the folder's index.

namespace Lumio::Shared::Models {
struct SuperpowerConfig;
}

namespace Vorn::Character {
class Hero;
class Superpower;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

/// The hero's Super for its level; null when it has none or its template is missing (logged).
Character::Superpower* SpawnFor(Character::Hero& hero);
/// The Super of `config` for the hero; null when the template is missing (logged).
Character::Superpower* Spawn(Character::Hero& hero, const Lumio::Shared::Models::SuperpowerConfig& config);

/// Installs SpawnFor as the hero's Super spawner.
void InstallSuperpowerSpawner();
/// Registers the Super templates listed in "Prefabs/Superpowers/index" for spawning (server and client).
void RegisterSuperSpawnables();

} // namespace Vorn::Gameplay::Super
