/*
 * Draws one team's total as text, slider fill and marker position, driven by match events. Score
 * changes update all three, while status changes and Brawl colour refreshes go through
 * UpdateScoreFormat and redraw only the text. Both paths meet in UpdateScoreValue, which keeps the
 * last total in score_ and plays the punch when the new one is higher. Initialize and Dispose pair
 * the subscriptions through Bind, on top of the status subscription held by the base.
 */
#include "presentation/hud/ScoreVisualizerUI_V2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "presentation/hud/HudTools.h"
#include "presentation/team/TeamColorManager.h"
#include "ui/TweenPlayer.h"
#include "ui/localization/LocalizedText.h"

#include <limits>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& ScoreVisualizerUI_V2::DesignerFields() {
    using S = ScoreVisualizerUI_V2;
    // The base table is passed by address, which stays valid because it is a function-local
    // static.
    static const auto table = Engine::FieldTable(&ScoreVisualizerUIBase::DesignerFields())
                                  .Field("scoreText", &S::scoreText)
                                  .Field("slider", &S::slider)
                                  .Field("scorePunchAnimation", &S::scorePunchAnimation)
                                  .Field("enableOnCountdown", &S::enableOnCountdown)
                                  .Field("onCountdownAnimations", &S::onCountdownAnimations)
                                  .Field("targetID", &S::targetID)
                                  .Field("teamIdReference", &S::teamIdReference)
                                  .Field("useIcons", &S::useIcons)
                                  .Field("disableMoveAlong", &S::disableMoveAlong)
                                  .Field("moveAlongRect", &S::moveAlongRect)
                                  .Field("moveAlongPivot", &S::moveAlongPivot)
                                  .Field("minMoveAlongPos", &S::minMoveAlongPos)
                                  .Field("maxMoveAlongPos", &S::maxMoveAlongPos)
                                  .Field("scoreFormat", &S::scoreFormat);
    return table;
}

// Covers the designer fields, so a new one belongs both here and in DesignerFields. score_ is not
// copied: the target goes on comparing new totals with the last one it drew itself.
ScoreVisualizerUI_V2& ScoreVisualizerUI_V2::operator=(const ScoreVisualizerUI_V2& other) {
    ScoreVisualizerUIBase::operator=(other);
    scoreText = other.scoreText;
    slider = other.slider;
    scorePunchAnimation = other.scorePunchAnimation;
    enableOnCountdown = other.enableOnCountdown;
    onCountdownAnimations = other.onCountdownAnimations;
    targetID = other.targetID;
    teamIdReference = other.teamIdReference;
    useIcons = other.useIcons;
    disableMoveAlong = other.disableMoveAlong;
    moveAlongRect = other.moveAlongRect;
    moveAlongPivot = other.moveAlongPivot;
    minMoveAlongPos = other.minMoveAlongPos;
    maxMoveAlongPos = other.maxMoveAlongPos;
    scoreFormat = other.scoreFormat;
    return *this;
}

void ScoreVisualizerUI_V2::Bind(bool add) {
    using S = ScoreVisualizerUI_V2;
    ToggleHandler(ModeEventsBase::OnPlayerScoreChange,
                  Engine::Action<PlayerData*, float, float>::Bind<&S::OnPlayerScoreChange>(this), add);
    // The countdown event is subscribed to only when there is something to show or animate.
    // Removal skips that test, so a handler added earlier still goes if the lists have been
    // emptied since.
    if (!add || !enableOnCountdown.empty() || !onCountdownAnimations.empty()) {
        ToggleHandler(ModeEventsBase::OnTargetScoreCountdownChange,
                      Engine::Action<double>::Bind<&S::OnTargetScoreCountdownChange>(this), add);
    }
    ToggleHandler(TeamColorManager::OnRefresh, Engine::Action<>::Bind<&S::OnTeamColorRefresh>(this), add);
}

void ScoreVisualizerUI_V2::Initialize() {
    ScoreVisualizerUIBase::Initialize();
    Bind(true);
    // The slider works in fractions, because OnPlayerScoreChange writes total divided by target.
    // The range is set before the value so that 0 is applied within it.
    if (slider.Get() != nullptr) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        slider->SetValue(0.0f);
    }
    UpdateMoveAlong();
}

void ScoreVisualizerUI_V2::Dispose() {
    ScoreVisualizerUIBase::Dispose();
    Bind(false);
}

// SelectStyle switches the object on and off with the match status, so the marker is lined up with
// its pivot again each time the widget comes back.
void ScoreVisualizerUI_V2::OnEnable() {
    UpdateMoveAlong();
}

void ScoreVisualizerUI_V2::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // After a false result the widget has been disposed and its object destroyed, so there is
        // nothing left to redraw.
        if (SelectStyle(status)) {
            UpdateScoreFormat();
        }
    });
}

float ScoreVisualizerUI_V2::TeamTotal() const {
    const Team* team = Teams::GetTeam(TargetTeamId());
    return team != nullptr ? team->GetTotalScore() : 0.0f;
}

// With useIcons off, any format set by the designer is replaced by the bare number. With it on, a
// mode without a case here, or no running mode, keeps the format already in place.
void ScoreVisualizerUI_V2::UpdateScoreFormat() {
    if (!useIcons) {
        scoreFormat = "{0}";
    } else if (ModeManagerBase* mode = ModeManagerBase::Inst()) {
        switch (mode->GetGameplayMode()) {
        case GameplayMode::Brawl:
        case GameplayMode::Practice:
            scoreFormat = "<sprite name=star>{0}";
            break;
        case GameplayMode::Chicken:
            scoreFormat = "<sprite name=chicken>{0}";
            break;
        case GameplayMode::Crown:
            scoreFormat = "<sprite name=crown>{0}";
            break;
        case GameplayMode::Football:
            scoreFormat = "<sprite name=football>{0}";
            break;
        default:
            break;
        }
    }
    // The current total rather than 0: otherwise the widget reads 0 until the team scores again.
    UpdateScoreValue(TeamTotal());
}

void ScoreVisualizerUI_V2::UpdateScoreValue(float totalScore) {
    if (scoreText.Get() != nullptr) {
        scoreText->SetTextValue(
            FormatFirst(scoreFormat, std::to_string(Engine::Mathf::RoundToInt(totalScore))));
    }
    // The comparison uses the unrounded total: going from 2.6 to 2.9 shows 3 both times but still
    // punches. Redrawing an equal total does not, which keeps format refreshes quiet. A drop is
    // stored as well, so the next rise is measured from the lower value.
    if (totalScore > score_ && scorePunchAnimation.Get() != nullptr) {
        scorePunchAnimation->Restart();
    }
    score_ = totalScore;
}

// The arguments are ignored because the team's total is read afresh, so a change by a player of
// another team just redraws the same number. With a total of 30 and a target of 60 the slider is
// set to 0.5. The marker comes last, as its pivot may have moved with the slider.
void ScoreVisualizerUI_V2::OnPlayerScoreChange(PlayerData* /*player*/, float /*score*/, float /*oldScore*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        const Team* team = Teams::GetTeam(TargetTeamId());
        if (mode == nullptr || team == nullptr) {
            return;
        }
        const float total = team->GetTotalScore();
        UpdateScoreValue(total);
        if (slider.Get() != nullptr) {
            slider->SetValue(total / mode->MaxTeamScore());
        }
        UpdateMoveAlong();
    });
}

void ScoreVisualizerUI_V2::UpdateMoveAlong() {
    Engine::UI::RectTransform* rect = moveAlongRect.Get();
    Engine::UI::RectTransform* pivot = moveAlongPivot.Get();
    if (disableMoveAlong || rect == nullptr || pivot == nullptr) {
        return;
    }
    // Only x follows the pivot; y and z stay. The copy is made in world space, as the two rects
    // may have different parents, while the limits are in anchored space, so the anchored position
    // must be read after SetPosition. With limits 10 and 200, a pivot that puts the marker at 250
    // leaves it at 200.
    Engine::Vector3 position = rect->transform()->position();
    position.x = pivot->transform()->position().x;
    rect->transform()->SetPosition(position);
    Engine::Vector2 anchored = rect->anchoredPosition();
    anchored.x = Engine::Mathf::Clamp(anchored.x, minMoveAlongPos.x, maxMoveAlongPos.x);
    rect->SetAnchoredPosition(anchored);
}

void ScoreVisualizerUI_V2::OnTeamColorRefresh() {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        if (mode != nullptr && mode->GetGameplayMode() == GameplayMode::Brawl) {
            UpdateScoreFormat();
        }
    });
}

void ScoreVisualizerUI_V2::OnTargetScoreCountdownChange(double timestamp) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        float highest = 0.0f;
        const Team* leader = Teams::GetHighestScoredTeam(highest);
        // The largest double stands for no running countdown, so such a timestamp turns everything
        // off even for the leading team. A missing leader does the same.
        const bool leads = timestamp < std::numeric_limits<double>::max() && leader != nullptr &&
                           leader->Id == TargetTeamId();
        for (const auto& object : enableOnCountdown) {
            if (object.Get() != nullptr) {
                object->SetActive(leads);
            }
        }
        for (const auto& animation : onCountdownAnimations) {
            if (animation.Get() != nullptr) {
                if (leads) {
                    animation->Restart();
                } else {
                    animation->Pause();
                }
            }
        }
    });
}

} // namespace Vorn::Gameplay::Hud
