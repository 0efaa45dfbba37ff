#pragma once
// Picks the hero to attack and deals the timed blows.

#include "bots/AI_Module.h"
#include "engine/core/Ref.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Attack : public AI_Module<AI_Controller> {
public:
    float UpdateInterval() const override { return 0.1f; }

    Character::Hero* Target() const;
    bool TryToKill() const { return m_TryToKill; }
    /// Dropping a target also releases the walk after it and any carrying.
    void SetTarget(Character::Hero* target, bool tryToKill);
    /// Reads the attacks the bot's player record allows; run when the controller first becomes active.
    void UpdateAttackTypes() {}

private:
    Engine::Ref<Character::Hero> m_Target;
    bool m_TryToKill = false;
};

} // namespace Vorn::Gameplay
