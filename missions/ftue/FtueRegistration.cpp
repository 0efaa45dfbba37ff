#include "missions/ftue/FtueRegistration.h"

#include "engine/core/ComponentType.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/UITutorialManager.h"

namespace Vorn::Gameplay::FTUE {

void RegisterFtueTypes() {
    Engine::ComponentType::Of<FTUEManager>();
    Engine::ComponentType::Of<UITutorialManager>();
}

} // namespace Vorn::Gameplay::FTUE
