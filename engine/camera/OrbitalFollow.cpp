#include "engine/camera/OrbitalFollow.h"

#include "engine/math/Quaternion.h"

namespace Engine {

namespace {
Vector2 Bezier(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector2 Point(const OrbitalFollow::Orbit& orbit) {
    return {orbit.Radius, orbit.Height};
}
} // namespace

Vector2 OrbitalFollow::RingPoint(float t) const {
    const Vector2 bottom = Point(Rings.Bottom);
    const Vector2 centre = Point(Rings.Center);
    const Vector2 top = Point(Rings.Top);
    const float curvature = Mathf::Clamp01(Rings.SplineCurvature);
    // The tangent at the centre ring points from the bottom ring to the top one; with curvature 0 the
    // control points sit on the straight segments, so the path is two straight lines.
    const Vector2 centreTangent = (top - bottom) * 0.5f;
    t = Mathf::Clamp01(t);
    if (t < 0.5f) {
        const Vector2 c1 = bottom + (centre - bottom) / 3.0f;
        const Vector2 c2 =
            Vector2::Lerp(centre - (centre - bottom) / 3.0f, centre - centreTangent / 3.0f, curvature);
        return Bezier(bottom, c1, c2, centre, t * 2.0f);
    }
    const Vector2 c1 =
        Vector2::Lerp(centre + (top - centre) / 3.0f, centre + centreTangent / 3.0f, curvature);
    const Vector2 c2 = top - (top - centre) / 3.0f;
    return Bezier(centre, c1, c2, top, (t - 0.5f) * 2.0f);
}

void OrbitalFollow::ValidateAxes() {
    HorizontalAxis.Value = HorizontalAxis.ClampValue(HorizontalAxis.Value);
    VerticalAxis.Value = VerticalAxis.ClampValue(VerticalAxis.Value);
    RadialAxis.Value = RadialAxis.ClampValue(RadialAxis.Value);
}

Vector3 OrbitalFollow::GetCameraPosition(const Vector3& target) const {
    const Vector3 pivot = target + TargetOffset;
    const float horizontal = HorizontalAxis.ClampValue(HorizontalAxis.Value);
    const float radial = RadialAxis.ClampValue(RadialAxis.Value);
    if (OrbitStyle == OrbitStyles::Sphere) {
        const float vertical = VerticalAxis.ClampValue(VerticalAxis.Value);
        return pivot + Quaternion::Euler(vertical, horizontal, 0.0f) * Vector3(0.0f, 0.0f, -Radius * radial);
    }
    const Vector2 ring = RingPoint(VerticalAxis.GetNormalizedValue());
    return pivot + Quaternion::Euler(0.0f, horizontal, 0.0f) * (Vector3(0.0f, ring.y, -ring.x) * radial);
}

} // namespace Engine
