#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// How a paid action (a wheelspin, a reward bonus) is paid for.
enum class Token : std::int32_t { AD = 0, GE = 1 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::Token> {
    using E = Lumio::Shared::Models::Token;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::AD, "AD"}, {E::GE, "GE"}};
        return entries;
    }
};
