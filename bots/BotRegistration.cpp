#include "bots/BotRegistration.h"

#include "bots/AI_BackendData.h"
#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay {

void RegisterBotTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<AI_BackendData>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
