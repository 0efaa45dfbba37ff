#pragma once
// The arena's paint burst (the splat manager's explosion: paint all around a point, seen on every
// machine). By default it goes to the scene's splat manager, and nothing bursts without one; a test may
// put its own in place for the while it runs and restore `ToSplatsManager`.

#include "engine/math/Vector3.h"
#include "match/PlayerData.h"
#include "paint/grid/PaintSplatsManager.h"

#include <functional>

namespace Vorn::Gameplay::Weapons {

struct PaintExplosionHook {
    /// Authority: bursts paint of `aggressor` at `position` within `radius` over `duration` seconds.
    using Burst = std::function<void(PlayerData* aggressor, const Engine::Vector3& position, float radius,
                                     float duration)>;

    static void ToSplatsManager(PlayerData* aggressor, const Engine::Vector3& position, float radius,
                                float duration) {
        // Only the authority's own manager bursts: one not spawned on the network has no clients to tell.
        if (auto* splats = Painting::PaintSplatsManager::Inst();
            splats != nullptr && splats->isServer() && aggressor != nullptr) {
            splats->Explosion(*aggressor, position, radius, duration);
        }
    }

    static inline Burst Explosion = &ToSplatsManager;
};

} // namespace Vorn::Gameplay::Weapons
