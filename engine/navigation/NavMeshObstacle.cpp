#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 NavMeshObstacle::WorldCenter() const {
    return transform()->TransformPoint(center);
}

float NavMeshObstacle::WorldRadius() const {
    const Vector3 scale = transform()->lossyScale();
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
}

float NavMeshObstacle::WorldHeight() const {
    return height * std::fabs(transform()->lossyScale().y);
}

Vector3 NavMeshObstacle::WorldHalfExtents() const {
    const Vector3 scale = transform()->lossyScale();
    return Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) *
           0.5f;
}

void NavMeshObstacle::Awake() {
    Detail::NavMeshSystem::Get().AddObstacle(this);
}

void NavMeshObstacle::OnDestroy() {
    Detail::NavMeshSystem::Get().RemoveObstacle(this);
}

} // namespace Engine
