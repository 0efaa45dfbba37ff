#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// How a match was made: by matchmaking or in a custom room.
enum class MatchType : std::uint8_t { Event = 0, Room = 1 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::MatchType> {
    using E = Lumio::Shared::Models::MatchType;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::Event, "Event"}, {E::Room, "Room"}};
        return entries;
    }
};
