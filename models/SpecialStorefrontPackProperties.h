#pragma once

#include "models/StoreCurrency.h"
#include "models/StorePackFlags.h"
#include "models/utility/RecordFields.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Shared::Models {

// What a special pack and its generator share.
struct SpecialStorefrontPackProperties {
    std::string name;
    std::string localizedTitleKey;
    std::string layoutId = "generic"; // one of GD::IDs::BUNDLE_LAYOUT_IDS
    std::int64_t cooldown = 0;
    StoreCurrency storeCurrency = StoreCurrency::CO;
    float discount = 0;
    float price = 0; // already discounted
    std::int32_t storeId = 0;
    std::string imageUrl;
    std::string thumbUrl; // empty: the store shows imageUrl
    StorePackFlags flags = StorePackFlags::None;

    // The price before the discount, price / (1 - discount) rounded half to even; none when the discount
    // takes the whole price (1 or more), since there is no such price to show.
    std::optional<std::int32_t> GetUndiscountedPrice() const;

    // Copies the shared properties into a pack or a generator; what the target adds (items, buckets)
    // stays as it was. Assigning the base part copies exactly these members.
    template <class T>
    T& CopyTo(T& target) const {
        static_assert(std::derived_from<T, SpecialStorefrontPackProperties>, "CopyTo: a pack or a generator");
        static_cast<SpecialStorefrontPackProperties&>(target) = *this;
        return target;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name, Lumio::Utility::Key(1));
        visit("localizedTitleKey", self.localizedTitleKey, Lumio::Utility::Key(11));
        visit("layoutId", self.layoutId, Lumio::Utility::Key(2));
        visit("cooldown", self.cooldown, Lumio::Utility::Key(3));
        visit("storeCurrency", self.storeCurrency, Lumio::Utility::Key(4));
        visit("discount", self.discount, Lumio::Utility::Key(5));
        visit("price", self.price, Lumio::Utility::Key(6));
        visit("storeId", self.storeId, Lumio::Utility::Key(7));
        visit("imageUrl", self.imageUrl, Lumio::Utility::Key(8));
        visit("thumbUrl", self.thumbUrl, Lumio::Utility::Key(12));
        visit("flags", self.flags, Lumio::Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
