#pragma once
// Gives the brawl, practice and football modes their bot behaviour: the practice room asks the brawl's
// factory.

namespace Vorn::Gameplay {

void InstallBotBehaviours();

} // namespace Vorn::Gameplay
