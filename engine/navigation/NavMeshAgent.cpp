#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

void NavMeshAgent::Awake() {
    Warp(transform()->position());
}

void NavMeshAgent::Update() {
    if (!onMesh_) {
        // An agent made before its arena was baked lands on the mesh once there is one.
        Warp(position_);
    }
    Advance(Time::deltaTime());
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    onMesh_ = NavMesh::SamplePosition(position, hit, height, areaMask);
    position_ = onMesh_ ? hit.position : position;
    if (!onMesh_) {
        ResetPath();
    } else if (hasPath()) {
        // Keep heading for the same destination from the new place.
        SetDestination(destination_);
    }
    return onMesh_;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    corner_ = 0;
    if (!onMesh_ && !Warp(position_)) {
        path_.ClearCorners();
        return false;
    }
    Vector3 goal = target;
    NavMeshHit near;
    if (NavMesh::SamplePosition(target, near, height, areaMask)) {
        goal = near.position;
    }
    if (!NavMesh::CalculatePath(position_, goal, areaMask, path_)) {
        path_.ClearCorners();
        return false;
    }
    corner_ = path_.corners.size() > 1 ? 1 : 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    corner_ = 0;
}

Vector3 NavMeshAgent::steeringTarget() const {
    return corner_ < path_.corners.size() ? path_.corners[corner_] : position_;
}

float NavMeshAgent::remainingDistance() const {
    if (corner_ >= path_.corners.size()) {
        return 0.0f;
    }
    float total = Vector3::Distance(position_, path_.corners[corner_]);
    for (std::size_t i = corner_ + 1; i < path_.corners.size(); ++i) {
        total += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
    }
    return total;
}

void NavMeshAgent::Advance(float deltaTime) {
    if (stopped_ || !onMesh_ || !hasPath() || !(deltaTime > 0.0f)) {
        return;
    }
    float budget = std::min(speed * deltaTime, std::max(0.0f, remainingDistance() - stoppingDistance));
    const Vector3 start = position_;
    while (budget > 0.0f && corner_ < path_.corners.size()) {
        const Vector3 corner = path_.corners[corner_];
        const float gap = Vector3::Distance(position_, corner);
        if (gap <= budget) {
            position_ = corner;
            budget -= gap;
            ++corner_;
        } else {
            position_ = position_ + (corner - position_) * (budget / gap);
            budget = 0.0f;
        }
    }
    position_ = Avoid(start, position_);
}

Vector3 NavMeshAgent::Avoid(const Vector3& from, const Vector3& to) const {
    Vector3 result = to;
    bool pushed = false;
    const Vector3 heading = Flat(steeringTarget() - from);
    for (const NavMeshObstacle* obstacle : Detail::NavMeshSystem::Get().Obstacles()) {
        if (obstacle->carving || !obstacle->isActiveAndEnabled() || obstacle->gameObject() == gameObject()) {
            continue;
        }
        const Vector3 center = obstacle->WorldCenter();
        const float halfHeight = obstacle->shape == NavMeshObstacleShape::Box
                                     ? obstacle->WorldHalfExtents().y
                                     : obstacle->WorldHeight() * 0.5f;
        if (result.y + height < center.y - halfHeight || result.y > center.y + halfHeight) {
            continue;
        }
        const Vector3 half = obstacle->WorldHalfExtents();
        const float reach = (obstacle->shape == NavMeshObstacleShape::Box ? std::max(half.x, half.z)
                                                                          : obstacle->WorldRadius()) +
                            radius;
        Vector3 radial = Flat(result - center);
        const float distance = radial.Magnitude();
        if (distance >= reach) {
            continue;
        }
        radial = distance > 1e-5f ? radial / distance : Vector3::Cross(Vector3::up, heading).Normalized();
        // Slide round the obstacle on the side that keeps heading for the corner.
        Vector3 tangent = Vector3::Cross(Vector3::up, radial);
        if (Vector3::Dot(tangent, heading) < 0.0f) {
            tangent = -tangent;
        }
        const float step = Flat(to - from).Magnitude();
        const Vector3 around = Flat(center) + radial * reach + tangent * step;
        const Vector3 onCircle = Flat(around - center).Normalized() * reach;
        result = Vector3(center.x + onCircle.x, result.y, center.z + onCircle.z);
        pushed = true;
    }
    if (!pushed) {
        return result;
    }
    NavMeshHit hit;
    return NavMesh::SamplePosition(result, hit, height, areaMask) ? hit.position : from;
}

} // namespace Engine
