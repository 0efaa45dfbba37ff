#pragma once
// How a mission template picks the heroes or game modes it names; title data gives it by number or name.

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Vorn::Gameplay::Missions {

enum class SelectionFilter : std::int32_t {
    None = 0,
    All = 1,
    AllUnlocked = 2,
    AllLocked = 3,
    Random = 4,
    RandomUnlocked = 5,
    RandomLocked = 6,
    First = 7,
    FirstUnlocked = 8,
    FirstLocked = 9,
};

} // namespace Vorn::Gameplay::Missions

template <>
struct Lumio::Utility::EnumNames<Vorn::Gameplay::Missions::SelectionFilter> {
    using E = Vorn::Gameplay::Missions::SelectionFilter;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::None, "None"},
            {E::All, "All"},
            {E::AllUnlocked, "AllUnlocked"},
            {E::AllLocked, "AllLocked"},
            {E::Random, "Random"},
            {E::RandomUnlocked, "RandomUnlocked"},
            {E::RandomLocked, "RandomLocked"},
            {E::First, "First"},
            {E::FirstUnlocked, "FirstUnlocked"},
            {E::FirstLocked, "FirstLocked"},
        };
        return entries;
    }
};
