#pragma once
// An infinite plane: a unit normal and the signed distance of the origin along it (points p with
// Dot(normal, p) + distance = 0 lie on it).

#include "engine/math/Vector3.h"

namespace Engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    /// Through inPoint, facing inNormal (normalised; zero stays zero).
    Plane(const Vector3& inNormal, const Vector3& inPoint);

    /// Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    /// Where the ray from origin along direction meets the plane, as a distance along direction. False
    /// when the ray is parallel (enter 0) or meets the plane behind its origin or at it (enter <= 0, given).
    bool Raycast(const Vector3& origin, const Vector3& direction, float& enter) const;
};

} // namespace Engine
