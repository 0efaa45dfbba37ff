#pragma once
// Walks the bot's hero to a destination, or after a moving target.

#include "bots/AI_Module.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Movement : public AI_Module<AI_Controller> {
public:
    float UpdateInterval() const override { return 0.1f; }

    Engine::Transform* FollowTarget() const { return m_FollowTarget.Get(); }
    /// None drops the destination.
    void SetFollowTarget(Engine::Transform* target);
    /// Stops walking and zeroes the move input.
    void UnsetDestination();

private:
    Engine::Ref<Engine::Transform> m_FollowTarget;
};

} // namespace Vorn::Gameplay
