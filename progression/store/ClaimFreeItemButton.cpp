/*
 * Listens to the shop's updates until one shows at least one free daily item, then puts the count
 * on the FreeShopItem tag and stops listening to the shop. A click on that tag sets it back to 0,
 * but only after a count was shown. Both subscriptions start in OnSceneStart and are taken back in
 * OnSceneDestroy.
 */
#include "progression/store/ClaimFreeItemButton.h"

#include "progression/store/ShopManager.h"
#include "ui/NotificationTagManager.h"

namespace Vorn::Game::Menu {

ClaimFreeItemButton& ClaimFreeItemButton::operator=(const ClaimFreeItemButton& other) {
    Engine::Behaviour::operator=(other);
    // The shop reference and the subscriptions are not copied; a copy gets its own in
    // OnSceneStart.
    freeItemsAreShown = other.freeItemsAreShown;
    return *this;
}

const Engine::FieldTable& ClaimFreeItemButton::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("freeItemsAreShown", &ClaimFreeItemButton::freeItemsAreShown);
    return table;
}

void ClaimFreeItemButton::OnSceneStart() {
    UI::NotificationTagManager::OnClicked.Add(
        Engine::Action<UI::NotificationTag>::Bind<&ClaimFreeItemButton::OnTagClicked>(this));
    // Kept so that OnSceneDestroy unsubscribes from this same shop, even if another has become
    // current.
    shop_ = ShopManager::Current();
    if (ShopManager* shop = shop_.Get()) {
        shop->OnUpdated.Add(Engine::Action<>::Bind<&ClaimFreeItemButton::OnStoreUpdated>(this));
    }
}

void ClaimFreeItemButton::OnSceneDestroy() {
    UI::NotificationTagManager::OnClicked.Remove(
        Engine::Action<UI::NotificationTag>::Bind<&ClaimFreeItemButton::OnTagClicked>(this));
    if (ShopManager* shop = shop_.Get()) {
        shop->OnUpdated.Remove(Engine::Action<>::Bind<&ClaimFreeItemButton::OnStoreUpdated>(this));
    }
}

int ClaimFreeItemButton::CountFreeItems(const ShopManager& shop) {
    const StoreShelfHandler* shelf = shop.dailyItemsShelf.Get();
    if (shelf == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& ref : shelf->visualizers) {
        const StorefrontItemVisualizer* card = ref.Get();
        if (card == nullptr || !card->Target) {
            continue;
        }
        const auto price = card->ShopPrice();
        // The cooldown limit is exclusive: with 4 seconds left a free slot counts, with 5 it does
        // not. A slot without a price is skipped.
        if (price && *price <= FreePrice && card->CooldownSecondsLeft() < CooldownBelowSeconds) {
            ++count;
        }
    }
    return count;
}

void ClaimFreeItemButton::OnStoreUpdated() {
    ShopManager* shop = shop_.Get();
    if (shop == nullptr) {
        return;
    }
    const int count = CountFreeItems(*shop);
    // With no free item yet the subscription stays, so a later update can still raise the badge.
    if (count <= 0) {
        return;
    }
    freeItemsAreShown = true;
    shop->OnUpdated.Remove(Engine::Action<>::Bind<&ClaimFreeItemButton::OnStoreUpdated>(this));
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::FreeShopItem, count);
}

void ClaimFreeItemButton::OnTagClicked(UI::NotificationTag tag) {
    if (tag == UI::NotificationTag::FreeShopItem && freeItemsAreShown) {
        UI::NotificationTagManager::UpdateValue(UI::NotificationTag::FreeShopItem, 0);
    }
}

} // namespace Vorn::Game::Menu
