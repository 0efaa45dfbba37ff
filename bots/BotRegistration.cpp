#include "bots/BotRegistration.h"

#include "bots/AI_BackendData.h"
#include "bots/AI_Controller.h"
#include "bots/AI_ModeSettingsPreset.h"
#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay {

void RegisterBotTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<AI_BackendData>();
        Engine::ComponentType::Of<AI_Controller>();
        Engine::ComponentType::Of<AI_ModeSettingsPreset>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
