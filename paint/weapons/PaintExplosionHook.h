#pragma once
// The arena's paint burst (the splat manager's explosion: paint all around a point, seen on every
// machine), which the splat manager installs while it lives; until it does, nothing bursts.

#include "engine/math/Vector3.h"

#include <functional>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

struct PaintExplosionHook {
    /// Authority: bursts paint of `aggressor` at `position` within `radius` over `duration` seconds.
    static inline std::function<void(PlayerData* aggressor, const Engine::Vector3& position, float radius,
                                     float duration)>
        Explosion;
};

} // namespace Vorn::Gameplay::Weapons
