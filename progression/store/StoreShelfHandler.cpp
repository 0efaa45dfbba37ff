/*
 * Draws one card per storefront item in list order and hides the cards left over from a longer
 * list.
 */
#include "progression/store/StoreShelfHandler.h"

#include "progression/store/ShopManager.h"

namespace Vorn::Game::Menu {

void StoreShelfHandler::UpdateItems(const std::string& storeShelf,
                                    const std::vector<Lumio::Shared::Models::StorefrontItem>& storeItems) {
    // Must run first, as it clones the cards the loop fills. Without a template, items beyond the
    // existing cards are not drawn.
    StoreShelfBase::UpdateItems(storeShelf, storeItems);
    for (std::size_t i = 0; i < visualizers.size(); ++i) {
        StorefrontItemVisualizer* card = visualizers[i].Get();
        if (card == nullptr) {
            continue;
        }
        if (i < storeItems.size()) {
            card->gameObject()->SetActive(true);
            card->Visualize(storeShelf, storeItems[i]);
        } else {
            card->gameObject()->SetActive(false);
        }
    }
}

} // namespace Vorn::Game::Menu
