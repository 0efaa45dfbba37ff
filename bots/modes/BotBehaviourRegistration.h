#pragma once
// Gives the brawl and practice modes their bot behaviour: the practice room asks the brawl's factory.

namespace Vorn::Gameplay {

void InstallBotBehaviours();

} // namespace Vorn::Gameplay
