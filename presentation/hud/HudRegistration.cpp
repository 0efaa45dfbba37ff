#include "presentation/hud/HudRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/hud/DigitalSuperpowerButton.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "presentation/hud/GameplayChatController.h"
#include "presentation/hud/JoystickCornerIndicator.h"
#include "presentation/hud/UIInputController.h"
#include "presentation/hud/UIPaintWeaponState.h"

namespace Vorn::Gameplay::Hud {

void RegisterHudTypes() {
    Engine::ComponentType::Of<GameplayChatController>();
    Engine::ComponentType::Of<GameplayChatButtonUI>();
    Engine::ComponentType::Of<UIInputController>();
    Engine::ComponentType::Of<DigitalSuperpowerButton>();
    Engine::ComponentType::Of<JoystickCornerIndicator>();
    Engine::ComponentType::Of<UIPaintWeaponState>();
}

} // namespace Vorn::Gameplay::Hud
