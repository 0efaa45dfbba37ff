#pragma once
// Puts a hero's physics body back into its kind's rest pose around the pelvis.

#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

void ApplyRestPose(Character::Hero& hero, const std::string& heroId);

} // namespace Vorn::Gameplay
