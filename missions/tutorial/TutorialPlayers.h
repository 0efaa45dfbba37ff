#pragma once
// What the tutorial asks of the running match on this phone: the local record, a record's hero and where
// its bones are. Main thread.

#include "engine/math/Vector3.h"

#include <optional>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Tutorial {

/// The record the local network player plays, or null.
PlayerData* LocalRecord();
Character::Hero* HeroOf(PlayerData* record);
/// The local hero's pelvis, when the local player has a hero with a render rig.
std::optional<Engine::Vector3> LocalPelvis();

} // namespace Vorn::Gameplay::Tutorial
