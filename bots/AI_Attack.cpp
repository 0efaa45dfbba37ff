#include "bots/AI_Attack.h"

#include "bots/AI_Controller.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"

namespace Vorn::Gameplay {

Character::Hero* AI_Attack::Target() const {
    return m_Target.Get();
}

void AI_Attack::SetTarget(Character::Hero* target, bool tryToKill) {
    if (m_Target && target == nullptr && Manager() != nullptr) {
        Manager()->Movement.SetFollowTarget(nullptr);
        Manager()->Relocate.Relocate(nullptr, Engine::Vector3{});
    }
    m_Target = target;
    m_TryToKill = tryToKill;
}

float AI_Attack::TimeSinceStateChanged() const {
    return Engine::Time::time() - stateChangeTimestamp;
}

void AI_Attack::SetState(AttackState state) {
    if (state == m_State) {
        return;
    }
    m_State = state;
    stateChangeTimestamp = Engine::Time::time();
}

} // namespace Vorn::Gameplay
