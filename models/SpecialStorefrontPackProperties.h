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
        visit("name", self.name, Utility::Key(1));
        visit("localizedTitleKey", self.localizedTitleKey, Utility::Key(11));
        visit("layoutId", self.layoutId, Utility::Key(2));
        visit("cooldown", self.cooldown, Utility::Key(3));
        visit("storeCurrency", self.storeCurrency, Utility::Key(4));
        visit("discount", self.discount, Utility::Key(5));
        visit("price", self.price, Utility::Key(6));
        visit("storeId", self.storeId, Utility::Key(7));
        visit("imageUrl", self.imageUrl, Utility::Key(8));
        visit("thumbUrl", self.thumbUrl, Utility::Key(12));
        visit("flags", self.flags, Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
