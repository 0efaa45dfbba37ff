#include "engine/camera/TargetGroup.h"

#include "engine/camera/CameraRig.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

namespace {
bool Counts(const TargetGroup::Target& t) {
    return t.Object && t.Weight > 0.0f;
}
} // namespace

TargetGroup::~TargetGroup() {
    CameraRig::TargetGroups().Remove(this);
}

void TargetGroup::OnEnable() {
    CameraRig::TargetGroups().Add(this);
    CameraRig::EnsureInstalled();
}

void TargetGroup::OnDisable() {
    CameraRig::TargetGroups().Remove(this);
}

void TargetGroup::AddMember(Transform* transform, float weight, float radius) {
    if (transform == nullptr || FindMember(transform) >= 0) {
        return;
    }
    Targets.push_back({Ref<Transform>(transform), weight, radius});
}

void TargetGroup::RemoveMember(Transform* transform) {
    const int index = FindMember(transform);
    if (index >= 0) {
        Targets.erase(Targets.begin() + index);
    }
}

int TargetGroup::FindMember(const Transform* transform) const {
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        if (Targets[i].Object == transform) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(Targets.begin(), Targets.end(), Counts);
}

Vector3 TargetGroup::Position() const {
    Vector3 sum;
    float weights = 0.0f;
    for (const auto& t : Targets) {
        if (Counts(t)) {
            sum += t.Object->position() * t.Weight;
            weights += t.Weight;
        }
    }
    return weights > 0.0f ? sum / weights : transform()->position();
}

float TargetGroup::Radius() const {
    const Vector3 centre = Position();
    float radius = 0.0f;
    for (const auto& t : Targets) {
        if (Counts(t)) {
            radius = std::max(radius, Vector3::Distance(centre, t.Object->position()) + t.Radius);
        }
    }
    return radius;
}

void TargetGroup::DoUpdate() {
    if (!IsEmpty()) {
        transform()->SetPosition(Position());
    }
}

} // namespace Engine
