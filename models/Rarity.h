#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

enum class Rarity : std::int32_t { None = -1, Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::Rarity> {
    using E = Lumio::Shared::Models::Rarity;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                                  {E::Common, "Common"},
                                                  {E::Rare, "Rare"},
                                                  {E::Epic, "Epic"},
                                                  {E::Legendary, "Legendary"}};
        return entries;
    }
};
