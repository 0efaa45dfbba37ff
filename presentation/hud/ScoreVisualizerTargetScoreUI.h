/*
 * Adds two event handlers and a remembered colour to the base score visualiser; Initialize
 * subscribes the handlers and Dispose must follow to remove them.
 */
#pragma once
// The target score, on a background tinted with the leading team's colour while a target-score countdown
// runs. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "presentation/hud/ScoreVisualizerUIBase.h"

namespace Engine::UI {
class Graphic;
}

namespace Vorn::UI {
class LocalizedText;
}

namespace Vorn::Gameplay::Hud {

class ScoreVisualizerTargetScoreUI : public ScoreVisualizerUIBase {
    ENGINE_TYPE("Vorn.Gameplay.Hud.ScoreVisualizerTargetScoreUI")
public:
    Engine::Ref<UI::LocalizedText> targetScoreText;
    Engine::Ref<Engine::UI::Graphic> targetScoreBackground;
    // Resolved by team id when a countdown event arrives: the leader's id, or 0 when there is no
    // leader.
    Character::TeamGraphics::ColorReference backgroundColor;

    ScoreVisualizerTargetScoreUI() = default;
    ScoreVisualizerTargetScoreUI& operator=(const ScoreVisualizerTargetScoreUI& other);

    void Initialize() override;
    void Dispose() override;

    void OnMaxScoreChanged();
    void OnTargetScoreCountdownChange(double timestamp);

    const Engine::Color& DefaultColor() const { return defaultColor_; }

    static const Engine::FieldTable& DesignerFields();

private:
    // True subscribes both handlers, false removes the same two.
    void Bind(bool add);

    // Stays white until Initialize reads the background's colour, and for good when no background
    // is set.
    Engine::Color defaultColor_ = Engine::Color::white;
};

} // namespace Vorn::Gameplay::Hud
