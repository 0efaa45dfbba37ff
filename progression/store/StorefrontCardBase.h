#pragma once
// What every store card shares, whatever its entry type: the price in the purchase button (coins, gems) or
// the advert count in the watch-advert button, the discount label, the "Purchased" / "Claimed" state while
// the slot is on cooldown after a purchase, and the purchase request once the player has paid. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/ItemVisualizerBase.h"
#include "models/IStoreItem.h"
#include "progression/rewards/VisualizerChildImage.h"
#include "progression/store/IShelfItemVisualizer.h"
#include "progression/store/UIWatchAdButton.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class StorefrontCardBase : public Engine::Behaviour,
                           public IShelfItemVisualizer,
                           public IItemVisualizer,
                           public IShopPricedVisualizer {
public:
    /// More seconds than this left on a slot's cooldown show it as bought.
    static constexpr std::int64_t CooldownShownAboveSeconds = 5;
    /// The processing overlay waits this long for the purchase's answer.
    static constexpr float ProcessingSeconds = 10.0f;

    Engine::Ref<UIPurchaseButton> purchaseButon;
    Engine::Ref<UIWatchAdButton> watchAdButton;
    Engine::Ref<UI::LocalizedText> discountValueText;
    /// Text size of the discount's suffix word: negative for none, 0 for no size markup.
    std::int32_t discountLabelFixedSize = 0;
    std::string discountLabelSeparator = "<br>";
    std::string StoreShelf;
    Engine::Event<> onVisualizationUpdated;
    /// Raised each time a purchase request has been sent.
    Engine::Event<> OnPurchaseExecuted;

    /// The entry shown; null until the first Visualize.
    virtual const Lumio::Shared::Models::IStoreItem* StoreItem() const = 0;

    std::optional<std::string> ItemId() const override;
    Engine::Event<>& OnVisualizationUpdated() final { return onVisualizationUpdated; }
    /// The entry's price under the title's price book; none without an entry.
    std::optional<float> ShopPrice() const override;

    void OnUpdated() override;
    /// Sends the purchase of the entry; the callback of both buttons.
    void ExecutePurchase();
    /// Seconds until the slot can be bought again; -1 without a purchase of it on record.
    std::int64_t CooldownSecondsLeft() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    StorefrontCardBase() = default;
    StorefrontCardBase& operator=(const StorefrontCardBase& other);

    void Awake() override;

private:
    /// The bought look is on: only a card that put it on takes it off, so a designer's own look stays.
    bool boughtLook_ = false;
    /// Logs and hides the card when the button its currency needs is missing.
    bool HasButtonFor(Lumio::Shared::Models::StoreCurrency currency);
};

} // namespace Vorn::Game::Menu
