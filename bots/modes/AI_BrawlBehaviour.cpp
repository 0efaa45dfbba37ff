/*
 * Builds the states of a brawl bot and lets two match events steer them. The bot starts in idle,
 * and from there the states hand over to each other. A knock-out may push it straight into
 * attacking, while a score change only stores a flee chance on the run-to-safety state. The event
 * handlers are bound to this object, so they are added once the states exist and removed in
 * Destroy.
 */
#include "bots/modes/AI_BrawlBehaviour.h"

#include "hero/AimDriver.h"
#include "match/ModeManagerBase.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using KnockOutHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
using ScoreHandler = Engine::Action<PlayerData*, float, float>;

// Expects a hero that is not null; a null one would match any entry whose ref is empty.
bool IsHiddenFromAiming(const Character::Hero* hero) {
    const auto& hidden = Character::AimDriver::IgnoredHeroes;
    return std::any_of(hidden.begin(), hidden.end(), [hero](const auto& ref) { return ref.Get() == hero; });
}

// Looks at all spawned bots, whatever their team.
bool AnyBotTargets(const Character::Hero* hero) {
    const auto& bots = AI_Controller::Spawned;
    return std::any_of(bots.begin(), bots.end(),
                       [hero](const AI_Controller* bot) { return bot != nullptr && bot->Attack.Target() == hero; });
}

} // namespace

void AI_BrawlBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    Manager()->Attack.AggressiveMode = true;
    // This object owns the states, and each keeps a pointer back to it. They come before Subscribe
    // and SetState because the handlers use `attacking` and `runToSafeSpot` without a null check.
    idle = std::make_unique<AI_Brawl_Idle>(this);
    attacking = std::make_unique<AI_Attacking<AI_BrawlBehaviour>>(this);
    runToSafeSpot = std::make_unique<AI_RunToSafeSpot<AI_BrawlBehaviour>>(this);
    randomAction = std::make_unique<AI_RandomAction<AI_BrawlBehaviour>>(this);
    revive = std::make_unique<AI_Revive<AI_BrawlBehaviour>>(this);
    reviveTeammate = std::make_unique<AI_ReviveTeammate<AI_BrawlBehaviour>>(this);
    collectPoints = std::make_unique<AI_Brawl_CollectPoints>(this);
    Subscribe(true);
    SetState(idle.get());
}

void AI_BrawlBehaviour::Destroy() {
    AI_Behaviour::Destroy();
    Subscribe(false);
}

void AI_BrawlBehaviour::Subscribe(bool on) {
    // The handlers are bound afresh on each call, so Remove finds the added ones only because the
    // same method and object are bound both times.
    const auto knockOut = KnockOutHandler::Bind<&AI_BrawlBehaviour::OnPlayerKnockedOut>(this);
    const auto score = ScoreHandler::Bind<&AI_BrawlBehaviour::OnPlayerScoreChange>(this);
    if (on) {
        ModeEventsBase::OnPlayerKnockedOut.Add(knockOut);
        ModeEventsBase::OnPlayerScoreChange.Add(score);
    } else {
        ModeEventsBase::OnPlayerKnockedOut.Remove(knockOut);
        ModeEventsBase::OnPlayerScoreChange.Remove(score);
    }
}

void AI_BrawlBehaviour::OnPlayerKnockedOut(PlayerData* /*aggressor*/, PlayerData* victim, std::uint8_t /*damage*/,
                                           std::uint8_t /*flags*/) {
    AI_Controller* bot = Manager();
    const Character::Hero* own = bot != nullptr ? BotStateQueries::OwnHero(*bot) : nullptr;
    if (own == nullptr || BotStateQueries::HealthStateOf(*own) != Character::HealthState::Healthy) {
        return;
    }
    Character::Hero* victimHero = BotStateQueries::HeroOf(victim);
    // A bot already on this victim is left alone, so its chase is not started anew.
    if (victimHero == nullptr || bot->Attack.Target() == victimHero) {
        return;
    }
    Networking::NetworkCharacter* victimCharacter = victimHero->Character();
    if (victimCharacter == nullptr || victimCharacter->TeamID() == BotStateQueries::TeamOf(*bot)) {
        return;
    }
    // A higher `randomActionChance` makes the bot pass up more knock-outs. Handlers run one after
    // another, so once a bot has taken the victim, the next one sees it as a target and stops
    // here.
    if (BotStateQueries::Roll() < bot->settings->randomActionChance || IsHiddenFromAiming(victimHero) ||
        AnyBotTargets(victimHero)) {
        return;
    }
    attacking->TryStart(victimHero, true);
}

void AI_BrawlBehaviour::OnPlayerScoreChange(PlayerData* player, float score, float /*oldScore*/) {
    AI_Controller* bot = Manager();
    if (bot == nullptr || player == nullptr || player != bot->player.Get()) {
        return;
    }
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    const float target = mode != nullptr ? mode->MaxTeamScore() : ModeManagerBase::NoTargetScore;
    // With a target of 100, a score of 71 gives 1, 60 gives 0.7 and 50 gives -1, since both
    // comparisons are strict.
    if (score > SureFleeShare * target) {
        runToSafeSpot->overrideRunChance = 1.0f;
    } else if (score > EagerFleeShare * target) {
        runToSafeSpot->overrideRunChance = FleeChanceNearWin;
    } else {
        // Written on each change, so an earlier raise does not outlast a drop in score.
        runToSafeSpot->overrideRunChance = -1.0f;
    }
}

} // namespace Vorn::Gameplay
