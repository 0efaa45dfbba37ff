/*
 * Decides, for each query or move that comes with a transform or a matrix, whether that space
 * counts. With localSpace on, the call goes to the VolumeBase form; otherwise the space is dropped
 * and the plain world-point overload hands the call to the shape in force. Both volume() overloads
 * make that choice of shape for the whole class.
 */
#include "foundation/gameplay/GenericVolume.h"

namespace Vorn::Gameplay {

using Engine::Matrix4x4;
using Engine::Transform;
using Engine::Vector3;

// Switches on inForce_, not volumeType: writing Sphere to volumeType directly still yields the box
// until UpdateVolumeType runs. The default branch also covers out-of-range values from data, so a
// reference always comes back.
const VolumeBase& GenericVolume::volume() const {
    switch (inForce_) {
    case VolumeType::Sphere:
        return sphere;
    case VolumeType::Cylinder:
        return cylinder;
    default:
        return box;
    }
}

VolumeBase& GenericVolume::volume() {
    // Reuses the const overload so the choice of shape lives in one place; this overload runs only
    // on a non-const object, so casting const away again is allowed.
    return const_cast<VolumeBase&>(static_cast<const GenericVolume*>(this)->volume());
}

bool GenericVolume::IsInside(const Transform& transform, const Vector3& targetPos) const {
    // The VolumeBase:: qualifier switches off virtual dispatch; without it the call would pick
    // this same override and recurse without end.
    return localSpace ? VolumeBase::IsInside(transform, targetPos) : IsInside(targetPos);
}

bool GenericVolume::IsInside(const Transform& transform, const Vector3& targetPos, float targetRadius) const {
    return localSpace ? VolumeBase::IsInside(transform, targetPos, targetRadius)
                      : IsInside(targetPos, targetRadius);
}

bool GenericVolume::IsInside(const Transform& transform, const Vector3& targetPos, float targetRadius,
                             float volumeThickness) const {
    return localSpace ? VolumeBase::IsInside(transform, targetPos, targetRadius, volumeThickness)
                      : IsInside(targetPos, targetRadius, volumeThickness);
}

bool GenericVolume::IsInside(const Matrix4x4& worldToLocal, const Vector3& targetPos) const {
    return localSpace ? VolumeBase::IsInside(worldToLocal, targetPos) : IsInside(targetPos);
}

bool GenericVolume::IsInside(const Matrix4x4& worldToLocal, const Vector3& targetPos,
                             float targetRadius) const {
    return localSpace ? VolumeBase::IsInside(worldToLocal, targetPos, targetRadius)
                      : IsInside(targetPos, targetRadius);
}

bool GenericVolume::IsInside(const Matrix4x4& worldToLocal, const Vector3& targetPos, float targetRadius,
                             float volumeThickness) const {
    return localSpace ? VolumeBase::IsInside(worldToLocal, targetPos, targetRadius, volumeThickness)
                      : IsInside(targetPos, targetRadius, volumeThickness);
}

void GenericVolume::OriginToPosition(const Transform& space, const Vector3& position) {
    if (localSpace) {
        VolumeBase::OriginToPosition(space, position);
    } else {
        // Only the shape in force is moved here; the other two keep their own origins, so changing
        // the shape later does not carry the move over.
        OriginToPosition(position);
    }
}

void GenericVolume::OriginToPosition(const Matrix4x4& worldToLocal, const Vector3& position) {
    if (localSpace) {
        VolumeBase::OriginToPosition(worldToLocal, position);
    } else {
        OriginToPosition(position);
    }
}

} // namespace Vorn::Gameplay
