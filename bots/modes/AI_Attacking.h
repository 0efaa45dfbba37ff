#pragma once
// Chases and hits one enemy through the attack module until the chase is over: no target, the phase
// fell back to none, a chase without reaching the kill phase ran past the drawn limit, or the bot itself
// is down. Leaving drops the target.

#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "bots/modes/BotStateQueries.h"
#include "engine/core/Time.h"

namespace Vorn::Gameplay {

template <class T>
class AI_Attacking : public AI_State<T> {
public:
    using AI_State<T>::AI_State;

    bool TryStart() override { return TryStart(false); }
    /// Attacks the enemy the attack module picks.
    bool TryStart(bool tryToKill) { return TryStart(this->Manager()->Attack.FindEnemyToAttack(), tryToKill); }
    /// None changes nothing; with `tryToKill` a knocked-out target is carried to a kill spot.
    bool TryStart(Character::Hero* hero, bool tryToKill) {
        if (hero == nullptr) {
            return false;
        }
        this->Manager()->Attack.SetTarget(hero, tryToKill);
        startedAt_ = Engine::Time::time();
        return AI_State<T>::TryStart();
    }

    void Start() override {
        AI_Controller* bot = this->Manager();
        startedAt_ = Engine::Time::time();
        if (bot->Attack.Target() != nullptr) {
            return;
        }
        Character::Hero* enemy = bot->Attack.FindEnemyToAttack();
        if (enemy == nullptr) {
            this->Behaviour->SetState(nullptr);
            return;
        }
        bot->Attack.SetTarget(enemy, BotStateQueries::Roll() >= bot->settings->randomActionChance);
    }

    void OnUpdate() override {
        AI_Controller* bot = this->Manager();
        if (!ChaseIsOver(*bot)) {
            return;
        }
        this->Behaviour->SetState(nullptr);
        bot->settings->attackChaseMaxTime.Refresh();
    }

    void Finish() override { this->Manager()->Attack.SetTarget(nullptr, false); }

private:
    bool ChaseIsOver(AI_Controller& bot) const {
        AI_Attack& attack = bot.Attack;
        if (attack.Target() == nullptr) {
            return true;
        }
        // The module sets the phase of a new target at its next run; until then the phase still reads
        // none and is no reason to stop.
        const float lastAttackRun = attack.nextUpdateTime - attack.UpdateInterval();
        if (attack.State() == AttackState::None && lastAttackRun >= startedAt_) {
            return true;
        }
        if (attack.State() == AttackState::Attack &&
            attack.TimeSinceStateChanged() > bot.settings->attackChaseMaxTime.Value()) {
            return true;
        }
        const Character::Hero* own = bot.hero.Get();
        return own == nullptr || BotStateQueries::HealthStateOf(*own) != Character::HealthState::Healthy;
    }

    float startedAt_ = 0.0f;
};

} // namespace Vorn::Gameplay
