#pragma once
// The point the arena and the race measure a hero by: its breast. Where the hero is simulated that is the
// breast's physics part (the render skeleton there stands where the hero was made); elsewhere the render
// skeleton's breast bone, else the pelvis bone, else the hero's object.

#include "engine/math/Vector3.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

Engine::Vector3 HeroProbePosition(const Character::Hero& hero);

} // namespace Vorn::Gameplay
