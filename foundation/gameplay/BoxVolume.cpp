#include "foundation/gameplay/BoxVolume.h"

#include "foundation/gameplay/Gizmos.h"

namespace Vorn::Gameplay {

using Engine::Vector3;

Vector3 BoxVolume::Center() const {
    return (min + max) / 2.0f;
}

bool BoxVolume::IsInside(const Vector3& p) const {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z && p.z <= max.z;
}

bool BoxVolume::IsInside(const Vector3& p, float r) const {
    return IsInside(p, r, 0.0f);
}

bool BoxVolume::IsInside(const Vector3& p, float r, float t) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(p[axis] + r >= min[axis] - t && p[axis] - r <= max[axis] + t)) {
            return false;
        }
    }
    return true;
}

void BoxVolume::OriginToPosition(const Vector3& position) {
    const Vector3 shift = position - Center();
    min += shift;
    max += shift;
}

void BoxVolume::DrawGizmos(float volumeThickness, float r, float g, float b, float a) const {
    IGizmoDrawer* drawer = Gizmos::Drawer();
    if (drawer == nullptr) {
        return;
    }
    const Engine::Color color(r, g, b, a);
    drawer->DrawCube(Center(), max - min, color);
    drawer->DrawWireCube(Center(), max - min + Vector3::one * (2.0f * volumeThickness), color);
}

} // namespace Vorn::Gameplay
