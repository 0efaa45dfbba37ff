/*
 * Writes the mode's target score into a text and recolours a background, both driven by shared
 * mode events. Initialize subscribes, remembers the background's own colour and fills the text
 * once from the current mode; Dispose unsubscribes. The remembered colour returns when the
 * countdown event carries the largest double, which here means that no countdown is running.
 */
#include "presentation/hud/ScoreVisualizerTargetScoreUI.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "presentation/hud/HudTools.h"
#include "ui/localization/LocalizedText.h"

#include <limits>
#include <string>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& ScoreVisualizerTargetScoreUI::DesignerFields() {
    using S = ScoreVisualizerTargetScoreUI;
    static const auto table = Engine::FieldTable(&ScoreVisualizerUIBase::DesignerFields())
                                  .Field("targetScoreText", &S::targetScoreText)
                                  .Field("targetScoreBackground", &S::targetScoreBackground)
                                  .Field("backgroundColor", &S::backgroundColor);
    return table;
}

// Copies the base and the designer fields. defaultColor_ is left out because Initialize reads it
// from the background.
ScoreVisualizerTargetScoreUI&
ScoreVisualizerTargetScoreUI::operator=(const ScoreVisualizerTargetScoreUI& other) {
    ScoreVisualizerUIBase::operator=(other);
    targetScoreText = other.targetScoreText;
    targetScoreBackground = other.targetScoreBackground;
    backgroundColor = other.backgroundColor;
    return *this;
}

// One function serves both directions, so the handlers removed are exactly those added. A new
// subscription belongs here, not in Initialize.
void ScoreVisualizerTargetScoreUI::Bind(bool add) {
    using S = ScoreVisualizerTargetScoreUI;
    ToggleHandler(ModeEventsBase::OnMaxScoreChanged, Engine::Action<>::Bind<&S::OnMaxScoreChanged>(this),
                  add);
    ToggleHandler(ModeEventsBase::OnTargetScoreCountdownChange,
                  Engine::Action<double>::Bind<&S::OnTargetScoreCountdownChange>(this), add);
}

void ScoreVisualizerTargetScoreUI::Initialize() {
    ScoreVisualizerUIBase::Initialize();
    Bind(true);
    if (targetScoreBackground.Get() != nullptr) {
        // Must be read while the background is untinted: a team colour picked up here would be the
        // one restored after each countdown.
        defaultColor_ = targetScoreBackground->color();
    }
    // The target may have been set before this object subscribed, so it is fetched once here.
    // Without a mode the text waits for the event.
    if (ModeManagerBase::Inst() != nullptr) {
        OnMaxScoreChanged();
    }
}

void ScoreVisualizerTargetScoreUI::Dispose() {
    ScoreVisualizerUIBase::Dispose();
    Bind(false);
}

void ScoreVisualizerTargetScoreUI::OnMaxScoreChanged() {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        if (mode != nullptr && targetScoreText.Get() != nullptr) {
            const float target = mode->MaxTeamScore();
            // A mode without a target gives an empty text; its marker value is never rounded to an
            // int, which could not hold it.
            targetScoreText->SetTextValue(target != ModeManagerBase::NoTargetScore
                                              ? std::to_string(Engine::Mathf::RoundToInt(target))
                                              : std::string());
        }
    });
}

void ScoreVisualizerTargetScoreUI::OnTargetScoreCountdownChange(double timestamp) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        if (targetScoreBackground.Get() == nullptr) {
            return;
        }
        // The countdown has ended or was called off, so the tint is taken away.
        if (timestamp == std::numeric_limits<double>::max()) {
            targetScoreBackground->SetColor(defaultColor_);
            return;
        }
        float highest = 0.0f;
        // The leader is looked up only when this event is raised, so a change of lead during the
        // countdown does not alter the tint until the next raise. Without a leader, team id 0
        // selects the colour.
        const Team* leader = Teams::GetHighestScoredTeam(highest);
        targetScoreBackground->SetColor(backgroundColor.Get(leader != nullptr ? leader->Id : 0));
    });
}

} // namespace Vorn::Gameplay::Hud
