#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A rotation as a unit quaternion. Left-handed: a positive angle about an axis turns clockwise as
// seen from the axis' tip looking back at the origin (+90 about up turns forward to right). Euler angles are
// in degrees and applied z first, then x, then y.
struct Quaternion {
    // Two rotations are equal when their dot product exceeds 1 - kEpsilon.
    static constexpr float kEpsilon = 0.000001f;

    // Identity by default (a zero quaternion is no rotation at all).
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    // 0..3 are x, y, z, w; any other index is a programming error and reads w.
    constexpr float& operator[](int index) {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    static const Quaternion identity;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations: 2 acos(min(|dot|, 1)), 0 when |dot| > 1 - kEpsilon.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // angle in degrees about axis (any length); identity for a (nearly) zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The rotation that turns forward (0, 0, 1) onto forward and up as near to upwards as it can.
    // A zero forward gives identity; a forward parallel to upwards gives FromToRotation(forward axis,
    // forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // The shortest rotation from one direction onto another; identity when either is (nearly) zero.
    // Opposite directions turn half round about an axis perpendicular to from.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Unit length; identity for a zero quaternion.
    static Quaternion Normalize(const Quaternion& q);
    // Normalised linear interpolation the short way round; t clamped to [0, 1] or not.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Spherical interpolation the short way round at constant angular speed.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away), never past to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // The rotation that turns right, up and forward onto the orthonormal axes xAxis, yAxis, zAxis
    // (zAxis = Cross(xAxis, yAxis)).
    static Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);

    // Degrees, each in [0, 360). At the poles (x = 90 or 270) the whole yaw goes into y and z is 0.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // angle in degrees in [0, 360]; axis unit length, (1, 0, 0) for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
};

// Applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const float x = rotation.x * 2.0f;
    const float y = rotation.y * 2.0f;
    const float z = rotation.z * 2.0f;
    const float xx = rotation.x * x;
    const float yy = rotation.y * y;
    const float zz = rotation.z * z;
    const float xy = rotation.x * y;
    const float xz = rotation.x * z;
    const float yz = rotation.y * z;
    const float wx = rotation.w * x;
    const float wy = rotation.w * y;
    const float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

// q and -q are the same rotation but do not compare equal.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace Engine
