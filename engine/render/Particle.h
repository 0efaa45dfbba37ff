#pragma once
// One live particle, in the system's simulation space (local to its transform, or world).

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace Engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// Degrees about each axis.
    Vector3 rotation3D;
    /// Degrees per second about each axis; the rotation advances by it as the particle moves.
    Vector3 angularVelocity3D;
    float startSize = 1.0f;
    /// Per axis; all three are `startSize` unless the system sizes each axis.
    Vector3 startSize3D{1.0f, 1.0f, 1.0f};
    Color startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    std::uint32_t randomSeed = 0;
};

/// Values that replace the system's own for the particles of one Emit call; unset ones come from the
/// modules. `applyShapeToPosition` adds the shape's spread to a given position.
struct EmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    std::optional<Vector3> rotation3D;
    std::optional<Vector3> angularVelocity3D;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
    bool applyShapeToPosition = false;
};

} // namespace Engine
