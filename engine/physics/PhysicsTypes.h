#pragma once
// The small value types of the physics interface, with the engine's numeric values.

#include <cstdint>

namespace Engine {

enum class ForceMode : std::int32_t { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

/// Frozen degrees of freedom (flags).
enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flags)) != 0;
}

enum class RigidbodyInterpolation : std::int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class CollisionDetectionMode : std::int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

/// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : std::int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace Engine
