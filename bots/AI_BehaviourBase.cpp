/*
 * Hands an action routine to the controller's Actions module, or does nothing without a
 * controller.
 */
#include "bots/AI_BehaviourBase.h"

#include "bots/AI_Controller.h"

namespace Vorn::Gameplay {

void AI_BehaviourBase::StartAction(Engine::Routine routine) {
    if (AI_Controller* controller = Manager()) {
        controller->Actions.StartAction(std::move(routine));
    }
}

} // namespace Vorn::Gameplay
