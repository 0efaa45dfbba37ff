#pragma once
// The paint bots' two small rules: a percent chance, and the aim error between where the weapon points
// and where it should.

#include "engine/math/Vector3.h"

namespace Vorn::Gameplay::PaintBotRules {

/// Holds when `percent` exceeds a uniform draw in [0, 100).
bool Chance(float percent);

struct AimError {
    /// Degrees on the ground plane.
    float horizontal = 0.0f;
    /// Difference of the pitch angles, degrees.
    float vertical = 0.0f;
};

/// The error of `direction` against the unit vector from `origin` to `target` (zero when they nearly meet).
AimError ErrorOf(const Engine::Vector3& direction, const Engine::Vector3& origin,
                 const Engine::Vector3& target);

} // namespace Vorn::Gameplay::PaintBotRules
