#include "models/PriceBook.h"
#include "models/PriceEntryFull.h"
#include "models/ShopStorefront.h"
#include "models/SpecialStorefrontPackProperties.h"
#include "models/StorefrontItem.h"
#include "models/utility/MathX.h"

#include <cmath>

namespace Lumio::Shared::Models {

bool PriceBook::TryGetPrice(std::string_view itemId, StoreCurrency currency, float& price,
                            float discount) const {
    switch (currency) {
    case StoreCurrency::CO:
        return TryGetPrice(itemId, coin, price, discount);
    case StoreCurrency::GE:
        return TryGetPrice(itemId, gem, price, discount);
    case StoreCurrency::AD:
        return TryGetPrice(itemId, ad, price, discount);
    default:
        price = -1;
        return false;
    }
}

bool PriceBook::TryGetPrice(std::string_view itemId, const std::vector<Price>& list, float& price,
                            float discount) {
    for (const auto& entry : list) {
        if (entry.id == itemId) {
            price = entry.price - entry.price * discount;
            return true;
        }
    }
    price = -1;
    return false;
}

float PriceEntryFull::GetPrice(StoreCurrency currency, float discount) const {
    switch (currency) {
    case StoreCurrency::CO:
        return CO - CO * discount;
    case StoreCurrency::GE:
        return GE - GE * discount;
    case StoreCurrency::AD:
        return AD - AD * discount;
    default:
        return -1;
    }
}

float StorefrontItem::GetPrice(const PriceBook* priceBook) const {
    if (priceBook == nullptr || id.empty()) {
        return -1;
    }
    float price = -1;
    if (!priceBook->TryGetPrice(id, storeCurrency, price, discount)) {
        return -1;
    }
    return price * static_cast<float>(amount);
}

std::optional<std::int32_t> SpecialStorefrontPackProperties::GetUndiscountedPrice() const {
    if (!(discount < 1)) {
        return std::nullopt;
    }
    return Utility::MathX::RoundToInt(price / (1 - discount));
}

bool ShopStorefront::TryFind(std::int32_t storeId, const IStoreItem*& item) const {
    for (const Shelf* shelf : {&dailyItems, &chests, &gems, &coins, &boosters}) {
        for (const auto& slot : shelf->item) {
            if (slot.storeId == storeId) {
                item = &slot;
                return true;
            }
        }
    }
    for (const auto& pack : specialPacks) {
        if (pack.item.storeId == storeId) {
            item = &pack.item;
            return true;
        }
    }
    item = nullptr;
    return false;
}

} // namespace Lumio::Shared::Models
