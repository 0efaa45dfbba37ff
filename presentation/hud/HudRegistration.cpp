#include "presentation/hud/HudRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/MissionProgressVisualizer.h"
#include "presentation/hud/DigitalSuperpowerButton.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "presentation/hud/GameplayChatController.h"
#include "presentation/hud/JoystickCornerIndicator.h"
#include "presentation/hud/MatchResultItemUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "presentation/hud/MatchRewardVisualizerUI.h"
#include "presentation/hud/PlayerProgressElementUI.h"
#include "presentation/hud/PlayerProgressUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "presentation/hud/RewardResultMissionsUI.h"
#include "presentation/hud/UIInputController.h"
#include "presentation/hud/UIPaintWeaponState.h"

namespace Vorn::Gameplay::Hud {

void RegisterHudTypes() {
    Engine::ComponentType::Of<GameplayChatController>();
    Engine::ComponentType::Of<GameplayChatButtonUI>();
    Engine::ComponentType::Of<FinalResultUI>();
    Engine::ComponentType::Of<PlayerVisualizerUI>();
    Engine::ComponentType::Of<MatchRewardResultUI>();
    Engine::ComponentType::Of<RewardResultMissionsUI>();
    Engine::ComponentType::Of<MatchRewardVisualizerUI>();
    Engine::ComponentType::Of<MatchResultItemUI>();
    Engine::ComponentType::Of<MissionProgressVisualizer>();
    Engine::ComponentType::Of<PlayerProgressUI>();
    Engine::ComponentType::Of<PlayerProgressElementUI>();
    Engine::ComponentType::Of<UIInputController>();
    Engine::ComponentType::Of<DigitalSuperpowerButton>();
    Engine::ComponentType::Of<JoystickCornerIndicator>();
    Engine::ComponentType::Of<UIPaintWeaponState>();
}

} // namespace Vorn::Gameplay::Hud
