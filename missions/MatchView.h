#pragma once
// What the trackers ask of the running match on this machine: the local player, whether a record is
// local, the running mode, heroes' rig positions. Main thread.

#include "match/MatchTypes.h"

#include <optional>
#include <string>

namespace Engine {
struct Vector3;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Missions {

class MatchView {
public:
    MatchView() = delete;

    /// The record the local network player plays, or null.
    static PlayerData* LocalPlayer();
    /// Controlled on this device.
    static bool IsLocal(PlayerData* player);
    /// The mode of the running mode manager, if one exists.
    static std::optional<GameplayMode> RunningMode();
    /// The lower-case id of the running mode's settings, or empty without a mode manager.
    static std::string RunningModeId();
    static Character::Hero* HeroOf(PlayerData* player);
    /// A bone of the hero's render rig ("pelvis_bone", "left_hand_bone", "breast_bone").
    static std::optional<Engine::Vector3> BonePosition(Character::Hero* hero, const std::string& bone);
    /// The engine's real time since start, unaffected by time scale.
    static float RealTime();
};

} // namespace Vorn::Gameplay::Missions
