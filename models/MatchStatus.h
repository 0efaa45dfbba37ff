#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// A player's state in a recorded match (not the match-phase flags of the match rules).
enum class MatchStatus : std::uint8_t { None = 0, Started = 1, Won = 2, Lost = 3, Draw = 4 };

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::MatchStatus> {
    using E = Lumio::Shared::Models::MatchStatus;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                                  {E::Started, "Started"},
                                                  {E::Won, "Won"},
                                                  {E::Lost, "Lost"},
                                                  {E::Draw, "Draw"}};
        return entries;
    }
};
