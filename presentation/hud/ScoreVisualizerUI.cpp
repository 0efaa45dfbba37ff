/*
 * Shows one team's score and follows score changes, crown ownership and the target-score
 * countdown, comparing each against TargetTeamId(). OnPlayerScoreChange works out the team's total
 * and hands it to UpdateScoreValue, which writes the text, feeds the score pop and plays the punch
 * animation. score_ carries the last total from one update to the next, so that a rise can be told
 * from a fall. Initialize subscribes the handlers and Dispose removes them.
 */
#include "presentation/hud/ScoreVisualizerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/crown/CrownRecords.h"
#include "presentation/hud/HudTools.h"
#include "ui/TweenPlayer.h"
#include "ui/UINotification.h"
#include "ui/UINumericalText.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Vorn::Gameplay {
// Declared in the enum's own namespace, where argument-dependent lookup can find it for a
// GameplayMode argument.
const Engine::EnumTable& DescribeEnum(GameplayMode);
}

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& ScoreVisualizerUI::DesignerFields() {
    using S = ScoreVisualizerUI;
    static const auto table = Engine::FieldTable(&ScoreVisualizerUIBase::DesignerFields())
                                  .Field("scoreText", &S::scoreText)
                                  .Field("sliderFill", &S::sliderFill)
                                  .Field("crownIco", &S::crownIco)
                                  .Field("pop", &S::pop)
                                  .Field("popTxt", &S::popTxt)
                                  .Field("scorePunchAnimation", &S::scorePunchAnimation)
                                  .Field("enableOnCountdown", &S::enableOnCountdown)
                                  .Field("onCountdownAnimations", &S::onCountdownAnimations)
                                  .Field("targetID", &S::targetID)
                                  .Field("teamIdReference", &S::teamIdReference)
                                  .Field("whenToUseScorePop", &S::whenToUseScorePop);
    return table;
}

// Copies the base and the designer fields only; score_ stays with the target, since it describes
// what that object last displayed.
ScoreVisualizerUI& ScoreVisualizerUI::operator=(const ScoreVisualizerUI& other) {
    ScoreVisualizerUIBase::operator=(other);
    scoreText = other.scoreText;
    sliderFill = other.sliderFill;
    crownIco = other.crownIco;
    pop = other.pop;
    popTxt = other.popTxt;
    scorePunchAnimation = other.scorePunchAnimation;
    enableOnCountdown = other.enableOnCountdown;
    onCountdownAnimations = other.onCountdownAnimations;
    targetID = other.targetID;
    teamIdReference = other.teamIdReference;
    whenToUseScorePop = other.whenToUseScorePop;
    return *this;
}

void ScoreVisualizerUI::Bind(bool add) {
    using S = ScoreVisualizerUI;
    ToggleHandler(ModeEventsBase::OnPlayerScoreChange,
                  Engine::Action<PlayerData*, float, float>::Bind<&S::OnPlayerScoreChange>(this), add);
    ToggleHandler(CrownModeEvents::OnCrownOwnerChanged,
                  Engine::Action<PlayerData*, PlayerData*, CrownObject*>::Bind<&S::OnCrownOwnerChanged>(this),
                  add);
    // The countdown handler is added only when there is something for it to drive. Removal is
    // unconditional, so lists emptied after Initialize cannot leave the handler behind. Lists
    // filled after Initialize get no countdown events.
    if (!add || !enableOnCountdown.empty() || !onCountdownAnimations.empty()) {
        ToggleHandler(ModeEventsBase::OnTargetScoreCountdownChange,
                      Engine::Action<double>::Bind<&S::OnTargetScoreCountdownChange>(this), add);
    }
}

void ScoreVisualizerUI::Initialize() {
    ScoreVisualizerUIBase::Initialize();
    Bind(true);
}

void ScoreVisualizerUI::Dispose() {
    ScoreVisualizerUIBase::Dispose();
    Bind(false);
}

void ScoreVisualizerUI::OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        if (!SelectStyle(status)) {
            return;
        }
        (void)oldStatus;
        // Once a style is selected the crown starts out hidden; OnCrownOwnerChanged shows it again
        // when the team holds one.
        if (crownIco.Get() != nullptr) {
            crownIco->SetActive(false);
        }
    });
}

void ScoreVisualizerUI::OnPlayerScoreChange(PlayerData* player, float score, float oldScore) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        if (mode == nullptr || player == nullptr || player->TeamID() != TargetTeamId()) {
            return;
        }
        // The text shows the whole team's total and not this player's score, as a team can have
        // several members. A missing team counts as 0.
        const Team* team = Teams::GetTeam(TargetTeamId());
        const float total = team != nullptr ? team->GetTotalScore() : 0.0f;
        // The difference is the player's own gain, which only the pop uses: going from 3 to 5
        // passes 2 along with the team's total.
        UpdateScoreValue(total, score - oldScore, IsLocal(*player));
        if (sliderFill.Get() != nullptr) {
            // A total of 5 against a target of 10 fills half the slider. Where the target is the
            // largest float, the quotient is practically 0.
            sliderFill->SetFillAmount(total / mode->MaxTeamScore());
        }
    });
}

void ScoreVisualizerUI::UpdateScoreValue(float totalScore, float deltaScore, bool isLocalPlayer) {
    ModeManagerBase* mode = ModeManagerBase::Inst();
    std::string text = std::to_string(Engine::Mathf::RoundToInt(totalScore));
    // A mode without a target (the brawl's "none" is the largest float) shows the total alone.
    const float target = mode != nullptr ? mode->MaxTeamScore() : ModeManagerBase::NoTargetScore;
    const bool slider = style == HUDScoreStyle::CornerSlider || style == HUDScoreStyle::Slider;
    // The limit keeps the "no target" value out of the text and also keeps the cast within the
    // range of long long. The target is cut, not rounded: a total of 12 with a target of 50.9
    // reads "12 / 50".
    if (slider && std::fabs(target) < 1e15f) {
        text += " / " + std::to_string(static_cast<long long>(std::trunc(target)));
    }
    if (scoreText.Get() != nullptr) {
        scoreText->SetTextValue(text);
    }
    // The pop is for the local player's own changes, in the listed modes only. Changes of 0.01 or
    // less in either direction are ignored, while a larger loss counts as well as a gain.
    if (isLocalPlayer && std::fabs(deltaScore) > 0.01f && mode != nullptr &&
        std::find(whenToUseScorePop.begin(), whenToUseScorePop.end(), mode->GetGameplayMode()) !=
            whenToUseScorePop.end()) {
        float number = deltaScore;
        // A pop without an element counts as not shown, so it is asked to show again.
        const bool popShown =
            pop.Get() != nullptr && pop->Element() != nullptr && pop->Element()->IsVisible();
        // Changes add up while the pop is on screen: with 2 showing, a gain of 3 makes it 5. When
        // the pop was hidden it is shown and starts afresh at 3. With no pop object at all, the
        // number keeps adding to popTxt's current value.
        if (pop.Get() == nullptr || popShown) {
            number += popTxt.Get() != nullptr ? popTxt->Value() : 0.0f;
        } else {
            pop->Show(0.0f);
        }
        if (popTxt.Get() != nullptr) {
            popTxt->SetValue(number);
        }
    }
    // Plays only on a rise; an equal or lower total leaves the animation alone.
    if (totalScore - score_ > std::numeric_limits<float>::denorm_min() &&
        scorePunchAnimation.Get() != nullptr) {
        scorePunchAnimation->Restart();
    }
    // Stored last, because the test above needs the previous total. It is updated even when no
    // text or animation is set.
    score_ = totalScore;
}

void ScoreVisualizerUI::OnCrownOwnerChanged(PlayerData* /*newOwner*/, PlayerData* /*oldOwner*/,
                                            CrownObject* /*crown*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // The event's arguments are ignored and all spawned crowns are checked again, because the
        // team may still hold another crown when one changes hands.
        bool owned = false;
        for (CrownObject* crown : CrownObject::Spawned) {
            // An owner id of 0 means nobody holds this crown.
            if (crown->OwnerId() == 0) {
                continue;
            }
            // An owner without a record here counts for no team, so that crown cannot light the
            // icon.
            const PlayerData* record = RecordOnPeer(*crown, crown->OwnerId());
            owned = owned || (record != nullptr && record->TeamID() == TargetTeamId());
        }
        if (crownIco.Get() != nullptr) {
            crownIco->SetActive(owned);
        }
    });
}

void ScoreVisualizerUI::OnTargetScoreCountdownChange(double timestamp) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        float highest = 0.0f;
        const Team* leader = Teams::GetHighestScoredTeam(highest);
        // The largest double stands for "no countdown", so its arrival makes this false and
        // switches everything below off. Otherwise it is true only if this team leads at the
        // moment the event is raised.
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
                    // Each event that finds this team in the lead restarts the animations, even
                    // those already playing.
                    animation->Restart();
                } else {
                    animation->Pause();
                }
            }
        }
    });
}

} // namespace Vorn::Gameplay::Hud
