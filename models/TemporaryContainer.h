#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <utility>

namespace Lumio::Shared::Models {

// An item that holds until `validUntil` (UTC milliseconds).
template <class T>
struct TemporaryContainer {
    T item{};
    std::int64_t validUntil = 0;

    TemporaryContainer() = default;
    explicit TemporaryContainer(T value) : item(std::move(value)) {}
    TemporaryContainer(T value, std::int64_t until) : item(std::move(value)), validUntil(until) {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("item", self.item, Lumio::Utility::Key(0));
        visit("validUntil", self.validUntil, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

using TemporarySpecialOffer = TemporaryContainer<std::int32_t>;

} // namespace Lumio::Shared::Models
