/*
 * Runs the bonus offer of a chest from question marks to revealed items. Next opens the offer, a
 * button sends one claim through ClaimBonus, and the answer leads after a delay to RevealItems and
 * then ShowPictures; the following Next closes the stage through Finish. Two pieces of state steer
 * this: a non-empty Spawned list means an offer is on screen, and claiming_ blocks further claims
 * and skips. Delayed calls and backend answers can arrive after the stage has closed or been
 * destroyed, so they reach it through a Ref and check the state again.
 */
#include "progression/rewards/RewardBonusAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/rewards/IRewardedAdvertButton.h"
#include "progression/rewards/RewardManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::Token;
using Networking::LumioManager;

namespace {

/// A delayed call on the stage while it lives.
Engine::Action<> OnStage(RewardBonusAnimation* stage, void (*call)(RewardBonusAnimation&)) {
    // Holding a Ref and not the raw pointer lets the call turn into nothing if the stage is
    // destroyed during the delay. As call is a plain function pointer, the lambdas passed in
    // cannot capture and must read what they need from the stage when they run.
    Engine::Ref<RewardBonusAnimation> self = stage;
    return Engine::Action<>([self, call] {
        if (RewardBonusAnimation* live = self.Get()) {
            call(*live);
        }
    });
}

} // namespace

RewardBonusAnimation& RewardBonusAnimation::operator=(const RewardBonusAnimation& other) {
    RewardStage::operator=(other);
    visualizerTemplate = other.visualizerTemplate;
    uiElement = other.uiElement;
    purchaseButton = other.purchaseButton;
    watchAdButton = other.watchAdButton;
    skipButon = other.skipButon;
    onClaimedTween = other.onClaimedTween;
    questionmarkSprite = other.questionmarkSprite;
    revealSfx = other.revealSfx;
    bonusClaimedSfx = other.bonusClaimedSfx;
    return *this;
}

const Engine::FieldTable& RewardBonusAnimation::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("visualizerTemplate", &RewardBonusAnimation::visualizerTemplate)
                                  .Field("uiElement", &RewardBonusAnimation::uiElement)
                                  .Field("purchaseButton", &RewardBonusAnimation::purchaseButton)
                                  .Field("watchAdButton", &RewardBonusAnimation::watchAdButton)
                                  .Field("skipButon", &RewardBonusAnimation::skipButon)
                                  .Field("onClaimedTween", &RewardBonusAnimation::onClaimedTween)
                                  .Field("questionmarkSprite", &RewardBonusAnimation::questionmarkSprite)
                                  .Field("revealSfx", &RewardBonusAnimation::revealSfx)
                                  .Field("bonusClaimedSfx", &RewardBonusAnimation::bonusClaimedSfx);
    return table;
}

void RewardBonusAnimation::OnInitialize() {
    RewardStage::OnInitialize();
    visualizerPool.template_ = visualizerTemplate;
    // The prototype is only a source for the pool, so it is hidden here, and Open has to activate
    // each view it takes.
    if (UniversalTheoreticalItemVisualizer* prototype = visualizerTemplate.Get()) {
        prototype->gameObject()->SetActive(false);
    }
    if (UIPurchaseButton* button = purchaseButton.Get()) {
        button->SetCurrency(StoreCurrency::GE);
        button->SetCallback(Engine::Action<>::Bind<&RewardBonusAnimation::OnPurchaseBonus>(this));
    }
    if (auto* advert = dynamic_cast<IRewardedAdvertButton*>(watchAdButton.Get())) {
        advert->SetRewardedCallback(Engine::Action<>::Bind<&RewardBonusAnimation::OnWatchAd>(this));
    }
    if (UI::UIButton* skip = skipButon.Get()) {
        skip->onClickEvent.Add(Engine::Action<>::Bind<&RewardBonusAnimation::OnSkip>(this));
    }
}

void RewardBonusAnimation::OnDestroy() {
    if (UI::UIButton* skip = skipButon.Get()) {
        // The action is bound anew from the same method and object, which is what matches it to
        // the one added in OnInitialize.
        skip->onClickEvent.Remove(Engine::Action<>::Bind<&RewardBonusAnimation::OnSkip>(this));
    }
}

void RewardBonusAnimation::Next() {
    RewardManager* manager = Manager();
    if (manager == nullptr || manager->Current() == nullptr) {
        return;
    }
    const RewardDescription& current = *manager->Current();
    // Tested first because a claimed offer still has its items and spawned views, and would
    // otherwise fall through to the last case and never close. With two bonus items, the first
    // Next opens two views, a second does nothing, and one after the reveal finishes the stage.
    if (current.bonusClaimed) {
        Finish();
    } else if (current.bonusItems.empty()) {
        manager->NextStage();
    } else if (visualizerPool.Spawned.empty()) {
        Open();
    }
    // Otherwise the offer is on screen and only its buttons leave it.
}

void RewardBonusAnimation::Open() {
    RewardManager* manager = Manager();
    claiming_ = false;
    if (UI::UIElementBase* panel = uiElement.Get()) {
        panel->Show();
    }
    for (const auto& bonusItem : manager->Current()->bonusItems) {
        UniversalTheoreticalItemVisualizer* view = visualizerPool.Get();
        if (view == nullptr) {
            Engine::Debug::LogError("RewardBonusAnimation: no bonus view template");
            break;
        }
        view->gameObject()->SetActive(true);
        view->SetTarget(bonusItem);
        // Set after SetTarget so that the question mark is the last sprite given here. The count
        // is hidden too, as it would give away part of the bonus; ShowPictures brings both back.
        view->SetSprite(questionmarkSprite);
        if (view->countText) {
            view->countText->gameObject()->SetActive(false);
        }
    }
    SetButtonsInteractable(true);
    if (purchaseButton) {
        purchaseButton->gameObject()->SetActive(true);
    }
    if (watchAdButton) {
        watchAdButton->gameObject()->SetActive(true);
    }
    if (skipButon) {
        skipButon->gameObject()->SetActive(false);
        // The state is checked when the delay ends, not now: if a claim is sent at 0.2 seconds,
        // the button stays hidden at 0.3.
        SharedUtility::TaskMaster::AddDelayed(
            OnStage(this,
                    [](RewardBonusAnimation& stage) {
                        // Not once the offer has closed or been claimed.
                        if (stage.skipButon && !stage.visualizerPool.Spawned.empty() && !stage.claiming_) {
                            stage.skipButon->gameObject()->SetActive(true);
                        }
                    }),
            SkipButtonDelaySeconds);
    }
    if (UIPurchaseButton* button = purchaseButton.Get()) {
        // The gem price comes from the title's advert settings and is read at each opening, so a
        // changed rate shows in the next offer.
        button->SetPrice(static_cast<float>(Networking::Title::Settings::Ads().Value.adToGemsRate));
    }
    if (Engine::TweenAnimation* tween = onClaimedTween.Get()) {
        tween->DORestart();
    }
    revealSfx.Invoke();
    if (RewardBackgroundAnimation* background = manager->background.Get()) {
        background->ShowFinal();
    }
}

void RewardBonusAnimation::SetButtonsInteractable(bool interactable) {
    if (UIPurchaseButton* button = purchaseButton.Get()) {
        button->SetInteractable(interactable);
    }
    if (UI::UIButtonBase* button = watchAdButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void RewardBonusAnimation::OnPurchaseBonus() {
    ClaimBonus(Token::GE);
}

void RewardBonusAnimation::OnWatchAd() {
    ClaimBonus(Token::AD);
}

void RewardBonusAnimation::OnSkip() {
    // A skip button already on screen is not disabled by a claim, so its taps have to be ignored
    // here until the answer arrives.
    if (claiming_) {
        return;
    }
    Finish();
}

void RewardBonusAnimation::ClaimBonus(Token token) {
    RewardManager* manager = Manager();
    // An empty Spawned list means no offer is open, which stops an advert callback that comes
    // after a skip.
    if (manager == nullptr || manager->Current() == nullptr || claiming_ || visualizerPool.Spawned.empty()) {
        return;
    }
    if (!LumioManager::HasInstanceCheck()) {
        Engine::Debug::LogError("RewardBonusAnimation: no backend manager to claim the bonus with");
        Finish();
        return;
    }
    // One claim per offer: a second tap, or an advert callback arriving late, sends nothing.
    claiming_ = true;
    // The skip button is not covered by this call; OnSkip guards itself through claiming_.
    SetButtonsInteractable(false);
    Lumio::Shared::Queries::ClaimBonusRequest request;
    request.token = token;
    request.bonusItems = manager->Current()->bonusItems;
    // Copied now because the manager may have moved to another reward by the time the answer
    // arrives.
    const std::string chestId = manager->Current()->chestId;
    Engine::Ref<RewardBonusAnimation> self = this;
    LumioManager::Inst()->Client.Inventory.ClaimBonus.Execute(
        std::move(request),
        [self, token, chestId](const Lumio::Shared::Queries::ClaimBonusResponse& response) {
            // An answer without items counts as an empty list, so the reveal and the event still
            // follow.
            const auto claimed = response.claimedItems.value_or(RewardDescription::Items{});
            if (LumioManager::HasInstanceCheck()) {
                // Done outside the stage check below, so the player's amounts are updated even if
                // the stage was destroyed while waiting.
                LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(claimed);
            }
            if (RewardBonusAnimation* stage = self.Get()) {
                // Counted from the answer, an advert claim shows its pictures after 0.5 + 0.2 =
                // 0.7 seconds and a gem claim after about 0.2.
                SharedUtility::TaskMaster::AddDelayed(
                    OnStage(stage, [](RewardBonusAnimation& live) { live.RevealItems(); }),
                    token == Token::AD ? AdvertRevealDelaySeconds : 0.0f);
            }
            SharedUtility::Tools::SafeInvoke(GameEvents::OnChestBonusClaimed, token, chestId, claimed);
        },
        [self](const auto&, const auto&) {
            // The global error hook reports it; the presentation goes on without the bonus.
            if (RewardBonusAnimation* stage = self.Get()) {
                stage->Finish();
            }
        });
}

void RewardBonusAnimation::RevealItems() {
    RewardManager* manager = Manager();
    if (manager == nullptr || manager->Current() == nullptr || visualizerPool.Spawned.empty()) {
        return;
    }
    // From here on Next finishes the stage. Until then, including the advert delay, Next finds the
    // views spawned and leaves the offer alone.
    manager->Current()->bonusClaimed = true;
    bonusClaimedSfx.Invoke();
    SharedUtility::TaskMaster::AddDelayed(
        OnStage(this, [](RewardBonusAnimation& stage) { stage.ShowPictures(); }), PictureDelaySeconds);
    // The casts give the list one element type, since the references hold different button
    // classes.
    for (const auto* button : {static_cast<UI::UIButtonBase*>(purchaseButton.Get()), watchAdButton.Get(),
                               static_cast<UI::UIButtonBase*>(skipButon.Get())}) {
        if (button != nullptr) {
            button->gameObject()->SetActive(false);
        }
    }
    if (Engine::TweenAnimation* tween = onClaimedTween.Get()) {
        tween->DORestart();
    }
}

void RewardBonusAnimation::ShowPictures() {
    // If the stage closes during the picture delay, its views have gone back to the pool and there
    // is nothing left to change here.
    for (const auto& ref : visualizerPool.Spawned) {
        UniversalTheoreticalItemVisualizer* view = ref.Get();
        if (view == nullptr || !view->Target) {
            continue;
        }
        view->SetPicture(view->Target->id);
        if (view->countText) {
            view->countText->gameObject()->SetActive(true);
        }
    }
}

void RewardBonusAnimation::Finish() {
    // The views go back before the manager moves on, because Next opens a new offer only when
    // Spawned is empty.
    visualizerPool.ReturnAll();
    claiming_ = false;
    if (RewardManager* manager = Manager()) {
        manager->NextStage();
    }
}

void RewardBonusAnimation::HideStage() {
    // The same clean-up as Finish but without NextStage, so hiding does not advance the
    // presentation.
    visualizerPool.ReturnAll();
    claiming_ = false;
}

} // namespace Vorn::Game::Menu
