#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// Moves a length towards target by at most maxDelta.
float ClampedMove(float current, float target, float maxDelta) {
    const float delta = target - current;
    if (delta > 0.0f) {
        return current + Mathf::Min(delta, maxDelta);
    }
    return current - Mathf::Min(-delta, maxDelta);
}

// A rotation by radians (not degrees) about a unit axis.
Quaternion AngleAxisRadians(float radians, const Vector3& axis) {
    return Quaternion::AngleAxis(radians * Mathf::Rad2Deg, axis);
}

} // namespace

Vector3 Vector3::Normalize(const Vector3& v) {
    const float magnitude = v.Magnitude();
    return magnitude > kEpsilon ? v / magnitude : zero;
}

Vector3 Vector3::Normalized() const {
    return Normalize(*this);
}

void Vector3::Normalize() {
    *this = Normalize(*this);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude > maxLength * maxLength) {
        const float magnitude = Mathf::Sqrt(sqrMagnitude);
        return vector / magnitude * maxLength;
    }
    return vector;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMagnitude = Dot(onNormal, onNormal);
    if (sqrMagnitude < Mathf::Epsilon) {
        return zero;
    }
    const float dot = Dot(vector, onNormal);
    return {onNormal.x * dot / sqrMagnitude, onNormal.y * dot / sqrMagnitude,
            onNormal.z * dot / sqrMagnitude};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMagnitude = Dot(planeNormal, planeNormal);
    if (sqrMagnitude < Mathf::Epsilon) {
        return vector;
    }
    const float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMagnitude, vector.y - planeNormal.y * dot / sqrMagnitude,
            vector.z - planeNormal.z * dot / sqrMagnitude};
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    const float factor = -2.0f * Dot(normal, direction);
    return {factor * normal.x + direction.x, factor * normal.y + direction.y,
            factor * normal.z + direction.z};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = Mathf::Sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    // A zero vector has no direction to turn: only the length moves.
    if (currentLength <= kEpsilon || targetLength <= kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float cosine = Dot(from, to);
    if (cosine > 1.0f - kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const float length = ClampedMove(currentLength, targetLength, maxMagnitudeDelta);
    if (cosine < -1.0f + kEpsilon) {
        // Opposite: every perpendicular axis is as short a way; take a fixed one.
        const Quaternion turn = AngleAxisRadians(maxRadiansDelta, OrthoNormalVector(from));
        return (turn * from) * length;
    }
    const float angle = Mathf::Acos(cosine);
    const Vector3 axis = Normalize(Cross(from, to));
    const Quaternion turn = AngleAxisRadians(Mathf::Min(maxRadiansDelta, angle), axis);
    return (turn * from) * length;
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    if (cosine > 1.0f - kEpsilon) {
        return Normalize(LerpUnclamped(from, to, t)) * length;
    }
    const float angle = Mathf::Acos(cosine);
    const Vector3 axis = cosine < -1.0f + kEpsilon ? OrthoNormalVector(from) : Normalize(Cross(from, to));
    return (AngleAxisRadians(angle * t, axis) * from) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The scalar spring on all axes at once, with the speed limit on the length of the change.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.SqrMagnitude();
    if (sqrChange > maxChange * maxChange) {
        change = change / Mathf::Sqrt(sqrChange) * maxChange;
    }
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero;
    }
    return output;
}

Vector3 Vector3::OrthoNormalVector(const Vector3& n) {
    constexpr float kOneOverSqrt2 = 0.70710678f;
    if (Mathf::Abs(n.z) > kOneOverSqrt2) {
        // In the y-z plane.
        const float k = 1.0f / Mathf::Sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    // In the x-y plane.
    const float k = 1.0f / Mathf::Sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    const float normalLength = normal.Magnitude();
    normal = normalLength > kEpsilon ? normal / normalLength : right;
    tangent -= Dot(normal, tangent) * normal;
    const float tangentLength = tangent.Magnitude();
    tangent = tangentLength > kEpsilon ? tangent / tangentLength : OrthoNormalVector(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal -= Dot(normal, binormal) * normal + Dot(tangent, binormal) * tangent;
    const float binormalLength = binormal.Magnitude();
    binormal = binormalLength > kEpsilon ? binormal / binormalLength : Cross(normal, tangent);
}

} // namespace Engine
