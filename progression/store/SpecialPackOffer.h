#pragma once
// The special-pack offer: a popup with one pack drawn at random among those the player can buy from the
// store screen now and those offered only outside the store, on the intervals of the title's offer
// settings. Buying from it works as in the store; go-to-shop scrolls the store to the pack. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "progression/store/OfferWithIntervals.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "ui/UIButton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class ShopManager;

class SpecialPackOffer : public OfferWithIntervals {
    ENGINE_TYPE("Vorn.Game.Menu.SpecialPackOffer")
public:
    /// The store scrolls to the pack this long after it is shown.
    static constexpr float GoToShopDelaySeconds = 0.2f;

    Engine::Ref<Engine::UI::RectTransform> contentRect;
    Engine::Ref<UI::UIButton> goToShop;
    Engine::Ref<UI::UIButton> closeButton;
    Engine::Ref<ScrollRectTween> shopTween;
    /// The pack card shown in the popup; none while hidden.
    Engine::Ref<StorefrontPackVisualizer> spawned;

    SpecialPackOffer() = default;
    SpecialPackOffer& operator=(const SpecialPackOffer& other);

    std::string PlayerPrefsKey() const override { return "special_pack_offer"; }
    std::vector<std::int32_t> IntervalsInMinutes() const override;
    bool IsAvailable() override;
    void Init() override;
    void Show() override;
    void OnHide() override;
    void OnPurchaseExecuted();
    void OnGoToShopClicked();

    /// Not hidden from popups, and buyable now with its purchase or advert button.
    static bool IsValid(const StorefrontPackVisualizer& card);
    /// The store ids the popup draws from: valid store cards, then packs kept out of the store.
    std::vector<std::int32_t> Candidates() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

    void Hide();

private:
    void ClearSpawned();
};

} // namespace Vorn::Game::Menu
