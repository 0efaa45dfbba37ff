/*
 * Keeps the transform to follow and passes a cleared target on to UnsetDestination.
 */
#include "bots/AI_Movement.h"

namespace Vorn::Gameplay {

void AI_Movement::SetFollowTarget(Engine::Transform* target) {
    m_FollowTarget = target;
    if (target == nullptr) {
        UnsetDestination();
    }
}

void AI_Movement::UnsetDestination() {}

} // namespace Vorn::Gameplay
