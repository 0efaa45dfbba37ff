#pragma once
// What the ink refill reads of a weapon's swimming controller: the paint under the swimmer, and whether it
// is out of the surface in a jump.

#include "paint/weapons/InkTerritory.h"

namespace Vorn::Gameplay::Weapons {

class ISwimmerTerritory {
public:
    virtual ~ISwimmerTerritory() = default;
    virtual InkTerritory Territory() const = 0;
    virtual bool IsAirborne() const = 0;
};

} // namespace Vorn::Gameplay::Weapons
