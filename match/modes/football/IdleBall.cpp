#include "hero/Hero.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallStates.h"

#include <vector>

namespace Vorn::Gameplay {

void IdleBall::FixedUpdate() {
    // Taking the ball raises events whose handlers may change the registry.
    const std::vector<Character::Hero*> heroes = Character::Hero::Spawned;
    for (Character::Hero* hero : heroes) {
        if (!BallHeroes::IsCounted(*hero)) {
            continue;
        }
        if (controller->dribbling->CheckCanDribble(hero)) {
            controller->dribbling->Begin(hero);
        }
    }
}

} // namespace Vorn::Gameplay
