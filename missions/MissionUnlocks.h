#pragma once
// What the player has unlocked, as mission generation asks it. Player() reads the backend manager's
// inventory, user data and the title-data trophy road; tests pass their own. Main thread.

#include <string>

namespace Vorn::Gameplay::Missions {

class MissionUnlocks {
public:
    virtual ~MissionUnlocks() = default;
    virtual bool IsHeroUnlocked(const std::string& heroId) const = 0;
    virtual bool IsModeUnlocked(const std::string& modeId) const = 0;

    /// The signed-in player's unlocks.
    static const MissionUnlocks& Player();
};

} // namespace Vorn::Gameplay::Missions
