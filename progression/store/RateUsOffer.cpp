/*
 * Runs one review request from showing to resting. OnShow hides the popup by scaling it to zero
 * and starts the store's own flow; success rests the request at once, while a failure scales the
 * popup back so that its buttons can answer. Buttons and native flow both end in Rest, which
 * stores the next date, notes the answer in Accepted and hides the popup. OnHide then passes that
 * answer to Processed.
 */
#include "progression/store/RateUsOffer.h"

#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/StoreReview.h"

namespace Vorn::Game::Menu {

using Services::ReviewErrorCode;

// Written by hand because the const RateUsDisabledUntil rules out a default assignment. It needs
// no copying: each instance names the same stored key.
RateUsOffer& RateUsOffer::operator=(const RateUsOffer& other) {
    OfferBase::operator=(other);
    neverButton = other.neverButton;
    laterButton = other.laterButton;
    yesButton = other.yesButton;
    return *this;
}

const Engine::FieldTable& RateUsOffer::DesignerFields() {
    static const auto table = Engine::FieldTable(&OfferBase::DesignerFields())
                                  .Field("neverButton", &RateUsOffer::neverButton)
                                  .Field("laterButton", &RateUsOffer::laterButton)
                                  .Field("yesButton", &RateUsOffer::yesButton);
    return table;
}

void RateUsOffer::Start() {
    if (UI::UIButton* button = neverButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&RateUsOffer::OnShowNeverClicked>(this));
    }
    if (UI::UIButton* button = laterButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&RateUsOffer::OnShowLaterClicked>(this));
    }
    if (UI::UIButton* button = yesButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&RateUsOffer::OnYesClicked>(this));
    }
}

// The stored date must lie strictly in the past. After "later" at time T, the offer returns once
// the clock passes T + 259,200,000 ms, which is 3 days of 86,400,000 ms.
bool RateUsOffer::IsAvailable() {
    return Gameplay::MatchEventsHistory::MatchesFinished.Value() >= MatchesBeforeAsking &&
           RateUsDisabledUntil.Value() < Engine::Time::UtcNowMilliseconds();
}

void RateUsOffer::OnShow() {
    // Reset on each showing, so a popup closed without an answer counts as declined and not as the
    // previous answer.
    Accepted = false;
    RequestNativeReview();
}

void RateUsOffer::OnHide() {
    Processed(Accepted);
    // Undoes the zero scale of RequestNativeReview, which is still in place when the native flow
    // succeeded.
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void RateUsOffer::Rest(std::int64_t ms, bool accepted) {
    RateUsDisabledUntil.SetValue(Engine::Time::UtcNowMilliseconds() + ms);
    // Set before the popup is hidden, because OnHide reads it to report the outcome.
    Accepted = accepted;
    if (UI::UIElementBase* popup = uiElement.Get()) {
        popup->Hide();
    }
}

void RateUsOffer::OnShowNeverClicked() {
    Rest(NeverMs, false);
}

void RateUsOffer::OnShowLaterClicked() {
    Rest(LaterMs, false);
}

void RateUsOffer::OnYesClicked() {
    Services::StoreReview::OpenStore();
    Rest(ReviewedMs, true);
}

void RateUsOffer::ReviewFailed(const char* code) {
    Engine::Debug::LogError(code);
    // The in-app popup with its three buttons takes over.
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void RateUsOffer::RequestNativeReview() {
    transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    // The replies may come after the offer is gone, so each callback holds a reference and checks
    // it again instead of using `this`.
    Engine::Ref<RateUsOffer> self = this;
    Services::StoreReview::RequestReview([self](ReviewErrorCode requested) {
        RateUsOffer* offer = self.Get();
        if (offer == nullptr) {
            return;
        }
        if (requested != ReviewErrorCode::NoError) {
            offer->ReviewFailed(Services::ToString(requested));
            return;
        }
        // Launching is a second step that only follows a granted request; an error in either one
        // brings the popup back.
        Services::StoreReview::LaunchReview([self](ReviewErrorCode launched) {
            RateUsOffer* live = self.Get();
            if (live == nullptr) {
                return;
            }
            if (launched != ReviewErrorCode::NoError) {
                live->ReviewFailed(Services::ToString(launched));
                return;
            }
            live->Rest(ReviewedMs, true);
        });
    });
}

} // namespace Vorn::Game::Menu
