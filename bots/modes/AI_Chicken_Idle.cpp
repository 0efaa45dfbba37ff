/*
 * Runs down a fixed list of choices on each update and stops at the first that takes. The helpers
 * both test and act: a true result means the hunting or attacking state accepted the job, so the
 * caller must return without setting another state. False leaves the choice to the next helper.
 * Nothing is remembered between runs; targets are read anew from the spawned heroes, chickens and
 * bases.
 */
#include "bots/modes/AI_Chicken_Idle.h"

#include "bots/modes/AI_ChickenBehaviour.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/ChickenObject.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/chicken/ChickenArenaBase.h"

#include <vector>

namespace Vorn::Gameplay {
AI_Chicken_Idle::AI_Chicken_Idle(AI_ChickenBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Chicken_Idle::OnUpdate() {
    AI_Controller* bot = Manager();
    const Character::Hero* hero = BotStateQueries::OwnHero(*bot);
    if (hero == nullptr) {
        return;
    }
    if (BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Unconscious) {
        Behaviour->SetState(Behaviour->revive.get());
        return;
    }
    // The roll is made anew at each update, so a bot that stays idle for several runs faces the
    // chance several times.
    if (BotStateQueries::Roll() < bot->settings->randomActionChance) {
        Behaviour->SetState(Behaviour->randomAction.get());
        return;
    }
    if (bot->GetDifficulty() == Difficulty::Hard && HardDecision(*hero)) {
        return;
    }
    // The short-circuit order is the priority: no hunt is tried once a carrier is being attacked,
    // and the general fight comes last.
    if (StopCarrier(*hero) || Behaviour->hunt->TryStart(AI_ChickenBehaviour::AnchorOf(*hero)) ||
        Behaviour->attacking->TryStart()) {
        return;
    }
    Behaviour->SetState(Behaviour->randomAction.get());
}

bool AI_Chicken_Idle::HardDecision(const Character::Hero& own) {
    return RaidLeader() || DefendBase(own) || StealFromBase();
}

bool AI_Chicken_Idle::RaidLeader() {
    ModeManagerBase* mode = ModeManagerBase::Inst();
    const Team* leader = mode != nullptr ? mode->GetHighestScoredTeam() : nullptr;
    const Team* ownTeam = Teams::GetTeam(BotStateQueries::TeamOf(*Manager()));
    // A leader with a score of 1 is left alone, one with 2 is raided.
    if (leader == nullptr || leader == ownTeam || leader->GetTotalScore() < RaidScore) {
        return false;
    }
    const ChickenArenaBase* base = Behaviour->BaseOf(leader->Id);
    // The leader's base is only the point to search from; the hunt takes the uncarried chicken
    // nearest to it, which may lie outside that base.
    return base != nullptr && Behaviour->hunt->TryStart(base->transform()->position());
}

bool AI_Chicken_Idle::DefendBase(const Character::Hero& own) {
    const std::uint8_t team = BotStateQueries::TeamOf(*Manager());
    const ChickenArenaBase* base = Behaviour->BaseOf(team);
    if (base == nullptr) {
        return false;
    }
    const Engine::Vector3 home = base->transform()->position();
    const Engine::Vector3 self = AI_ChickenBehaviour::AnchorOf(own);
    // Both distances must hold: a healthy enemy 4 from the base (16 < 25) and 9 from the bot (81 <
    // 100) counts, but at 11 from the bot (121) he does not.
    Character::Hero* intruder =
        SharedUtility::Tools::RandomElement(Character::Hero::Spawned, [&](const Character::Hero* hero) {
            if (hero == nullptr || BotStateQueries::TeamOf(*hero) == team ||
                BotStateQueries::HealthStateOf(*hero) != Character::HealthState::Healthy) {
                return false;
            }
            const Engine::Vector3 at = AI_ChickenBehaviour::AnchorOf(*hero);
            return (at - home).SqrMagnitude() < BaseGuardRangeSqr && (at - self).SqrMagnitude() < IntruderRangeSqr &&
                   !AI_ChickenBehaviour::HiddenFromAiming(hero);
        });
    return Behaviour->attacking->TryStart(intruder, false);
}

bool AI_Chicken_Idle::StealFromBase() {
    const std::uint32_t team = BotStateQueries::TeamOf(*Manager());
    ChickenObject* chicken = SharedUtility::Tools::RandomElement(ChickenObject::Spawned, [team](const ChickenObject* c) {
        return c != nullptr && c->OwnerId() != 0 && c->OwnerId() != team && c->LiftedBy.CurrentlyPickedUpBy() == nullptr;
    });
    // Only the position is passed on, and the hunt searches again from there. The drawn chicken
    // lies at distance zero and passes the hunt's own filter, so the search ends on it unless
    // another shares the very spot.
    return chicken != nullptr && Behaviour->hunt->TryStart(chicken->Body()->position());
}

bool AI_Chicken_Idle::StopCarrier(const Character::Hero& own) {
    const std::uint8_t team = BotStateQueries::TeamOf(*Manager());
    const Engine::Vector3 self = BotStateQueries::BreastOf(own);
    std::vector<Character::Hero*> carriers;
    for (const ChickenObject* chicken : ChickenObject::Spawned) {
        Character::Hero* carrier = chicken != nullptr ? chicken->LiftedBy.CurrentlyPickedUpBy() : nullptr;
        // A carrier exactly 5 away (25) is already too far.
        if (carrier == nullptr || BotStateQueries::TeamOf(*carrier) == team ||
            (BotStateQueries::BreastOf(*carrier) - self).SqrMagnitude() >= CarrierRangeSqr ||
            AI_ChickenBehaviour::HiddenFromAiming(carrier)) {
            continue;
        }
        carriers.push_back(carrier);
    }
    return Behaviour->attacking->TryStart(SharedUtility::Tools::RandomElement(carriers), false);
}

} // namespace Vorn::Gameplay
