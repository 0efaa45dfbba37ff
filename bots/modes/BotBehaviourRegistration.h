#pragma once
// Gives the brawl, practice, chicken and crown modes their bot behaviour: the practice room asks the
// brawl's factory.

namespace Vorn::Gameplay {

void InstallBotBehaviours();

} // namespace Vorn::Gameplay
