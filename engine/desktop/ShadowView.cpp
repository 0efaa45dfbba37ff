#include "engine/desktop/ShadowView.h"

#include <algorithm>

namespace Engine::Desktop {

void CasterBox::Add(const Vector3& point) {
    if (empty) {
        lo = hi = point;
        empty = false;
        return;
    }
    lo = Vector3(std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z));
    hi = Vector3(std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z));
}

Matrix4x4 LightViewProjection(const Quaternion& lightRotation, const CasterBox& casters) {
    const Vector3 centre = (casters.lo + casters.hi) * 0.5f;
    // As a camera's view: looking down its forward axis, which the flip turns into GL's -z.
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
                           Matrix4x4::TRS(centre, lightRotation, Vector3::one).Inverse();
    CasterBox seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? casters.hi.x : casters.lo.x,
                            (corner & 2) != 0 ? casters.hi.y : casters.lo.y,
                            (corner & 4) != 0 ? casters.hi.z : casters.lo.z);
        seen.Add(view.MultiplyPoint3x4(point));
    }
    // A little room on every side, so that nothing sits on the map's edge or its depth limits.
    constexpr float kMargin = 0.5f;
    return Matrix4x4::Ortho(seen.lo.x - kMargin, seen.hi.x + kMargin, seen.lo.y - kMargin,
                            seen.hi.y + kMargin, -seen.hi.z - kMargin, -seen.lo.z + kMargin) *
           view;
}

} // namespace Engine::Desktop
