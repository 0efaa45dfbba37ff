#include "presentation/hud/HudRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "presentation/hud/GameplayChatController.h"

namespace Vorn::Gameplay::Hud {

void RegisterHudTypes() {
    Engine::ComponentType::Of<GameplayChatController>();
    Engine::ComponentType::Of<GameplayChatButtonUI>();
}

} // namespace Vorn::Gameplay::Hud
