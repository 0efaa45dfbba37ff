#pragma once
// The store's item shelves: daily items, boosters, chests, gems and coins. Main thread.

#include "models/StorefrontItem.h"
#include "progression/store/StoreShelfBase.h"
#include "progression/store/StorefrontItemVisualizer.h"

namespace Vorn::Game::Menu {

class StoreShelfHandler
    : public StoreShelfBase<Lumio::Shared::Models::StorefrontItem, StorefrontItemVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.StoreShelfHandler")
public:
    StoreShelfHandler() = default;
    StoreShelfHandler& operator=(const StoreShelfHandler& other) {
        StoreShelfBase::operator=(other);
        return *this;
    }

    /// Fills a card per entry; the cards past the list are hidden.
    void UpdateItems(const std::string& storeShelf,
                     const std::vector<Lumio::Shared::Models::StorefrontItem>& storeItems) override;
};

} // namespace Vorn::Game::Menu
