/*
 * Carries world-space questions into the volume's own space and hands them to the overloads that
 * each shape implements. The transform forms apply the inverse of the given transform, while the
 * matrix forms expect a matrix that already maps world to local. GetWorldCenter and drawing go the
 * other way, from local to world.
 */
#include "foundation/gameplay/VolumeBase.h"

#include "engine/core/Transform.h"
#include "foundation/gameplay/Gizmos.h"

namespace Vorn::Gameplay {

using Engine::Matrix4x4;
using Engine::Transform;
using Engine::Vector3;

Vector3 VolumeBase::GetWorldCenter(const Transform& localSpace) const {
    return localSpace.TransformPoint(Center());
}

bool VolumeBase::IsInside(const Transform& transform, const Vector3& targetPos) const {
    return IsInside(transform.InverseTransformPoint(targetPos));
}

// Only the point is converted; the radius is passed on as it is and so counts in local units.
// Under a uniform scale of 2, a targetRadius of 1 spans 2 world units.
bool VolumeBase::IsInside(const Transform& transform, const Vector3& targetPos, float targetRadius) const {
    return IsInside(transform.InverseTransformPoint(targetPos), targetRadius);
}

bool VolumeBase::IsInside(const Transform& transform, const Vector3& targetPos, float targetRadius,
                          float volumeThickness) const {
    return IsInside(transform.InverseTransformPoint(targetPos), targetRadius, volumeThickness);
}

// MultiplyPoint3x4 does no perspective divide, so the matrix has to be affine.
bool VolumeBase::IsInside(const Matrix4x4& worldToLocal, const Vector3& targetPos) const {
    return IsInside(worldToLocal.MultiplyPoint3x4(targetPos));
}

bool VolumeBase::IsInside(const Matrix4x4& worldToLocal, const Vector3& targetPos, float targetRadius) const {
    return IsInside(worldToLocal.MultiplyPoint3x4(targetPos), targetRadius);
}

bool VolumeBase::IsInside(const Matrix4x4& worldToLocal, const Vector3& targetPos, float targetRadius,
                          float volumeThickness) const {
    return IsInside(worldToLocal.MultiplyPoint3x4(targetPos), targetRadius, volumeThickness);
}

void VolumeBase::OriginToPosition(const Transform& localSpace, const Vector3& position) {
    OriginToPosition(localSpace.InverseTransformPoint(position));
}

void VolumeBase::OriginToPosition(const Matrix4x4& worldToLocal, const Vector3& position) {
    OriginToPosition(worldToLocal.MultiplyPoint3x4(position));
}

void VolumeBase::DrawGizmos(const Matrix4x4& localToWorld, float volumeThickness, float r, float g, float b,
                            float a) const {
    IGizmoDrawer* drawer = Gizmos::Drawer();
    if (drawer == nullptr) {
        return;
    }
    // Set before the shape draws, because the overload called next works in local coordinates.
    drawer->SetMatrix(localToWorld);
    DrawGizmos(volumeThickness, r, g, b, a);
    // A matrix that was set on the drawer before this call is not restored.
    drawer->SetMatrix(Matrix4x4::identity);
}

} // namespace Vorn::Gameplay
