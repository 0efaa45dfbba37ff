#pragma once
// A region that answers "is this point, or this ball, inside?" with plain arithmetic. Coordinates are in
// the owner's space; the transform and matrix forms first carry a world point into the space the volume is
// described in. Comparisons are inclusive unless a shape says otherwise. Volumes are designer-set values
// embedded in components. Main thread.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay {

class VolumeBase {
public:
    virtual ~VolumeBase() = default;

    virtual Engine::Vector3 Center() const = 0;
    /// Center carried from the transform's local space to world space.
    virtual Engine::Vector3 GetWorldCenter(const Engine::Transform& localSpace) const;
    virtual bool IsInside(const Engine::Vector3& targetPos) const = 0;
    /// The target grown to a ball of `targetRadius`.
    virtual bool IsInside(const Engine::Vector3& targetPos, float targetRadius) const = 0;
    /// The volume also grown outward by `volumeThickness`.
    virtual bool IsInside(const Engine::Vector3& targetPos, float targetRadius,
                          float volumeThickness) const = 0;
    /// Moves the volume so that its origin (its centre for a box) lands on `position`.
    virtual void OriginToPosition(const Engine::Vector3& position) = 0;
    virtual void DrawGizmos(float volumeThickness, float r, float g, float b, float a) const = 0;

    /// The world point carried into the transform's local space (position, rotation and scale undone).
    virtual bool IsInside(const Engine::Transform& transform, const Engine::Vector3& targetPos) const;
    virtual bool IsInside(const Engine::Transform& transform, const Engine::Vector3& targetPos,
                          float targetRadius) const;
    virtual bool IsInside(const Engine::Transform& transform, const Engine::Vector3& targetPos,
                          float targetRadius, float volumeThickness) const;
    /// The point multiplied by the matrix as an affine point.
    virtual bool IsInside(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& targetPos) const;
    virtual bool IsInside(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& targetPos,
                          float targetRadius) const;
    virtual bool IsInside(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& targetPos,
                          float targetRadius, float volumeThickness) const;
    virtual void OriginToPosition(const Engine::Transform& localSpace, const Engine::Vector3& position);
    virtual void OriginToPosition(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& position);
    /// Draws through `localToWorld`, then resets the drawing matrix to identity.
    virtual void DrawGizmos(const Engine::Matrix4x4& localToWorld, float volumeThickness, float r, float g,
                            float b, float a) const;
};

} // namespace Vorn::Gameplay
