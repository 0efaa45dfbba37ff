#include "engine/curves/PathMath.h"

namespace Engine::PathMath {

float ClosestFractionOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    if (lengthSquared == 0.0f) {
        return 0.0f;
    }
    return Mathf::Clamp01(Vector3::Dot(ab, p - a) / lengthSquared);
}

Vector3 ClosestPointOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    if (lengthSquared == 0.0f) {
        return a;
    }
    const float t = Vector3::Dot(ab, p - a) / lengthSquared;
    if (t < 0.0f) {
        return a;
    }
    if (t > 1.0f) {
        return b;
    }
    return a + ab * t;
}

} // namespace Engine::PathMath
