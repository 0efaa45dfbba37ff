/*
 * Makes one choice per run and returns as soon as a state has taken over, so the order of the
 * checks is their priority. Without a hero nothing happens until a later run.
 */
#include "bots/modes/AI_Brawl_Idle.h"

#include "bots/modes/AI_BrawlBehaviour.h"

namespace Vorn::Gameplay {

AI_Brawl_Idle::AI_Brawl_Idle(AI_BrawlBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Brawl_Idle::OnUpdate() {
    AI_Controller* bot = Manager();
    const Character::Hero* hero = BotStateQueries::OwnHero(*bot);
    if (hero == nullptr) {
        return;
    }
    if (BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Unconscious) {
        Behaviour->SetState(Behaviour->revive.get());
        return;
    }
    const int chance = bot->settings->randomActionChance;
    if (BotStateQueries::Roll() < chance) {
        Behaviour->SetState(Behaviour->randomAction.get());
        return;
    }
    AI_Brawl_CollectPoints& points = *Behaviour->collectPoints;
    if (points.TryCollectPoints(points.FindNearest())) {
        return;
    }
    // A second, separate roll decides whether to go for the kill: the higher the chance, the rarer
    // that is.
    if (Behaviour->attacking->TryStart(BotStateQueries::Roll() >= chance)) {
        return;
    }
    Behaviour->SetState(Behaviour->randomAction.get());
}

} // namespace Vorn::Gameplay
