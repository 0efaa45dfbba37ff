#pragma once

#include "models/EnumNames.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// The win streak; a broken one can still be restored.
struct StreakInfo {
    enum class Status : std::int32_t { Active = 0, Broken = 1 };

    std::int32_t value = 0;
    Status status = Status::Active;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("value", self.value, Lumio::Utility::Key(0));
        visit("status", self.status, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::StreakInfo::Status> {
    using E = Lumio::Shared::Models::StreakInfo::Status;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::Active, "Active"}, {E::Broken, "Broken"}};
        return entries;
    }
};
