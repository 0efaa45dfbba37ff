#pragma once
// A scene singleton beside the match host that carries a hero's Super energy over a respawn when the
// running mode keeps it: the authority stores the energy of a hero being destroyed under its player id
// and gives it back to that player's next hero. Main thread.

#include "foundation/core/MonoSingleton.h"

#include <map>
#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class GameplayOptions : public SharedUtility::MonoSingleton<GameplayOptions> {
    ENGINE_TYPE("Vorn.Gameplay.GameplayOptions")
public:
    /// Super energy by player id, from a destroyed hero until that player's next hero spawns.
    std::map<std::string, float> CachedHeroEnergyValues;

    void OnHeroSpawned(Character::Hero* hero);
    virtual void OnHeroDestroyed(Character::Hero* hero);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
