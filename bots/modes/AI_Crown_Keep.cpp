/*
 * Keeps the bot walking from one safe spot to the next, with a possible fight on arrival, for as
 * long as its player owns a crown.
 */
#include "bots/modes/AI_Crown_Keep.h"

#include "bots/modes/AI_CrownBehaviour.h"

#include <limits>

namespace Vorn::Gameplay {

AI_Crown_Keep::AI_Crown_Keep(AI_CrownBehaviour* behaviour) : AI_State(behaviour) {}

bool AI_Crown_Keep::TryStart() {
    if (!Behaviour->HoldsCrown()) {
        return false;
    }
    // The spot is sought before the state switch, so a failed search leaves the current state
    // alone.
    std::shared_ptr<WalkPoint> spot =
        Behaviour->runToSafeSpot->FindSafeSpot(MinSpotDistance, std::numeric_limits<float>::max());
    if (!spot) {
        return false;
    }
    AI_State::TryStart();
    Manager()->Movement.SetDestination(spot->position);
    return true;
}

void AI_Crown_Keep::OnUpdate() {
    AI_Controller* bot = Manager();
    if (!Behaviour->HoldsCrown()) {
        Behaviour->SetState(nullptr);
        return;
    }
    // No roll is made during the walk, so this state starts a fight only between two legs.
    if (bot->Movement.HasDestination) {
        return;
    }
    if (BotStateQueries::Roll() < bot->settings->randomActionChance && Behaviour->attacking->TryStart()) {
        return;
    }
    // With no spot found the state stays on and searches again at the next run.
    if (std::shared_ptr<WalkPoint> spot =
            Behaviour->runToSafeSpot->FindSafeSpot(MinSpotDistance, std::numeric_limits<float>::max())) {
        bot->Movement.SetDestination(spot->position);
    }
}

} // namespace Vorn::Gameplay
