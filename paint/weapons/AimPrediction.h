#pragma once
// Where a moving target will be when a shot of the given flight reaches it, lifted for the shot's drop.

#include "engine/math/Vector3.h"
#include "paint/weapons/AimAssistSettings.h"
#include "paint/weapons/BulletSettings.h"

namespace Vorn::Gameplay::Weapons {

struct AimPrediction {
    /// Flight time over `distance`: with drag, the dragged time unless out of reach (not finite); else
    /// distance / speed.
    static float FlightTime(const BulletSettings& bullet, float distance);
    /// The impact point of a target at `target` moving at `velocity`, for a shot leaving `origin`.
    static Engine::Vector3 PredictTargetPositionOnImpact(const BulletSettings& bullet,
                                                         const Engine::Vector3& origin,
                                                         const Engine::Vector3& target,
                                                         const Engine::Vector3& velocity);
    /// The value of the multiplier at `distance` (the clamped position within its distance range).
    static float GetValue(const AimAssistSettings::DistanceMultiplier& multiplier, float distance);
};

} // namespace Vorn::Gameplay::Weapons
