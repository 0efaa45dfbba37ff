#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// A set of weekdays.
enum class DaysOfWeek : std::int32_t {
    None = 0,
    Sunday = 1,
    Monday = 2,
    Tuesday = 4,
    Wednesday = 8,
    Thursday = 16,
    Friday = 32,
    Saturday = 64,
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::DaysOfWeek> {
    using E = Lumio::Shared::Models::DaysOfWeek;
    static constexpr bool isFlags = true;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},           {E::Sunday, "Sunday"},
                                                  {E::Monday, "Monday"},       {E::Tuesday, "Tuesday"},
                                                  {E::Wednesday, "Wednesday"}, {E::Thursday, "Thursday"},
                                                  {E::Friday, "Friday"},       {E::Saturday, "Saturday"}};
        return entries;
    }
};
