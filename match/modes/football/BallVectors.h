#pragma once
// The vector steps the ball's kicks are built from. A direction shorter than 1e-5 is the zero vector.

#include "engine/math/Vector3.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace Vorn::Gameplay::BallVectors {

constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
/// A length step that lets a turned vector take the target's length.
constexpr float AnyLength = std::numeric_limits<float>::infinity();

/// The horizontal unit direction of v.
inline Engine::Vector3 Flat(const Engine::Vector3& v) {
    return Engine::Vector3::Normalize({v.x, 0.0f, v.z});
}

/// Turns a toward b by at most `degrees`, changing its length by at most `lengthStep`.
inline Engine::Vector3 RotateTowards(const Engine::Vector3& a, const Engine::Vector3& b, float degrees,
                                     float lengthStep) {
    return Engine::Vector3::RotateTowards(a, b, degrees * Deg2Rad, lengthStep);
}

/// Spherical interpolation: the direction turns by t of the angle, the length moves linearly.
inline Engine::Vector3 Slerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float from = a.Magnitude();
    const float to = b.Magnitude();
    if (from <= 1e-5f || to <= 1e-5f) {
        return Engine::Vector3::Lerp(a, b, t);
    }
    const float angle = Engine::Vector3::Angle(a, b);
    return Engine::Vector3::RotateTowards(a / from, b / to, angle * t * Deg2Rad, 0.0f) *
           (from + (to - from) * t);
}

} // namespace Vorn::Gameplay::BallVectors
