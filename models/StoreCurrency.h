#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// What a store price is paid in. 2 is reserved and never produced by the client.
enum class StoreCurrency : std::int32_t { None = -10, CO = 0, GE = 1, AD = 3 };

} // namespace Lumio::Shared::Models

// Written to JSON by name.
template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::StoreCurrency> {
    using E = Lumio::Shared::Models::StoreCurrency;
    static constexpr bool writeAsName = true;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::None, "None"}, {E::CO, "CO"}, {E::GE, "GE"}, {E::AD, "AD"}};
        return entries;
    }
};
