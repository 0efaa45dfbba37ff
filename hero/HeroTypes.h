#pragma once
// Makes the hero's component types known to the template reader (the character templates).

namespace Vorn::Character {

void RegisterHeroTypes();

} // namespace Vorn::Character
