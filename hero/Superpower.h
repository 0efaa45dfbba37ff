#pragma once
// The class-wide switch of the heroes' Super energy gain, set by the match while its phase lies outside
// the mode's energy phases. The Super framework reads it.

namespace Vorn::Character {

class Superpower {
public:
    static inline bool DisableEnergyCollection = false;
};

} // namespace Vorn::Character
