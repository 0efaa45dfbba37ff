#pragma once
// A shelf of special packs (the battle-pass summary's): each pack keeps the card that showed it, else takes
// the first free card of its layout. Main thread.

#include "models/SpecialStorefrontPack.h"
#include "progression/store/StoreShelfBase.h"
#include "progression/store/StorefrontPackVisualizer.h"

namespace Vorn::Game::Menu {

class StoreSpecialShelfHandler
    : public StoreShelfBase<Lumio::Shared::Models::SpecialStorefrontPack, StorefrontPackVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.StoreSpecialShelfHandler")
public:
    StoreSpecialShelfHandler() = default;
    StoreSpecialShelfHandler& operator=(const StoreSpecialShelfHandler& other) {
        StoreShelfBase::operator=(other);
        return *this;
    }

    void UpdateItems(const std::string& storeShelf,
                     const std::vector<Lumio::Shared::Models::SpecialStorefrontPack>& packs) override;
};

} // namespace Vorn::Game::Menu
