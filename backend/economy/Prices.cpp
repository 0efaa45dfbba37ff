/*
 * Reads the price book and turns its fractional prices into whole units, with an empty result for
 * whatever cannot be charged.
 */
#include "backend/economy/Prices.h"

#include "backend/economy/TitleSettingsReader.h"
#include "models/GD.h"

#include <cmath>
#include <limits>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;

Models::PriceBook LoadPriceBook(const Content& content) {
    return ReadTitleData<Models::PriceBook>(content, Models::GD::TitleDataKey::PRICE_BOOK);
}

// Written as !(price >= 0) so that NaN is refused along with negatives. With the default rounding
// mode 2.5 becomes 2 and 3.5 becomes 4.
std::optional<std::int32_t> WholePrice(double price) {
    if (!(price >= 0) || price > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    // Rounded as the client rounds what it shows: to the nearest, halves to even.
    return static_cast<std::int32_t>(std::nearbyint(price));
}

std::optional<std::int32_t> BookPrice(const Models::PriceBook& book, std::string_view itemId,
                                      Models::StoreCurrency currency, std::int32_t amount) {
    float unit = -1;
    if (amount <= 0 || !book.TryGetPrice(itemId, currency, unit, 0) || unit < 0) {
        return std::nullopt;
    }
    // Multiplied before rounding: 10 units at 0.25 make 2.5 and cost 2, while rounding the unit
    // price first would make them free.
    return WholePrice(static_cast<double>(unit) * amount);
}

} // namespace Lumio::Backend::Economy
