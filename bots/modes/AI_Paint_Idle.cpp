/*
 * Chooses what the bot does next and hands over through SetState or the chosen state's TryStart.
 * Each update makes fresh draws in a fixed order, attack before painting, with the diversion as
 * last resort. Beside this polling, a damage event can start an attack at once, gated by a flag
 * drawn in advance.
 */
#include "bots/modes/AI_Paint_Idle.h"

#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/BotStateQueries.h"
#include "bots/modes/PaintBotRules.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"

namespace Vorn::Gameplay {

// Subscribed from construction to Destroy, not just while idle is current, so a hit can also
// interrupt another state. Destroy has to remove an equal handler, or the event would keep calling
// a dead object.
AI_Paint_Idle::AI_Paint_Idle(AI_PaintBehaviour* behaviour) : AI_State(behaviour) {
    ModeEventsBase::OnPlayerTookDamage.Add(Handler());
}

void AI_Paint_Idle::Destroy() {
    ModeEventsBase::OnPlayerTookDamage.Remove(Handler());
    AI_State::Destroy();
}

Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t> AI_Paint_Idle::Handler() {
    return Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                          std::uint8_t>::Bind<&AI_Paint_Idle::OnPlayerTookDamage>(this);
}

void AI_Paint_Idle::DrawCounterAttack() {
    if (const Weapons::AiSettings* settings = Behaviour->WeaponSettings()) {
        counterAttack = PaintBotRules::Chance(settings->attack.counterAttackChance);
    }
}

void AI_Paint_Idle::Start() {
    DrawCounterAttack();
}

void AI_Paint_Idle::OnUpdate() {
    AI_Controller* bot = Manager();
    const Character::Hero* hero = BotStateQueries::OwnHero(*bot);
    if (hero == nullptr) {
        return;
    }
    if (BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Unconscious) {
        Behaviour->SetState(Behaviour->revive.get());
        return;
    }
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    // With a randomActionChance of 0.2, a roll of 0.35 goes on to the two tries and 0.1 skips
    // them. Each start chance is drawn before its TryStart, so a failed draw changes no state.
    if (BotStateQueries::Roll() >= bot->settings->randomActionChance && settings != nullptr) {
        if (PaintBotRules::Chance(settings->attack.startChance) && Behaviour->attackTarget->TryStart()) {
            return;
        }
        if (PaintBotRules::Chance(settings->paint.startChance) && Behaviour->paintTarget->TryStart()) {
            return;
        }
    }
    if (IBotPaintWeapon* weapon = Behaviour->Weapon();
        weapon != nullptr && weapon->State() == IBotPaintWeapon::Swim) {
        weapon->TrySetState(IBotPaintWeapon::Active);
    }
    Behaviour->randomAction->TryStart();
}

void AI_Paint_Idle::OnPlayerTookDamage(PlayerData* attacker, PlayerData* victim, std::uint16_t /*value*/,
                                       std::uint8_t /*type*/, std::uint8_t /*flags*/) {
    AI_Controller* bot = Manager();
    if (!counterAttack || bot == nullptr || victim == nullptr || victim != bot->player.Get() ||
        Behaviour->State() == Behaviour->attackTarget.get()) {
        return;
    }
    Behaviour->attackTarget->TryStart(BotStateQueries::HeroOf(attacker));
    // Drawn afresh after each answer, so one success does not decide the following hits.
    DrawCounterAttack();
}

} // namespace Vorn::Gameplay
