/*
 * Runs the match clock on the HUD. A status event decides whether the clock is visible, and while
 * the text renderer is enabled, Update passes the mode's remaining time to Refresh on every 30th
 * frame. Refresh corrects the number and starts or stops the blink tweens. Hiding goes through
 * SetTimerDisplay, which also ends a running blink, so the next showing starts from the tweens'
 * rest state.
 */
#include "presentation/hud/GameplayTimerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "match/EnumExtensions.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "ui/UINumericalText.h"

#include <cmath>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& GameplayTimerUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("textMesh", &GameplayTimerUI::textMesh)
                                  .Field("timerText", &GameplayTimerUI::timerText)
                                  .Field("timerBlink", &GameplayTimerUI::timerBlink)
                                  .Field("blinkOnSecondsLeft", &GameplayTimerUI::blinkOnSecondsLeft);
    return table;
}

// Copies the same four fields that DesignerFields registers; a new designer field needs a line in
// both places. Event subscriptions are not part of the copy.
GameplayTimerUI& GameplayTimerUI::operator=(const GameplayTimerUI& other) {
    UIModule::operator=(other);
    textMesh = other.textMesh;
    timerText = other.timerText;
    timerBlink = other.timerBlink;
    blinkOnSecondsLeft = other.blinkOnSecondsLeft;
    return *this;
}

void GameplayTimerUI::OnInitialize() {
    UIModule::OnInitialize();
    ModeEventsBase::OnMatchStatusChange.Add(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&GameplayTimerUI::OnMatchStatusChange>(this));
}

void GameplayTimerUI::OnDispose(GameplayUI& manager) {
    UIModule::OnDispose(manager);
    // The delegate has to match the one added in OnInitialize, because the static event would
    // otherwise keep a pointer to this module after its disposal.
    ModeEventsBase::OnMatchStatusChange.Remove(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&GameplayTimerUI::OnMatchStatusChange>(this));
}

void GameplayTimerUI::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        // Any status but Active hides the clock, and so does Active when the mode's setting is
        // something other than Always.
        SetTimerDisplay(status == MatchStatus::Active && mode != nullptr &&
                        mode->Settings().displayTimer == DisplayTimerSettings::Always);
    });
}

bool GameplayTimerUI::IsShown() const {
    return textMesh.Get() != nullptr && textMesh->enabled() && gameObject()->activeSelf();
}

void GameplayTimerUI::SetTimerDisplay(bool show) {
    if (!SceneData::HasInstanceCheck()) {
        return;
    }
    ModeManagerBase* mode = ModeManagerBase::Inst();
    // A mode that can't end by duration gets no clock even when show is true, since its time left
    // would mean nothing to the player.
    const bool shown =
        show && mode != nullptr &&
        EnumExtensions::IsFlagSet(mode->Settings().causesToFinish, GameFinishCause::MaxDuration);
    if (textMesh.Get() != nullptr) {
        textMesh->SetEnabled(shown);
    }
    gameObject()->SetActive(shown);
    if (!shown) {
        StopBlinking();
    }
}

void GameplayTimerUI::StopBlinking() {
    // One live tween is enough to reset the whole list, which keeps the entries in step; with none
    // there is nothing to undo.
    bool any = false;
    for (const auto& blink : timerBlink) {
        any = any || (blink.Get() != nullptr && blink->HasTween());
    }
    if (!any) {
        return;
    }
    for (const auto& blink : timerBlink) {
        if (blink.Get() != nullptr) {
            blink->DOComplete();
            blink->DORewind();
        }
    }
}

void GameplayTimerUI::Update() {
    if (ModeManagerBase::Inst() == nullptr || textMesh.Get() == nullptr || !textMesh->enabled() ||
        Engine::Time::frameCount() % 30 != 0) {
        return;
    }
    Refresh(static_cast<float>(ModeManagerBase::Inst()->MatchTimeLeft()));
}

void GameplayTimerUI::Refresh(float timeLeft) {
    // Times outside the range leave the last number standing. Small differences are ignored: with
    // 42 shown, 41.5 changes nothing, while 41.0 differs by 1.0 and is written.
    if (timerText.Get() != nullptr && timeLeft > -0.5f && timeLeft < 400000000.0f &&
        std::fabs(timerText->Value() - timeLeft) > 0.9f) {
        timerText->SetValue(timeLeft);
    }
    if (timerBlink.empty() || timerBlink.front().Get() == nullptr) {
        return;
    }
    // The first entry stands for the whole list, so a null first entry means no blinking at all.
    const bool blinking = timerBlink.front()->IsPlaying();
    // With the default of 10, blinking runs at 9.5 but not at exactly 10, and ends once 0.01 or
    // less is left. A threshold of 0.01 or below turns it off.
    if (timeLeft < blinkOnSecondsLeft && timeLeft > 0.01f && blinkOnSecondsLeft > 0.01f) {
        if (!blinking) {
            for (const auto& blink : timerBlink) {
                if (blink.Get() != nullptr) {
                    blink->DOPlay();
                }
            }
        }
    } else if (blinking) {
        for (const auto& blink : timerBlink) {
            if (blink.Get() != nullptr) {
                blink->DOComplete();
                blink->DORewind();
            }
        }
    }
}

} // namespace Vorn::Gameplay::Hud
