#pragma once

// Prices of the price book in whole units of the currency paid.

#include "backend/core/Content.h"
#include "models/PriceBook.h"
#include "models/StoreCurrency.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Lumio::Backend::Economy {

Shared::Models::PriceBook LoadPriceBook(const Content& content);

// The book price of `amount` units of the item, rounded to the nearest whole unit; none when the book has
// no price for it in that currency or the total does not fit.
std::optional<std::int32_t> BookPrice(const Shared::Models::PriceBook& book, std::string_view itemId,
                                      Shared::Models::StoreCurrency currency, std::int32_t amount = 1);

// A price in whole units; none when it is negative (no price) or too large.
std::optional<std::int32_t> WholePrice(double price);

} // namespace Lumio::Backend::Economy
