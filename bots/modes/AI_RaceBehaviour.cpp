/*
 * Creates the race bot's states, handing each this behaviour as its owner, and then enters idle.
 */
#include "bots/modes/AI_RaceBehaviour.h"

namespace Vorn::Gameplay {

void AI_RaceBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    idle = std::make_unique<AI_Race_Idle>(this);
    runToCheckpoint = std::make_unique<AI_Race_RunToCheckpoint>(this);
    attacking = std::make_unique<AI_Attacking<AI_RaceBehaviour>>(this);
    runToSafeSpot = std::make_unique<AI_RunToSafeSpot<AI_RaceBehaviour>>(this);
    randomAction = std::make_unique<AI_RandomAction<AI_RaceBehaviour>>(this);
    revive = std::make_unique<AI_Revive<AI_RaceBehaviour>>(this);
    reviveTeammate = std::make_unique<AI_ReviveTeammate<AI_RaceBehaviour>>(this);
    // Comes last so that the other states already exist when the first one is entered.
    SetState(idle.get());
}

} // namespace Vorn::Gameplay
