#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// A hero's speed class.
enum class Speed : std::int32_t { None = -1, Slow = 0, Medium = 1, Fast = 2, VeryFast = 3 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::Speed> {
    using E = Lumio::Shared::Models::Speed;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                                  {E::Slow, "Slow"},
                                                  {E::Medium, "Medium"},
                                                  {E::Fast, "Fast"},
                                                  {E::VeryFast, "VeryFast"}};
        return entries;
    }
};
