/*
 * Tests points and balls against a sphere by comparing squared distances, which needs no square
 * root, and moves or draws that sphere.
 */
#include "foundation/gameplay/SphereVolume.h"

#include "foundation/gameplay/Gizmos.h"

namespace Vorn::Gameplay {

using Engine::Vector3;

Vector3 SphereVolume::Center() const {
    return origin;
}

bool SphereVolume::IsInside(const Vector3& p) const {
    return (p - origin).SqrMagnitude() < radius * radius;
}

// With a radius of 2 and r of 0.5, a centre 2.5 away gives 6.25 <= 6.25 and is inside.
bool SphereVolume::IsInside(const Vector3& p, float r) const {
    const float reach = radius + r;
    return (p - origin).SqrMagnitude() <= reach * reach;
}

bool SphereVolume::IsInside(const Vector3& p, float r, float t) const {
    const float reach = radius + r + t;
    return (p - origin).SqrMagnitude() <= reach * reach;
}

void SphereVolume::OriginToPosition(const Vector3& position) {
    origin = position;
}

// Draws the bare radius; the thickness does not enlarge it.
void SphereVolume::DrawGizmos(float /*volumeThickness*/, float r, float g, float b, float a) const {
    if (IGizmoDrawer* drawer = Gizmos::Drawer()) {
        drawer->DrawSphere(origin, radius, Engine::Color(r, g, b, a));
    }
}

} // namespace Vorn::Gameplay
