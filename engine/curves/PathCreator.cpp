#include "engine/curves/PathCreator.h"

#include "engine/core/Transform.h"

namespace Engine {

namespace {

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

PathCreator& PathCreator::operator=(const PathCreator& other) {
    Component::operator=(other);
    path_ = other.path_;
    worldValid_ = false;
    return *this;
}

void PathCreator::SetPath(BezierPath path) {
    path_ = std::move(path);
    NotifyPathModified();
}

void PathCreator::NotifyPathModified() {
    worldValid_ = false;
    pathUpdated_.Invoke();
}

const SampledPath& PathCreator::World() const {
    const Matrix4x4 matrix = transform() != nullptr ? transform()->localToWorldMatrix() : Matrix4x4::identity;
    if (!worldValid_ || !SameBits(matrix, worldMatrix_)) {
        world_ = SampledPath(path_.Transformed(matrix));
        worldMatrix_ = matrix;
        worldValid_ = true;
    }
    return world_;
}

Vector3 PathCreator::WorldUp() const {
    return transform() != nullptr ? transform()->up() : Vector3::up;
}

Vector3 PathCreator::GetPointAtDistance(float distance, EndOfPath end) const {
    return World().PointAtDistance(distance, end);
}

Quaternion PathCreator::GetRotationAtDistance(float distance, EndOfPath end) const {
    const SampledPath& world = World();
    return world.RotationAt(world.PlaceAtDistance(distance, end), WorldUp());
}

Vector3 PathCreator::GetDirectionAtDistance(float distance, EndOfPath end) const {
    const SampledPath& world = World();
    return world.DirectionAt(world.PlaceAtDistance(distance, end));
}

Vector3 PathCreator::GetPointAtTime(float time, EndOfPath end) const {
    return World().PlaceAtFraction(time, end).point;
}

Quaternion PathCreator::GetRotationAtTime(float time, EndOfPath end) const {
    const SampledPath& world = World();
    return world.RotationAt(world.PlaceAtFraction(time, end), WorldUp());
}

Vector3 PathCreator::GetClosestPointOnPath(const Vector3& worldPosition) const {
    return World().ClosestPlace(worldPosition).point;
}

float PathCreator::GetClosestDistanceAlongPath(const Vector3& worldPosition) const {
    return World().ClosestPlace(worldPosition).distance;
}

float PathCreator::GetClosestTimeOnPath(const Vector3& worldPosition) const {
    const SampledPath& world = World();
    return world.length() > 0.0f ? world.ClosestPlace(worldPosition).distance / world.length() : 0.0f;
}

Vector3 PathCreator::GetClosestPointOnSegment(int segment, const Vector3& worldPosition) const {
    return World().ClosestPlaceOnSegment(segment, worldPosition).point;
}

} // namespace Engine
