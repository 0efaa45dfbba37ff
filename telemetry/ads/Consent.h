#pragma once
// The player's privacy-consent answer as the game stores it. Values 0 to 3 are the platform's own.

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Vorn::SDK {

enum class Consent : std::int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3, Rejected = 4 };

} // namespace Vorn::SDK

template <>
struct Lumio::Utility::EnumNames<Vorn::SDK::Consent> {
    using E = Vorn::SDK::Consent;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::Unknown, "Unknown"},
                                                  {E::NotRequired, "NotRequired"},
                                                  {E::Required, "Required"},
                                                  {E::Obtained, "Obtained"},
                                                  {E::Rejected, "Rejected"}};
        return entries;
    }
};
