#include "foundation/gameplay/CylinderVolume.h"

#include "foundation/gameplay/Gizmos.h"

namespace Vorn::Gameplay {

using Engine::Vector3;

namespace {
float HorizontalSqrDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}
} // namespace

Vector3 CylinderVolume::Center() const {
    return origin;
}

bool CylinderVolume::IsInside(const Vector3& p) const {
    return origin.y <= p.y && p.y <= origin.y + height && HorizontalSqrDistance(p, origin) <= radius * radius;
}

bool CylinderVolume::IsInside(const Vector3& p, float r) const {
    const float reach = radius + r;
    return p.y + r >= origin.y && p.y - r <= origin.y + height &&
           HorizontalSqrDistance(p, origin) <= reach * reach;
}

bool CylinderVolume::IsInside(const Vector3& p, float r, float t) const {
    const float reach = radius + t + r;
    return p.y + r >= origin.y - t && p.y - r <= origin.y + height + t &&
           HorizontalSqrDistance(p, origin) <= reach * reach;
}

void CylinderVolume::OriginToPosition(const Vector3& position) {
    origin = position;
}

void CylinderVolume::DrawGizmos(float volumeThickness, float r, float g, float b, float a) const {
    IGizmoDrawer* drawer = Gizmos::Drawer();
    if (drawer == nullptr) {
        return;
    }
    const Engine::Color color(r, g, b, a);
    drawer->DrawWireCylinder(origin, origin + Vector3(0.0f, height, 0.0f), radius, color);
    // Thin shells would draw on top of the outline.
    if (volumeThickness > 0.01f) {
        drawer->DrawWireCylinder(origin - Vector3(0.0f, volumeThickness, 0.0f),
                                 origin + Vector3(0.0f, volumeThickness + height, 0.0f),
                                 radius + volumeThickness, color);
    }
}

} // namespace Vorn::Gameplay
