#include "foundation/tools/ToolsGeometry.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace SharedUtility::Tools {

namespace {

using Engine::Vector3;

constexpr float kRad2Deg = 57.29578f;

} // namespace

float YawAngle(const Vector3& a, const Vector3& b) {
    const float d = Engine::Mathf::Sqrt((a.x * a.x + a.z * a.z) * (b.x * b.x + b.z * b.z));
    const float sign = a.z * b.x - a.x * b.z >= 0.0f ? 1.0f : -1.0f;
    if (d < 1e-15f) {
        return 0.0f * sign;
    }
    const float c = Engine::Mathf::Clamp((a.z * b.z + a.x * b.x) / d, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(c)) * kRad2Deg) * sign;
}

float PitchAngle(const Vector3& a, const Vector3& b) {
    const Vector3 ea = Engine::Quaternion::LookRotation(a, Vector3::up).EulerAngles();
    const Vector3 eb = Engine::Quaternion::LookRotation(b, Vector3::up).EulerAngles();
    const Engine::Quaternion qa = Engine::Quaternion::Euler(ea.x, 0.0f, ea.z);
    const Engine::Quaternion qb = Engine::Quaternion::Euler(eb.x, 0.0f, eb.z);
    const float dot = Engine::Mathf::Min(std::fabs(Engine::Quaternion::Dot(qa, qb)), 1.0f);
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * Engine::Mathf::Acos(dot) * kRad2Deg;
    return a.y > b.y ? angle : -angle;
}

bool IsInBoundingBox(const Vector3& point, const Vector3& min, const Vector3& max) {
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y && min.z <= point.z &&
           point.z <= max.z;
}

bool IsPointInTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p) {
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 w = p - a;
    const float d11 = Vector3::Dot(e1, e1);
    const float d12 = Vector3::Dot(e1, e2);
    const float d1w = Vector3::Dot(e1, w);
    const float d22 = Vector3::Dot(e2, e2);
    const float d2w = Vector3::Dot(e2, w);
    const float inv = 1.0f / (d11 * d22 - d12 * d12);
    const float v = (d11 * d2w - d12 * d1w) * inv;
    const float u = (d22 * d1w - d12 * d2w) * inv;
    return v >= 0.0f && u >= 0.0f && u + v < 1.0f;
}

Vector3 ClosestPointOnLineSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float length = Vector3::Dot(ab, ab);
    if (length == 0.0f) {
        return a;
    }
    const float t = Vector3::Dot(ab, p - a) / length;
    if (t < 0.0f) {
        return a;
    }
    if (t > 1.0f) {
        return b;
    }
    return a + ab * t;
}

Vector3 ClosestPointOnTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                               const Vector3& point) {
    Vector3 normal = Vector3::Cross(p1 - p0, p2 - p0);
    const float magnitude = normal.Magnitude();
    normal = magnitude > 0.00001f ? normal / magnitude : Vector3::zero;
    const Vector3 q = point - normal * Vector3::Dot(point - p0, normal);

    const Vector3 e0 = p1 - p0;
    const Vector3 e1 = p2 - p0;
    const Vector3 w = q - p0;
    const float a = Vector3::Dot(e0, e0);
    const float c = Vector3::Dot(e1, e1);
    const float b = Vector3::Dot(e0, e1);
    const float k = 1.0f / (a * c - b * b);
    const float s = k * (a * Vector3::Dot(e1, w) - b * Vector3::Dot(e0, w));
    const float t = k * (c * Vector3::Dot(e0, w) - b * Vector3::Dot(e1, w));
    if (s >= 0.0f && t >= 0.0f && s + t < 1.0f) {
        return q;
    }

    const Vector3 c0 = ClosestPointOnLineSegment(p0, p1, q);
    const Vector3 c1 = ClosestPointOnLineSegment(p1, p2, q);
    const Vector3 c2 = ClosestPointOnLineSegment(p2, p0, q);
    const float d0 = (q - c0).SqrMagnitude();
    const float d1 = (q - c1).SqrMagnitude();
    const float d2 = (q - c2).SqrMagnitude();
    if (d0 <= d1 && d0 <= d2) {
        return c0;
    }
    if (d1 <= d0 && d1 <= d2) {
        return c1;
    }
    return c2;
}

} // namespace SharedUtility::Tools
