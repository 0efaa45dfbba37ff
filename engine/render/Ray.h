#pragma once
// A half-line: an origin and a unit direction.

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    Ray() = default;
    /// The direction is normalised.
    Ray(const Vector3& originValue, const Vector3& directionValue)
        : origin(originValue), direction(Vector3::Normalize(directionValue)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
