/*
 * Adds a second advert button to the shelf-slot card. Awake wires it to ExecutePurchase, the same
 * request the base's buttons send, and a redraw decides whether to offer it once the base has
 * drawn the rest of the card.
 */
#include "progression/store/StorefrontDailyItemVisualizer.h"

#include "engine/core/GameObject.h"
#include "online/containers/Title.h"

namespace Vorn::Game::Menu {

StorefrontDailyItemVisualizer&
StorefrontDailyItemVisualizer::operator=(const StorefrontDailyItemVisualizer& other) {
    StorefrontItemVisualizer::operator=(other);
    watchAdButon = other.watchAdButon;
    return *this;
}

const Engine::FieldTable& StorefrontDailyItemVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&StorefrontItemVisualizer::DesignerFields())
                                  .Field("watchAdButon", &StorefrontDailyItemVisualizer::watchAdButon);
    return table;
}

void StorefrontDailyItemVisualizer::Awake() {
    StorefrontItemVisualizer::Awake();
    if (UIWatchAdButton* button = watchAdButon.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&StorefrontCardBase::ExecutePurchase>(this));
    }
}

void StorefrontDailyItemVisualizer::OnUpdated() {
    StorefrontItemVisualizer::OnUpdated();
    UIWatchAdButton* button = watchAdButon.Get();
    if (button == nullptr || !Networking::Title::Settings::Ads().Value.watchAdForFreeItemsInShop) {
        return;
    }
    const auto price = ShopPrice();
    // A missing price does not count as free, so the button hides without an entry. At price 0 it
    // shows with -1 (no purchase on record) or 4 seconds left, and hides at 5.
    const bool free = price && *price <= FreePrice;
    button->gameObject()->SetActive(free && CooldownSecondsLeft() < CooldownBelowSeconds);
}

} // namespace Vorn::Game::Menu
