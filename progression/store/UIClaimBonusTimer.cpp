/*
 * Start hooks the offer's show event, the bar's end callback and the cancel buttons, and OnDestroy
 * undoes the same hooks. Showing the offer leads to OnShow, which picks the duration and tweens
 * the bar to 0; reaching 0 leads to OnMinValueReached, which hides the offer. Cancel breaks that
 * chain by pausing the tween before it gets there.
 */
#include "progression/store/UIClaimBonusTimer.h"

#include "engine/core/GameObject.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

namespace Vorn::Game::Menu {

UIClaimBonusTimer& UIClaimBonusTimer::operator=(const UIClaimBonusTimer& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    timeSlider = other.timeSlider;
    cancelButtons = other.cancelButtons;
    duration = other.duration;
    return *this;
}

const Engine::FieldTable& UIClaimBonusTimer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &UIClaimBonusTimer::uiElement)
                                  .Field("timeSlider", &UIClaimBonusTimer::timeSlider)
                                  .Field("cancelButtons", &UIClaimBonusTimer::cancelButtons)
                                  .Field("duration", &UIClaimBonusTimer::duration);
    return table;
}

void UIClaimBonusTimer::Start() {
    if (UI::UIElementBase* offer = uiElement.Get()) {
        offer->onShowEvents.Add(Engine::Action<>::Bind<&UIClaimBonusTimer::OnShow>(this));
    }
    if (UI::UIExtendedSlider* bar = timeSlider.Get()) {
        // This callback is assigned, not added, so it replaces an earlier one. OnDestroy therefore
        // compares before clearing, to leave a callback set later by other code in place.
        bar->onMinValueReached = Engine::Action<>::Bind<&UIClaimBonusTimer::OnMinValueReached>(this);
    }
    for (const auto& ref : cancelButtons) {
        if (UI::UIButton* button = ref.Get()) {
            button->onClickEvent.Add(Engine::Action<>::Bind<&UIClaimBonusTimer::Cancel>(this));
        }
    }
    // The offer may already be visible by now, with its show event gone by, so the countdown is
    // started by hand here.
    const UI::UIElementBase* offer = uiElement.Get();
    if (offer != nullptr && offer->IsVisible()) {
        OnShow();
    } else {
        OnHide();
    }
}

void UIClaimBonusTimer::OnDestroy() {
    if (UI::UIElementBase* offer = uiElement.Get()) {
        offer->onShowEvents.Remove(Engine::Action<>::Bind<&UIClaimBonusTimer::OnShow>(this));
    }
    if (UI::UIExtendedSlider* bar = timeSlider.Get();
        bar != nullptr &&
        bar->onMinValueReached == Engine::Action<>::Bind<&UIClaimBonusTimer::OnMinValueReached>(this)) {
        bar->onMinValueReached = {};
    }
    for (const auto& ref : cancelButtons) {
        if (UI::UIButton* button = ref.Get()) {
            button->onClickEvent.Remove(Engine::Action<>::Bind<&UIClaimBonusTimer::Cancel>(this));
        }
    }
}

void UIClaimBonusTimer::SetBarShown(bool shown) {
    if (UI::UIExtendedSlider* bar = timeSlider.Get()) {
        bar->gameObject()->SetActive(shown);
    }
}

void UIClaimBonusTimer::OnShow() {
    // With the manager present the title's setting overwrites the designer's duration on each
    // show; without it the current value stays in use.
    if (Networking::LumioManager::HasInstanceCheck()) {
        duration = Networking::Title::Settings::Ads().Value.claimBonusRewardTimer;
    }
    // Both limits are themselves accepted: 0 and 1000 pass, -1 and 1000.5 hide the bar and leave
    // the offer open without a countdown.
    if (duration < 0.0f || duration > MaxDuration) {
        OnHide();
        return;
    }
    UI::UIExtendedSlider* bar = timeSlider.Get();
    if (bar == nullptr || bar->slider.Get() == nullptr) {
        return;
    }
    // Range and full value come before the tween so that it starts from a full bar: a duration of
    // 6 gives a range of 0 to 6, the value 6 and a 6 second tween down to 0.
    bar->slider->SetMinValue(0.0f);
    bar->slider->SetMaxValue(duration);
    bar->SetValue(duration);
    bar->tweenDuration = duration;
    SetBarShown(true);
    bar->Tween(0.0f);
}

void UIClaimBonusTimer::OnMinValueReached() {
    if (UI::UIElementBase* offer = uiElement.Get()) {
        offer->Hide();
    }
}

void UIClaimBonusTimer::Cancel() {
    if (UI::UIExtendedSlider* bar = timeSlider.Get()) {
        // Hiding the bar is not relied on to end the countdown; a tween that still reached 0 would
        // close the offer.
        bar->Tweener.Pause();
    }
    SetBarShown(false);
}

void UIClaimBonusTimer::OnHide() {
    SetBarShown(false);
}

} // namespace Vorn::Game::Menu
