#pragma once
// Standing close to a knocked-out teammate revives it: ten times a second, while the own team has a hero
// down, the first such teammate within reach with no conscious enemy beside it has its revive by a
// teammate kept running for another half second. Authority only; no pose and no input.

#include "hero/IMatchForHero.h"
#include "hero/MovementModule.h"
#include "netplay/HealthState.h"

#include <vector>

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Character {

class ReviveTeammatesAction : public RagdollAction, public IMatchEventListener {
public:
    explicit ReviveTeammatesAction(Hero& hero);

    int ExecutionOrder() const override { return 253; }
    void Update() override {}
    void FixedUpdate() override;
    void Destroy() override;

    /// Rebuilds both lists from the spawned heroes; starts or stops the checks.
    void UpdateHeroReferences();

    std::vector<Hero*> KOTeammates;
    std::vector<Hero*> HealthyEnemies;
    float nextCheckTime;

private:
    void OnHealthStateChange(Networking::NetworkCharacter* character, HealthState state) override;
    void OnHeroListChanged(Hero* other);

    bool subscribed_ = false;
};

} // namespace Vorn::Character
