#pragma once
// The match clock: the time left of a match that ends on time, shown during Active as the mode's display
// setting says (always, or from the seconds-left warning on), corrected about once a second and blinking
// in the last seconds. Client only. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/MatchTypes.h"
#include "presentation/hud/UIModule.h"

#include <vector>

namespace Engine {
class TweenAnimation;
namespace UI {
class Graphic;
}
} // namespace Engine

namespace Vorn::UI {
class UINumericalText;
}

namespace Vorn::Gameplay::Hud {

class GameplayUI;

class GameplayTimerUI : public UIModule<GameplayUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayTimerUI")
public:
    /// The clock's text renderer; its enabled switch is the clock's visibility.
    Engine::Ref<Engine::UI::Graphic> textMesh;
    Engine::Ref<UI::UINumericalText> timerText;
    std::vector<Engine::Ref<Engine::TweenAnimation>> timerBlink;
    float blinkOnSecondsLeft = 10.0f;

    GameplayTimerUI() = default;
    GameplayTimerUI& operator=(const GameplayTimerUI& other);

    void OnDispose(GameplayUI& manager) override;

    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    /// Shows the clock when asked and the mode ends on time; hiding leaves it unblinking.
    void SetTimerDisplay(bool show);
    /// The per-frame refresh with a given time left (every 30th frame from Update).
    void Refresh(float timeLeft);

    bool IsShown() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void Update() override;

private:
    void StopBlinking();
};

} // namespace Vorn::Gameplay::Hud
