#pragma once
// The in-match HUD: the HUD element, the element that holds the touch controls (the controls' visibility
// seam), the revive element, the on-screen buttons and sticks, the text notifications, the two timers and
// the score widgets. It shows the controls in the statuses in which the mode spawns heroes, starts the
// match on screen after the intros (with a go notice unless the tutorial switched it off), follows the
// local hero's health and hands over to the final result screen at the end. Client only. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/MatchTypes.h"
#include "netplay/HealthState.h"
#include "presentation/hud/UIModule.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Joystick;
class TouchButton;
} // namespace Engine

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::UI {
class UIElementBase;
}

namespace Vorn::Gameplay {
class ChickenArenaBase;
class ChickenObject;
class PlayerData;
class RaceCheckpoint;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Hud {

class GameUI;
class GameplayCountdownTimerUI;
class GameplayTextNotificationsUI;
class GameplayTimerUI;
class PaintScoreVisualizerUI;
class ScoreVisualizerUIBase;

class GameplayUI : public UIModule<GameUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayUI")
public:
    /// Seconds of the go notice and of the match-over notice.
    static constexpr float GoDuration = 1.0f;
    static constexpr float MatchOverDuration = 2.0f;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UIElementBase> uiControllerElement;
    Engine::Ref<UI::UIElementBase> uiReviveElement;
    std::vector<Engine::Ref<Engine::TouchButton>> uiButtons;
    std::vector<Engine::Ref<Engine::Joystick>> uiJoysticks;
    Engine::Ref<GameplayTextNotificationsUI> textNotifications;
    Engine::Ref<GameplayTimerUI> timerUI;
    Engine::Ref<GameplayCountdownTimerUI> countdownTimerUI;
    Engine::Ref<PaintScoreVisualizerUI> paintScoreVisualizerUI;
    std::vector<Engine::Ref<ScoreVisualizerUIBase>> scoreVisualizers;
    UI::SoundIdentityReference goSfx;
    UI::SoundIdentityReference matchFinishedSfx;
    UI::LocalizedKey goText;
    UI::LocalizedKey matchOverText;
    bool dropChickensAutomatically = false;
    bool showGONotification = true;

    GameplayUI() = default;
    GameplayUI& operator=(const GameplayUI& other);

    void OnDispose(GameUI& manager) override;

    /// After the intros, as the match becomes Active.
    void OnGameplayStart();
    /// The controls or the revive element, as the local hero's state asks.
    void ShowGameplayUI();
    /// Releases every button and recentres every stick.
    void ResetInputUI();
    /// The match-end step: the match-over notice, then the final result screen.
    void OnGameplayFinished();

    // Handlers, public for the events and tests.
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state);
    void OnCharacterDestroyed(Networking::NetworkCharacter* character);
    void OnPlayerReachedCheckpoint(PlayerData* player, RaceCheckpoint* checkpoint, int scoreReward);
    void OnChickenEnteredBase(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void ShowFinalResult();
    void Bind(bool add, bool chicken);
};

} // namespace Vorn::Gameplay::Hud
