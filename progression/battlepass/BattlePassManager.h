#pragma once
// The battle-pass screen: the season's track of tiers (a free and a premium reward each), the key slider,
// the key count, the season's end, the extra rewards past the last tier, and the claim, boost and premium
// activation. The season and the progress come from the backend and are never edited here: the views are
// rebuilt when the season changes and only re-evaluated otherwise. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "foundation/assets/NetworkRawImage.h"
#include "menu/MenuManager.h"
#include "menu/UIPurchaseButton.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "models/BattlePass.h"
#include "models/BattlePassPlayerProgress.h"
#include "models/UserDataModel.h"
#include "progression/battlepass/BattlePassClaimGuard.h"
#include "progression/battlepass/BattlePassExtraItemsVisualizer.h"
#include "progression/battlepass/BattlePassItemVisualizer.h"
#include "progression/battlepass/BattlePassProgress.h"
#include "progression/store/UIWatchAdButton.h"
#include "ui/UIElementBase.h"
#include "ui/UINumericalText.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassManager : public MenuModule {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassManager")
public:
    /// The processing overlay of a claim or purchase ends by itself after this long.
    static constexpr float ProcessingSeconds = 10.0f;
    static constexpr float SliderSeconds = 2.0f;
    static constexpr float SliderDelaySeconds = 0.25f;
    static constexpr float ScrollDelaySeconds = 0.5f;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<Engine::UI::Image> premiumBackground;
    Engine::Ref<Engine::UI::Image> freeBackground;
    Engine::Ref<EasyUI::NetworkExtension::NetworkRawImage> rightBanner;
    Engine::Ref<EasyUI::NetworkExtension::NetworkRawImage> leftBanner;
    Engine::Ref<BattlePassItemVisualizer> etalonItemFree;
    Engine::Ref<BattlePassItemVisualizer> etalonItemFreeEmpty;
    Engine::Ref<BattlePassItemVisualizer> etalonItemPremium;
    Engine::Ref<BattlePassItemVisualizer> etalonItemPremiumEmpty;
    Engine::Ref<BattlePassExtraItemsVisualizer> extraItemsVisualizer;
    Engine::Ref<Engine::UI::Slider> progressSlider;
    Engine::Ref<UI::LocalizedText> keyCountText;
    Engine::Ref<UI::LocalizedText> battlePassExtraText;
    /// A tier-number image with a localized text child.
    Engine::Ref<Engine::UI::Image> sliderNumberEtalon;
    std::shared_ptr<Engine::Sprite> sliderNumberYellow;
    std::shared_ptr<Engine::Sprite> sliderNumberBlue;
    std::shared_ptr<Engine::Sprite> sliderNumberGray;
    Engine::Ref<UIWatchAdButton> boostButton;
    Engine::Ref<UI::UINumericalText> seasonEndTimeText;
    Engine::Ref<ScrollRectTween> scrollToPosition;
    Engine::Ref<Engine::UI::RectMask2D> scrollRectMask;
    std::vector<Engine::Ref<UIPurchaseButton>> purchaseButtons;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnPremiumLocked;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnPremiumActive;
    std::vector<std::string> highlightItemIds;
    std::vector<std::string> highlightItemClasses;

    /// The season of `Progress`; none until built or when title data lacks it.
    std::optional<Lumio::Shared::Models::BattlePass> Current;
    Lumio::Shared::Models::BattlePassPlayerProgress Progress;
    /// One view per tier, index = tier.
    std::vector<Engine::Ref<BattlePassItemVisualizer>> free;
    std::vector<Engine::Ref<BattlePassItemVisualizer>> premium;
    std::vector<Engine::Ref<Engine::UI::Image>> numbers;
    /// Placeholders around the track, destroyed with the views.
    std::vector<Engine::Ref<Engine::GameObject>> dummies;
    /// Raised after every refresh and every re-evaluation of the slot states.
    Engine::Event<> OnUpdated;
    bool scrollToTarget = true;
    Engine::Color defaultPremiumBgColor;
    Engine::Color defaultFreeBgColor;

    BattlePassManager() = default;
    BattlePassManager& operator=(const BattlePassManager& other);

    /// The module of the menu shell, when one is set up.
    static BattlePassManager* FromMenu();

    std::int32_t PlayerKeys() const;
    float ProgressValue() const;

    void Refresh();
    void OnShow();
    /// The argument is not used: the states follow the progress, not the animated slider.
    void OnSliderUpdated(float value);
    void ClaimFreeItem(std::int32_t idx);
    void ClaimPremiumItem(std::int32_t idx);
    void ClaimBattlePassItem(bool isPremium);
    void OnBoostKeyTokensClicked();
    void OnActivateClicked();
    static bool InventoryContainNonConsumable(const std::string& itemId);

    void Destroy() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void Construct();
    void Destruct();
    BattlePassItemVisualizer*
    SpawnItemVisualizer(const std::optional<Lumio::Shared::Models::BattlePassRewardItem>& target,
                        bool isPremium);
    Engine::GameObject* SpawnDummy(bool isPremium);
    void OnInfoUpdated(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data);
    void OnKeysUpdated() { Refresh(); }
    void ClaimItem(bool isPremium, std::int32_t idx);
    void ShowScreen();
    std::vector<BattlePassSlot> Slots(const std::vector<Engine::Ref<BattlePassItemVisualizer>>& views) const;
    void SetUpPurchaseButtons();
    bool PremiumActiveInUserData() const;

    Engine::Tween sliderTween_;
    BattlePassClaimGuard claimGuard_{ProcessingSeconds};
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
