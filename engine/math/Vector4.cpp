#include "engine/math/Vector4.h"

namespace Engine {

Vector4 Vector4::Normalize(const Vector4& v) {
    const float magnitude = v.Magnitude();
    return magnitude > kEpsilon ? v / magnitude : zero;
}

Vector4 Vector4::Normalized() const {
    return Normalize(*this);
}

void Vector4::Normalize() {
    *this = Normalize(*this);
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

// Onto a (nearly) zero vector: zero, as for Vector3, rather than NaN.
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrMagnitude = Dot(b, b);
    if (sqrMagnitude < Mathf::Epsilon) {
        return zero;
    }
    return b * (Dot(a, b) / sqrMagnitude);
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = Mathf::Sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

} // namespace Engine
