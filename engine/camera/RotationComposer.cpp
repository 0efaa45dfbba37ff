#include "engine/camera/RotationComposer.h"

#include <cmath>

namespace Engine {

namespace {
// Angles (yaw, pitch) of a camera-frame direction: right of and above the view axis.
Vector2 Angles(const Vector3& d) {
    return {std::atan2(d.x, d.z), std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z))};
}
} // namespace

Vector2 RotationComposer::ScreenOffset(const Vector3& position, const Quaternion& rotation,
                                       const Vector3& target, float fieldOfView, float aspect) {
    const Vector3 v = Quaternion::Inverse(rotation) * (target - position);
    if (v.z <= 1e-6f) {
        return {0.0f, 0.0f};
    }
    const float tanV = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {0.5f * v.x / (v.z * tanV * aspect), 0.5f * v.y / (v.z * tanV)};
}

Quaternion RotationComposer::Aim(const Vector3& cameraPosition, const Quaternion& current,
                                 const Vector3& target, float fieldOfView, float aspect) const {
    const Vector3 aimPoint = target + TargetOffset;
    const Vector3 toTarget = aimPoint - cameraPosition;
    if (toTarget.SqrMagnitude() < 1e-10f) {
        return current;
    }
    Vector2 want = Composition.ScreenPosition;
    const auto& zone = Composition.DeadZone;
    if (zone.Enabled) {
        const Vector3 inView = Quaternion::Inverse(current) * toTarget;
        if (inView.z > 0.0f) {
            const Vector2 now = ScreenOffset(cameraPosition, current, aimPoint, fieldOfView, aspect);
            const Vector2 half = zone.Size * 0.5f;
            const Vector2 off = now - want;
            if (std::abs(off.x) <= half.x && std::abs(off.y) <= half.y) {
                return current;
            }
            want += Vector2(Mathf::Clamp(off.x, -half.x, half.x), Mathf::Clamp(off.y, -half.y, half.y));
        }
    }

    // The direction, in the camera's frame, under the wanted screen point.
    const float tanV = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector2 wanted = Angles(Vector3(2.0f * want.x * tanV * aspect, 2.0f * want.y * tanV, 1.0f));

    // Yaw and pitch barely affect each other near the view axis: a few corrections converge.
    const Vector3 start = Quaternion::LookRotation(toTarget).EulerAngles();
    float pitch = start.x;
    float yaw = start.y;
    for (int i = 0; i < 6; ++i) {
        const Vector3 d = Quaternion::Inverse(Quaternion::Euler(pitch, yaw, 0.0f)) * toTarget;
        const Vector2 seen = Angles(d);
        yaw += (seen.x - wanted.x) * Mathf::Rad2Deg;
        pitch -= (seen.y - wanted.y) * Mathf::Rad2Deg;
    }
    return Quaternion::Euler(pitch, yaw, 0.0f);
}

} // namespace Engine
