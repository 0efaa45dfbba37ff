#pragma once
// A store card over one kind of entry (a shelf slot or a special pack). Main thread.

#include "progression/store/StorefrontCardBase.h"

#include <optional>
#include <string>

namespace Vorn::Game::Menu {

template <class TStoreItem>
class StorefrontItemVisualizerBase : public StorefrontCardBase {
public:
    std::optional<TStoreItem> Target;

    /// The shelf name the entry is bought under, then a redraw.
    virtual void Visualize(const std::string& storeShelf, const TStoreItem& storefrontItem) {
        StoreShelf = storeShelf;
        Target = storefrontItem;
        OnUpdated();
    }

    const Lumio::Shared::Models::IStoreItem* StoreItem() const override {
        return Target ? &*Target : nullptr;
    }

protected:
    StorefrontItemVisualizerBase() = default;
    StorefrontItemVisualizerBase& operator=(const StorefrontItemVisualizerBase& other) {
        StorefrontCardBase::operator=(other);
        return *this;
    }
};

} // namespace Vorn::Game::Menu
