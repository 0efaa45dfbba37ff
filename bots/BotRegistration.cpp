/*
 * Registers the bot component types by asking for each one's ComponentType. The work sits in the
 * initialiser of a function-local static, so it runs on the first call and later calls do nothing.
 */
#include "bots/BotRegistration.h"

#include "bots/AI_BackendData.h"
#include "bots/AI_Controller.h"
#include "bots/AI_ModeSettingsPreset.h"
#include "bots/AI_VelocityVolumeTrigger.h"
#include "bots/AI_VolumeSegmentManager.h"
#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay {

void RegisterBotTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<AI_BackendData>();
        Engine::ComponentType::Of<AI_Controller>();
        Engine::ComponentType::Of<AI_ModeSettingsPreset>();
        Engine::ComponentType::Of<AI_VolumeTrigger>();
        Engine::ComponentType::Of<AI_VelocityVolumeTrigger>();
        Engine::ComponentType::Of<AI_VolumeSegmentManager>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
