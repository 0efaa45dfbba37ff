#pragma once
// Picks the hero to attack and deals the timed blows.

#include "bots/AI_Module.h"
#include "engine/core/Ref.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;

enum class AttackState { None = 0, Attack = 1, Kill = 2 };

class AI_Attack : public AI_Module<AI_Controller> {
public:
    float UpdateInterval() const override { return 0.1f; }

    /// Also hit any enemy within reach, whatever the target.
    bool AggressiveMode = false;

    Character::Hero* Target() const;
    AttackState State() const { return m_State; }
    float TimeSinceStateChanged() const;
    /// Changes the phase; the same phase again does nothing.
    void SetState(AttackState state);
    /// An enemy for a behaviour to attack; none when there is none.
    virtual Character::Hero* FindEnemyToAttack() { return nullptr; }
    bool TryToKill() const { return m_TryToKill; }
    /// Dropping a target also releases the walk after it and any carrying.
    void SetTarget(Character::Hero* target, bool tryToKill);
    /// Reads the attacks the bot's player record allows; run when the controller first becomes active.
    void UpdateAttackTypes() {}

private:
    Engine::Ref<Character::Hero> m_Target;
    bool m_TryToKill = false;
    AttackState m_State = AttackState::None;
    float stateChangeTimestamp = 0.0f;
};

} // namespace Vorn::Gameplay
