#include "bots/modes/AI_Crown_Idle.h"

#include "bots/modes/AI_CrownBehaviour.h"
#include "match/PlayerData.h"
#include "match/modes/crown/CrownObject.h"

namespace Vorn::Gameplay {

AI_Crown_Idle::AI_Crown_Idle(AI_CrownBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Crown_Idle::OnUpdate() {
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
    if (Behaviour->moveTowards->TryStart() || Behaviour->keep->TryStart()) {
        return;
    }
    if (bot->GetDifficulty() == Difficulty::Hard && AttackCrownHolder()) {
        return;
    }
    if (Behaviour->attacking->TryStart(BotStateQueries::Roll() >= chance)) {
        return;
    }
    Behaviour->SetState(Behaviour->randomAction.get());
}

// The first crown, in registry order, worn by someone of another side: the bot attacks the wearer's hero
// with the kill flag drawn as for any fight, so a knocked-out wearer is sometimes carried off to be
// finished and sometimes only left down (where the crown drops anyway).
bool AI_Crown_Idle::AttackCrownHolder() {
    AI_Controller* bot = Manager();
    const std::uint8_t team = BotStateQueries::TeamOf(*bot->hero.Get());
    for (const CrownObject* crown : CrownObject::Spawned) {
        if (crown == nullptr || crown->OwnerId() == 0) {
            continue;
        }
        PlayerData* holder = PlayerData::Find(crown->OwnerId());
        if (holder == nullptr || holder->TeamID() == team) {
            continue;
        }
        Character::Hero* holderHero = BotStateQueries::HeroOf(holder);
        const bool tryToKill = BotStateQueries::Roll() >= bot->settings->randomActionChance;
        if (Behaviour->attacking->TryStart(holderHero, tryToKill)) {
            return true;
        }
    }
    return false;
}

} // namespace Vorn::Gameplay
