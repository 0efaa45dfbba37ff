#pragma once
// The match camera's orbit as the match rules see it. The orbit controller belongs to the match
// presentation, which installs the finder; until it does, nothing is found.

#include "engine/math/Vector2.h"

#include <functional>

namespace Vorn::Gameplay {

class ICameraOrbit {
public:
    virtual ~ICameraOrbit() = default;
    /// A factor on the orbit's radius: 1 at rest.
    virtual void SetRadiusMultiplier(float multiplier) = 0;
    /// Turn added to the player's look input (horizontal, vertical), written each frame by the aim assist.
    virtual Engine::Vector2 AimAssistDirection() const { return {}; }
    virtual void SetAimAssistDirection(const Engine::Vector2& /*direction*/) {}
    /// Factors on the player's horizontal and vertical look input; 1 leaves it unchanged.
    virtual Engine::Vector2 AimAssistSlowDownSpeed() const { return {1.0f, 1.0f}; }
    virtual void SetAimAssistSlowDownSpeed(const Engine::Vector2& /*factors*/) {}
};

struct CameraOrbitHook {
    /// The orbit controller under the UI canvas, or null.
    static inline std::function<ICameraOrbit*()> Find;
};

} // namespace Vorn::Gameplay
