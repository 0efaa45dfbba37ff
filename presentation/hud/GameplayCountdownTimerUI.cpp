/*
 * Reacts to changes of the mode's target-score countdown by starting or stopping one coroutine
 * that draws the whole seconds left. The event handler calls Begin or End; the coroutine polls the
 * mode and redraws when the rounded number differs from the last. routine_ tells whether it runs,
 * prevTimeLeft_ holds the number last drawn, and End resets both.
 */
#include "presentation/hud/GameplayCountdownTimerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "netcode/NetworkTime.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& GameplayCountdownTimerUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("bleepSound", &GameplayCountdownTimerUI::bleepSound)
                                  .Field("textColor", &GameplayCountdownTimerUI::textColor);
    return table;
}

// Copies the designer values; the component references and the running routine stay with their own
// object.
GameplayCountdownTimerUI& GameplayCountdownTimerUI::operator=(const GameplayCountdownTimerUI& other) {
    UIModule::operator=(other);
    bleepSound = other.bleepSound;
    textColor = other.textColor;
    return *this;
}

void GameplayCountdownTimerUI::OnInitialize() {
    UIModule::OnInitialize();
    text_ = gameObject()->GetComponent<UI::LocalizedText>();
    scaleAnimation_ = gameObject()->GetComponent<Engine::TweenAnimation>();
    ModeEventsBase::OnTargetScoreCountdownChange.Add(
        Engine::Action<double>::Bind<&GameplayCountdownTimerUI::OnTargetScoreCountdownChange>(this));
}

void GameplayCountdownTimerUI::OnDispose(GameplayUI& manager) {
    UIModule::OnDispose(manager);
    ModeEventsBase::OnTargetScoreCountdownChange.Remove(
        Engine::Action<double>::Bind<&GameplayCountdownTimerUI::OnTargetScoreCountdownChange>(this));
    // Comes after the handler is removed, so no later change can start the routine again.
    End();
}

void GameplayCountdownTimerUI::OnTargetScoreCountdownChange(double countdownTimestamp) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        if (countdownTimestamp == ModeManagerBase::NoCountdown) {
            End();
        } else {
            // A moved timestamp needs no restart, because the running coroutine reads the mode's
            // current value on each pass.
            Begin();
        }
    });
}

void GameplayCountdownTimerUI::Begin() {
    if (!routine_) {
        routine_ = StartCoroutine(Countdown());
    }
}

void GameplayCountdownTimerUI::SetShown(bool shown) {
    if (text_.Get() != nullptr) {
        // Switches the graphic and not the game object, which this component and its coroutine
        // share.
        if (auto* label = text_->gameObject()->GetComponent<Engine::UI::Graphic>()) {
            label->SetEnabled(shown);
        }
    }
}

void GameplayCountdownTimerUI::End() {
    SetShown(false);
    prevTimeLeft_ = None;
    if (routine_) {
        Engine::Coroutine running = routine_;
        routine_ = {};
        StopCoroutine(running);
    }
}

float GameplayCountdownTimerUI::PitchFor(int secondsLeft) {
    // Ten seconds or more give 0.65, five give 0.9 and zero gives 1.15.
    return 0.65f + 0.5f * (1.0f - std::min(static_cast<float>(secondsLeft) / 10.0f, 1.0f));
}

Engine::Routine GameplayCountdownTimerUI::Countdown() {
    co_await Engine::WaitForSeconds(StartDelay);
    float highest = 0.0f;
    const Team* leader = Teams::GetHighestScoredTeam(highest);
    if (text_.Get() != nullptr) {
        // Read once, so the number keeps this colour even if the lead changes later. Without a
        // leader it takes the colour of id 0.
        text_->SetTextColor(textColor.Get(leader != nullptr ? leader->Id : 0));
    }
    SetShown(true);
    while (ModeManagerBase* mode = ModeManagerBase::Inst()) {
        // Halves go to the even number: 2.5 shows 2 and 3.5 shows 4. Saturation keeps a huge
        // difference within int.
        const int n = Engine::Mathf::ToIntSaturated(
            Engine::Mathf::RoundHalfEven(mode->TargetScoreCountdown() - Netcode::NetworkTime::time()));
        // Zero is still shown; the loop ends once the target is more than half a second past.
        if (n < 0 || mode->GetMatchStatus() == MatchStatus::Finished) {
            break;
        }
        // After drawing a new number the loop comes straight back here and waits, so it does not
        // spin.
        if (n == prevTimeLeft_) {
            co_await Engine::WaitForSeconds(PollInterval);
            continue;
        }
        if (text_.Get() != nullptr) {
            text_->SetTextValue(std::to_string(n));
        }
        if (scaleAnimation_.Get() != nullptr) {
            scaleAnimation_->DORestart();
        }
        if (prevTimeLeft_ != None) {
            bleepSound.PlayWithMultipliedVolume(1.0f, PitchFor(n), std::nullopt, std::nullopt);
        }
        prevTimeLeft_ = n;
    }
    // Emptied first, or End would stop the coroutine that is calling it.
    routine_ = {};
    End();
}

} // namespace Vorn::Gameplay::Hud
