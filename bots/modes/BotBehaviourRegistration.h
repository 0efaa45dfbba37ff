#pragma once
// Gives the modes their bot behaviours: brawl (the practice room asks the brawl's factory), chicken,
// crown, football and race, and lets the race stop a bot that has finished.

namespace Vorn::Gameplay {

void InstallBotBehaviours();
/// The paint bots' scene markers: the painted safe spots and the swim-only walls.
void RegisterPaintBotTypes();

} // namespace Vorn::Gameplay
