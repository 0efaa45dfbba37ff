#pragma once
// The target-score countdown's big number: 1.5 s after a countdown starts, the seconds until the leading
// team wins, in its colour, with a bleep rising in pitch for each new number after the first. Hidden when
// the countdown ends, is cancelled or the match finishes. Client only. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hero/TeamGraphics.h"
#include "presentation/hud/UIModule.h"
#include "ui/sound/SoundGroupReference.h"

#include <limits>

namespace Engine {
class TweenAnimation;
namespace UI {
class Graphic;
}
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
}

namespace Vorn::Gameplay::Hud {

class GameplayUI;

class GameplayCountdownTimerUI : public UIModule<GameplayUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayCountdownTimerUI")
public:
    static constexpr int None = std::numeric_limits<int>::max();
    static constexpr float StartDelay = 1.5f;
    static constexpr float PollInterval = 0.1f;

    UI::SoundIdentityReference bleepSound;
    Character::TeamGraphics::ColorReference textColor;

    GameplayCountdownTimerUI() = default;
    GameplayCountdownTimerUI& operator=(const GameplayCountdownTimerUI& other);

    void OnDispose(GameplayUI& manager) override;

    void OnTargetScoreCountdownChange(double countdownTimestamp);
    /// Starts the countdown routine unless one runs.
    void Begin();
    /// Hides the number, forgets it and stops the routine.
    void End();

    /// The bleep's pitch for a number.
    static float PitchFor(int secondsLeft);

    int PrevTimeLeft() const { return prevTimeLeft_; }
    bool IsRunning() const { return static_cast<bool>(routine_); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    Engine::Routine Countdown();
    void SetShown(bool shown);

    Engine::Ref<UI::LocalizedText> text_;
    Engine::Ref<Engine::TweenAnimation> scaleAnimation_;
    int prevTimeLeft_ = None;
    Engine::Coroutine routine_;
};

} // namespace Vorn::Gameplay::Hud
