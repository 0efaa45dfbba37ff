#pragma once

#include "models/EnumNames.h"
#include "models/utility/RandomIntDrop.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <span>
#include <string>

namespace Lumio::Shared::Models {

// An offer the backend can make to a player: a weighted choice among the drops it may offer.
struct UserOffer : Lumio::Utility::RandomIntDrop {
    enum class Flags : std::int32_t {
        None = 0,
        SkipIfAnyOfTheDropsIsAlreadyOffered = 2,
    };

    std::string description;
    std::int32_t order = 0;
    Flags flags = Flags::None;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The table's own visit is hidden by this record's; call it by name.
        self.Lumio::Utility::RandomIntDrop::VisitFields(visit);
        visit("description", self.description);
        visit("order", self.order);
        visit("flags", self.flags);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::UserOffer::Flags> {
    using E = Lumio::Shared::Models::UserOffer::Flags;
    static constexpr bool isFlags = true;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::None, "None"},
            {E::SkipIfAnyOfTheDropsIsAlreadyOffered, "SkipIfAnyOfTheDropsIsAlreadyOffered"}};
        return entries;
    }
};
