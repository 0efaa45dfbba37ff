#pragma once
// The module that decides what a bot does: one subclass per mode (and the clone behaviours). The mode
// manager creates it for each bot controller.

#include "bots/AI_Module.h"
#include "engine/core/Routine.h"

namespace Vorn::Gameplay {

class AI_Controller;

class AI_BehaviourBase : public AI_Module<AI_Controller> {
public:
    /// Hands the routine to the controller's action module.
    virtual void StartAction(Engine::Routine routine);
    /// Back to the starting point; nothing in the base.
    virtual void Reset() {}
};

} // namespace Vorn::Gameplay
