#pragma once

#include "models/StoreCurrency.h"

#include <cstdint>
#include <string_view>

namespace Lumio::Shared::Models {

struct PriceBook;

// Anything the store sells.
class IStoreItem {
public:
    virtual ~IStoreItem() = default;

    virtual std::string_view Id() const = 0;
    virtual std::int32_t StoreId() const = 0;
    virtual StoreCurrency Currency() const = 0;
    virtual float Discount() const = 0;
    // Milliseconds after a purchase before the slot can be bought again.
    virtual std::int64_t Cooldown() const = 0;
    // -1 when there is no price.
    virtual float GetPrice(const PriceBook* priceBook) const = 0;
};

} // namespace Lumio::Shared::Models
