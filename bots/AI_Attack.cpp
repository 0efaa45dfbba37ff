#include "bots/AI_Attack.h"

#include "bots/AI_Controller.h"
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

} // namespace Vorn::Gameplay
