#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Constructions and read-backs work in double and round once at the end: more accurate, and
// still the same bits everywhere since only IEEE operations and <cmath> in double are used.
struct Dq {
    double x, y, z, w;
};

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

Quaternion ToFloat(const Dq& q) {
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0)) {
        return Quaternion::identity;
    }
    return {static_cast<float>(q.x / length), static_cast<float>(q.y / length),
            static_cast<float>(q.z / length), static_cast<float>(q.w / length)};
}

Dq ToDouble(const Quaternion& q) {
    return {static_cast<double>(q.x), static_cast<double>(q.y), static_cast<double>(q.z),
            static_cast<double>(q.w)};
}

struct Dv {
    double x, y, z;
};

Dv ToDouble(const Vector3& v) {
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}
double DotD(const Dv& a, const Dv& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Dv Cross(const Dv& a, const Dv& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Dv& v) {
    return std::sqrt(DotD(v, v));
}
Dv Divide(const Dv& v, double d) {
    return {v.x / d, v.y / d, v.z / d};
}

// Rotation matrix (m[row][col], columns are the images of the axes) to quaternion, choosing the
// largest of w, x, y, z to divide by (Shepperd) so no branch loses precision.
Quaternion FromMatrix(const double m[3][3]) {
    const double trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0.0) {
        double root = std::sqrt(trace + 1.0);
        const double w = 0.5 * root;
        root = 0.5 / root;
        return ToFloat(
            {(m[2][1] - m[1][2]) * root, (m[0][2] - m[2][0]) * root, (m[1][0] - m[0][1]) * root, w});
    }
    int i = 0;
    if (m[1][1] > m[0][0]) {
        i = 1;
    }
    if (m[2][2] > m[i][i]) {
        i = 2;
    }
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    double root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0);
    double q[3];
    q[i] = 0.5 * root;
    root = 0.5 / root;
    q[j] = (m[j][i] + m[i][j]) * root;
    q[k] = (m[k][i] + m[i][k]) * root;
    const double w = (m[k][j] - m[j][k]) * root;
    return ToFloat({q[0], q[1], q[2], w});
}

Quaternion FromAxes(const Dv& xAxis, const Dv& yAxis, const Dv& zAxis) {
    const double m[3][3] = {
        {xAxis.x, yAxis.x, zAxis.x},
        {xAxis.y, yAxis.y, zAxis.y},
        {xAxis.z, yAxis.z, zAxis.z},
    };
    return FromMatrix(m);
}

// Degrees wrapped into [0, 360) after rounding to float (359.99999999 would round up to 360).
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    float result = static_cast<float>(degrees) + 0.0f; // + 0 turns -0 into 0
    if (result >= 360.0f) {
        result = 0.0f;
    }
    return result;
}

} // namespace

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Dv direction = ToDouble(axis);
    const double length = Length(direction);
    if (!(length > 0.000001)) {
        return identity;
    }
    const double half = static_cast<double>(angle) * kDegToRad * 0.5;
    const double s = std::sin(half) / length;
    return ToFloat({direction.x * s, direction.y * s, direction.z * s, std::cos(half)});
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = static_cast<double>(x) * kDegToRad * 0.5;
    const double hy = static_cast<double>(y) * kDegToRad * 0.5;
    const double hz = static_cast<double>(z) * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), multiplied out.
    return ToFloat({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                    cy * cx * cz + sy * sx * sz});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Dv f = ToDouble(forward);
    const double forwardLength = Length(f);
    if (!(forwardLength >= Vector3::kEpsilon)) {
        return identity;
    }
    const Dv zAxis = Divide(f, forwardLength);
    const Dv side = Cross(ToDouble(upwards), zAxis);
    const double sideLength = Length(side);
    if (!(sideLength >= Vector3::kEpsilon)) {
        // No plane to keep upright in: turn the shortest way instead.
        return FromToRotation(Vector3::forward, forward);
    }
    const Dv xAxis = Divide(side, sideLength);
    return FromAxes(xAxis, Cross(zAxis, xAxis), zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Dv a = ToDouble(from);
    const Dv b = ToDouble(to);
    const double lengthA = Length(a);
    const double lengthB = Length(b);
    if (!(lengthA >= Vector3::kEpsilon) || !(lengthB >= Vector3::kEpsilon)) {
        return identity;
    }
    const Dv u = Divide(a, lengthA);
    const Dv v = Divide(b, lengthB);
    const double onePlusCos = 1.0 + DotD(u, v);
    if (onePlusCos < 1e-12) {
        // Opposite: half a turn about the axis perpendicular to from nearest to up (a yaw turn for a
        // level direction), or about right when from is vertical.
        const double upAlong = u.y;
        Dv axis{-upAlong * u.x, 1.0 - upAlong * u.y, -upAlong * u.z};
        const double axisLength = Length(axis);
        if (axisLength < 1e-6) {
            axis = {1.0, 0.0, 0.0};
        } else {
            axis = Divide(axis, axisLength);
        }
        return ToFloat({axis.x, axis.y, axis.z, 0.0});
    }
    // (u x v, 1 + u.v) is the half-angle quaternion before normalising.
    const Dv c = Cross(u, v);
    return ToFloat({c.x, c.y, c.z, onePlusCos});
}

Quaternion Quaternion::FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    return FromAxes(ToDouble(xAxis), ToDouble(yAxis), ToDouble(zAxis));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    return ToFloat(ToDouble(q));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Dq p = ToDouble(a);
    Dq q = ToDouble(b);
    if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    const double s = static_cast<double>(t);
    return ToFloat(
        {p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s, p.z + (q.z - p.z) * s, p.w + (q.w - p.w) * s});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Dq p = ToDouble(a);
    Dq q = ToDouble(b);
    double cosine = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    if (cosine < 0.0) {
        cosine = -cosine;
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    const double s = static_cast<double>(t);
    double wp = 1.0 - s;
    double wq = s;
    // Below about a degree the normalised lerp is exact to float precision and sin(angle) is tiny.
    if (cosine < 0.9999) {
        const double angle = std::acos(cosine);
        const double sine = std::sin(angle);
        wp = std::sin((1.0 - s) * angle) / sine;
        wq = std::sin(s * angle) / sine;
    }
    return ToFloat({p.x * wp + q.x * wq, p.y * wp + q.y * wq, p.z * wp + q.z * wq, p.w * wp + q.w * wq});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    Dq q = ToDouble(*this);
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0)) {
        return Vector3::zero;
    }
    q = {q.x / length, q.y / length, q.z / length, q.w / length};
    // The rotation matrix of Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z),
    // (m02, m22) = cos x (sin y, cos y).
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double cosX = std::hypot(m10, m11);
    // At a pole y and z turn about the same axis and only their difference (or sum) is defined;
    // float rounding of a quaternion built at the pole leaves cos x near 1e-7, so this margin
    // sends such rotations here. Dropping a cos x below it moves the rotation by under 1e-6 rad.
    if (cosX < 1e-6) {
        const double pitch = sinX > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
        // With z = 0 the first column is (cos y, 0, -sin y) at either pole.
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(std::atan2(sinX, cosX)), WrapDegrees(std::atan2(m02, m22)),
            WrapDegrees(std::atan2(m10, m11))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Dq q = ToDouble(*this);
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length > 0.0) {
        q = {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    const double sine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (!(sine > 0.0)) {
        // No axis to speak of: a zero (or full) turn about right.
        angle = q.w < 0.0 ? 360.0f : 0.0f;
        axis = Vector3::right;
        return;
    }
    angle = static_cast<float>(2.0 * std::atan2(sine, q.w) * kRadToDeg);
    axis = {static_cast<float>(q.x / sine), static_cast<float>(q.y / sine), static_cast<float>(q.z / sine)};
}

} // namespace Engine
