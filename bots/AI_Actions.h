#pragma once
// Runs one scripted action routine at a time on the controller's object.

#include "bots/AI_Module.h"
#include "engine/core/Routine.h"

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Actions : public AI_Module<AI_Controller> {
public:
    /// Stops the running action; a routine then starts on released buttons and zero move and aim.
    void StartAction(Engine::Routine routine);
    /// Ends the running action and drops the walk it had set; the input is left as it is.
    void StopAction();
    /// The running routine; empty when none runs.
    Engine::Coroutine Current() const;
    /// Game time when the running action started.
    float CurrentTimestamp = 0.0f;

private:
    Engine::Coroutine current_;
};

} // namespace Vorn::Gameplay
