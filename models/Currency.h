#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// Coins, gems, keys (battle-pass progress), advert views used as a price, tickets, key tokens.
enum class Currency : std::int32_t { CO = 0, GE = 1, KE = 2, AD = 3, TI = 4, KT = 5 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::Currency> {
    using E = Lumio::Shared::Models::Currency;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::CO, "CO"}, {E::GE, "GE"}, {E::KE, "KE"},
                                                  {E::AD, "AD"}, {E::TI, "TI"}, {E::KT, "KT"}};
        return entries;
    }
};
