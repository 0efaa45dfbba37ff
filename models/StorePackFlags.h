#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// Offer rules for the backend's pack generation, then display switches for the store.
enum class StorePackFlags : std::int32_t {
    None = 0,
    OfferWhenNonUnique = 2,
    OfferWhenInSkipDropItems = 4,
    OfferWhenInTrophyRoad = 8,
    HidePrice = 2048,
    HideUndiscountedPrice = 4096,
    HideDiscountValue = 8192,
    HideThumbnail = 16384,
    HideInfoButton = 32768,
    HideTryButton = 65536,
    HideFromShop = 4194304,
    HideFromPopUps = 8388608,
};

/// Whether the set holds the flag.
constexpr bool HasFlag(StorePackFlags set, StorePackFlags flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::StorePackFlags> {
    using E = Lumio::Shared::Models::StorePackFlags;
    static constexpr bool isFlags = true;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                                  {E::OfferWhenNonUnique, "OfferWhenNonUnique"},
                                                  {E::OfferWhenInSkipDropItems, "OfferWhenInSkipDropItems"},
                                                  {E::OfferWhenInTrophyRoad, "OfferWhenInTrophyRoad"},
                                                  {E::HidePrice, "HidePrice"},
                                                  {E::HideUndiscountedPrice, "HideUndiscountedPrice"},
                                                  {E::HideDiscountValue, "HideDiscountValue"},
                                                  {E::HideThumbnail, "HideThumbnail"},
                                                  {E::HideInfoButton, "HideInfoButton"},
                                                  {E::HideTryButton, "HideTryButton"},
                                                  {E::HideFromShop, "HideFromShop"},
                                                  {E::HideFromPopUps, "HideFromPopUps"}};
        return entries;
    }
};
