#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace Engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(Vector3::Normalize(inNormal)), distance(-Vector3::Dot(normal, inPoint)) {}

bool Plane::Raycast(const Vector3& origin, const Vector3& direction, float& enter) const {
    const float along = Vector3::Dot(direction, normal);
    const float toPlane = -Vector3::Dot(origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace Engine
