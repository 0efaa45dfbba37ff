#pragma once
// The bonus stage: the extra items of a chest, hidden behind question marks, offered for gems or adverts.
// A claim reveals them and adds them to the inventory mirror at once; a skip or a failed claim closes the
// offer. Once a claim is sent, the gem and advert buttons take no more taps. Main thread.

#include "engine/assets/SpriteValue.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "menu/UIPurchaseButton.h"
#include "models/Token.h"
#include "progression/rewards/RewardStage.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "ui/UIButton.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElementBase.h"
#include "ui/sound/SoundClipAction.h"

#include <memory>

namespace Vorn::Game::Menu {

class RewardBonusAnimation : public RewardStage {
    ENGINE_TYPE("Vorn.Game.Menu.RewardBonusAnimation")
public:
    /// The skip button appears this long after the offer, so a quick tap does not decline it.
    static constexpr float SkipButtonDelaySeconds = 0.3f;
    /// The pictures show this long after the claim's reveal begins.
    static constexpr float PictureDelaySeconds = 0.2f;
    /// An advert claim waits this long before its reveal.
    static constexpr float AdvertRevealDelaySeconds = 0.5f;

    UniversalTheoreticalItemVisualizerPool visualizerPool;
    /// The pool's template (designer-set).
    Engine::Ref<UniversalTheoreticalItemVisualizer> visualizerTemplate;
    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UIPurchaseButton> purchaseButton;
    /// The store's watch-advert button (an IRewardedAdvertButton).
    Engine::Ref<UI::UIButtonBase> watchAdButton;
    Engine::Ref<UI::UIButton> skipButon;
    Engine::Ref<Engine::TweenAnimation> onClaimedTween;
    std::shared_ptr<Engine::Sprite> questionmarkSprite;
    UI::SoundClipAction revealSfx;
    UI::SoundClipAction bonusClaimedSfx;

    RewardBonusAnimation() = default;
    RewardBonusAnimation& operator=(const RewardBonusAnimation& other);

    void Next() override;
    /// Sends the claim once per offer; the answer reveals the items, an error closes the offer.
    void ClaimBonus(Lumio::Shared::Models::Token token);
    void RevealItems();
    /// Returns the views and moves on.
    void Finish();
    void OnPurchaseBonus();
    void OnWatchAd();
    void OnSkip();
    void HideStage() override;

    /// True from the claim's sending until the offer closes.
    bool IsClaiming() const { return claiming_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Open();
    void SetButtonsInteractable(bool interactable);
    void ShowPictures();

    bool claiming_ = false;
};

} // namespace Vorn::Game::Menu
