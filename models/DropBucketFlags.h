#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// Steer the backend's roll of a bucket; carried only.
enum class DropBucketFlags : std::int32_t { None = 0, LockedItemsOnly = 2, IgnoreUnlockRequirements = 4 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::DropBucketFlags> {
    using E = Lumio::Shared::Models::DropBucketFlags;
    static constexpr bool isFlags = true;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                                  {E::LockedItemsOnly, "LockedItemsOnly"},
                                                  {E::IgnoreUnlockRequirements, "IgnoreUnlockRequirements"}};
        return entries;
    }
};
