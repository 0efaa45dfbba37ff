/*
 * Chooses the race bot's next state from its own hero's health: reviving when unconscious,
 * otherwise running; while the bot has no hero, it changes nothing and waits for a later update.
 */
#include "bots/modes/AI_Race_Idle.h"

#include "bots/modes/AI_RaceBehaviour.h"

namespace Vorn::Gameplay {

AI_Race_Idle::AI_Race_Idle(AI_RaceBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Race_Idle::OnUpdate() {
    const Character::Hero* hero = BotStateQueries::OwnHero(*Manager());
    if (hero == nullptr) {
        return;
    }
    if (BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Unconscious) {
        Behaviour->SetState(Behaviour->revive.get());
    } else {
        Behaviour->SetState(Behaviour->runToCheckpoint.get());
    }
}

} // namespace Vorn::Gameplay
