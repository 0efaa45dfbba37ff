/*
 * Gathers the registration of the HUD's component types in one call, with the localisation types
 * the labels depend on registered first. Each type is named by hand as a template argument, which
 * is why the header of every listed class is included here. The calls return nothing that is kept;
 * they are made for their effect on the engine's type registry. Nothing here creates a component
 * or touches a scene.
 */
#include "presentation/hud/HudRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/MissionProgressVisualizer.h"
#include "presentation/hud/DigitalSuperpowerButton.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "presentation/hud/GameplayChatController.h"
#include "presentation/hud/GameplayCountdownTimerUI.h"
#include "presentation/hud/GameplayNotificationsUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayTimerUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/JoystickCornerIndicator.h"
#include "presentation/hud/MatchResultItemUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "presentation/hud/MatchRewardVisualizerUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/PaintScoreVisualizerUI.h"
#include "presentation/hud/PlayerProgressElementUI.h"
#include "presentation/hud/PlayerProgressUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "presentation/hud/RewardResultMissionsUI.h"
#include "presentation/hud/ScoreVisualizerTargetScoreUI.h"
#include "presentation/hud/ScoreVisualizerUI.h"
#include "presentation/hud/ScoreVisualizerUI_V2.h"
#include "presentation/hud/TeamIntroUI.h"
#include "presentation/hud/UIInputController.h"
#include "presentation/hud/UIPaintWeaponState.h"
#include "presentation/hud/UIPingIndicator.h"
#include "presentation/hud/UITimerTextWithFilledImage.h"
#include "ui/localization/LocalizationTypes.h"

namespace Vorn::Gameplay::Hud {

// A component class added to the HUD needs its own line here as well as its include, since the
// list is written out and nothing in this function discovers types by itself. The function keeps
// no flag of its own, so a second call runs through the whole list again.
void RegisterHudTypes() {
    // The HUD's labels are localised texts.
    UI::RegisterLocalizationTypes();
    // The chat pair comes first, then the end-of-match screens with their rows, items and player
    // entries. A row or item is listed beside the screen that uses it because each is a component
    // in its own right: registering MatchRewardResultUI does not name MatchResultItemUI.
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
    Engine::ComponentType::Of<GameUI>();
    Engine::ComponentType::Of<ModeIntroUI>();
    Engine::ComponentType::Of<TeamIntroUI>();
    // Only the module itself is named here. The notifications, timers and paint score widget that
    // GameplayUI refers to through its fields are separate components and have their own lines
    // below.
    Engine::ComponentType::Of<GameplayUI>();
    Engine::ComponentType::Of<ExtendedUINotification>();
    Engine::ComponentType::Of<GameplayTextNotificationsUI>();
    Engine::ComponentType::Of<GameplayTimerUI>();
    Engine::ComponentType::Of<GameplayCountdownTimerUI>();
    Engine::ComponentType::Of<UITimerTextWithFilledImage>();
    Engine::ComponentType::Of<ScoreVisualizerUI>();
    Engine::ComponentType::Of<ScoreVisualizerUI_V2>();
    Engine::ComponentType::Of<ScoreVisualizerTargetScoreUI>();
    Engine::ComponentType::Of<PaintScoreVisualizerUI>();
    Engine::ComponentType::Of<UIPingIndicator>();
    Engine::ComponentType::Of<GameplayNotificationsUI>();
}

} // namespace Vorn::Gameplay::Hud
