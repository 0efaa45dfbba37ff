#include "presentation/hud/HudRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "presentation/hud/GameplayChatController.h"
#include "presentation/hud/GameplayCountdownTimerUI.h"
#include "presentation/hud/GameplayNotificationsUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayTimerUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/PaintScoreVisualizerUI.h"
#include "presentation/hud/ScoreVisualizerTargetScoreUI.h"
#include "presentation/hud/ScoreVisualizerUI.h"
#include "presentation/hud/ScoreVisualizerUI_V2.h"
#include "presentation/hud/TeamIntroUI.h"
#include "presentation/hud/UIPingIndicator.h"
#include "presentation/hud/UITimerTextWithFilledImage.h"
#include "ui/localization/LocalizationTypes.h"

namespace Vorn::Gameplay::Hud {

void RegisterHudTypes() {
    // The HUD's labels are localised texts.
    UI::RegisterLocalizationTypes();
    Engine::ComponentType::Of<GameplayChatController>();
    Engine::ComponentType::Of<GameplayChatButtonUI>();
    Engine::ComponentType::Of<GameUI>();
    Engine::ComponentType::Of<ModeIntroUI>();
    Engine::ComponentType::Of<TeamIntroUI>();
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
    Engine::ComponentType::Of<PlayerCardUI>();
}

} // namespace Vorn::Gameplay::Hud
