/*
 * Registers the component types of the bot markup, after the bot types themselves, so that a scene
 * naming them can be read.
 */
#include "bots/markup/MarkupRegistration.h"

#include "bots/BotRegistration.h"
#include "bots/markup/AI_ActionTrigger.h"
#include "bots/markup/AI_MethodTrigger.h"
#include "bots/markup/AI_RaceDoor.h"
#include "bots/markup/AI_RaceDoorGroup.h"
#include "bots/markup/AI_RacePath.h"
#include "bots/markup/AI_TriggerYoyoInRange.h"
#include "bots/markup/AI_WalkPoints.h"
#include "bots/markup/PlatformOffMeshLink.h"
#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay {

void RegisterBotMarkupTypes() {
    // The initializer of a function-local static runs once, so repeated calls register nothing
    // again. The flag's value carries no meaning; it exists to give the lambda something to
    // initialize.
    static const bool done = [] {
        RegisterBotTypes();
        Engine::ComponentType::Of<AI_WalkPoints>();
        Engine::ComponentType::Of<AI_ActionTrigger>();
        Engine::ComponentType::Of<AI_MethodTrigger>();
        Engine::ComponentType::Of<PlatformOffMeshLink>();
        Engine::ComponentType::Of<AI_TriggerYoyoInRange>();
        Engine::ComponentType::Of<AI_RacePath>();
        Engine::ComponentType::Of<AI_RaceDoor>();
        Engine::ComponentType::Of<AI_RaceDoorGroup>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
