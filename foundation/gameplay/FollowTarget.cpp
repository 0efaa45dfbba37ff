#include "foundation/gameplay/FollowTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsSearch.h"

namespace Vorn::Components {

using Engine::Transform;
using Engine::Vector3;

const Engine::EnumTable& DescribeEnum(FollowTarget::AutoFindMethod) {
    static const Engine::EnumTable table{
        {{"None", 0}, {"InChilds", 1}, {"InChildsOfRoot", 2}, {"InScene", 3}}, false};
    return table;
}

const Engine::FieldTable& FollowTarget::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &FollowTarget::target)
                                  .Field("autodFindMethod", &FollowTarget::autodFindMethod)
                                  .Field("targetName", &FollowTarget::targetName)
                                  .Field("interpolate", &FollowTarget::interpolate)
                                  .Field("followXDimension", &FollowTarget::followXDimension)
                                  .Field("XLerpSpeed", &FollowTarget::XLerpSpeed)
                                  .Field("followYDimension", &FollowTarget::followYDimension)
                                  .Field("YLerpSpeed", &FollowTarget::YLerpSpeed)
                                  .Field("followZDimension", &FollowTarget::followZDimension)
                                  .Field("ZLerpSpeed", &FollowTarget::ZLerpSpeed)
                                  .Field("offsetInLocalSpace", &FollowTarget::offsetInLocalSpace)
                                  .Field("offset", &FollowTarget::offset)
                                  .Field("offsetScale", &FollowTarget::offsetScale);
    return table;
}

void FollowTarget::Start() {
    FindTarget();
    hasTarget = target.Get() != nullptr;
}

void FollowTarget::FindTarget() {
    switch (autodFindMethod) {
    case AutoFindMethod::InScene: {
        Engine::GameObject* found = Engine::GameObject::Find(targetName);
        SetTarget(found != nullptr ? found->transform() : nullptr);
        break;
    }
    case AutoFindMethod::InChilds:
        SetTarget(SharedUtility::Tools::FindChild<Transform>(this, {targetName}));
        break;
    case AutoFindMethod::InChildsOfRoot:
        SetTarget(SharedUtility::Tools::FindChild<Transform>(transform()->root(), {targetName}));
        break;
    default:
        break;
    }
}

void FollowTarget::LateUpdate() {
    // A target destroyed without being cleared reads as none here rather than being followed into nothing.
    if (!hasTarget || !target) {
        return;
    }
    if (interpolate) {
        Interpolate();
    } else {
        SnapToTarget();
    }
}

Vector3 FollowTarget::Goal() const {
    const Vector3 scaled = offset * offsetScale;
    return offsetInLocalSpace ? target->TransformPoint(scaled) : target->position() + scaled;
}

template <class Step>
void FollowTarget::MoveFollowedAxes(Step&& step) {
    if (!target) {
        return;
    }
    const Vector3 goal = Goal();
    Vector3 position = transform()->position();
    const bool followed[3] = {followXDimension, followYDimension, followZDimension};
    for (int axis = 0; axis < 3; ++axis) {
        if (followed[axis]) {
            position[axis] = step(axis, position[axis], goal[axis]);
        }
    }
    transform()->SetPosition(position);
}

void FollowTarget::SnapToTarget() {
    MoveFollowedAxes([](int, float, float goal) { return goal; });
}

void FollowTarget::Interpolate() {
    const float frame = Engine::Time::deltaTime();
    const float speeds[3] = {XLerpSpeed, YLerpSpeed, ZLerpSpeed};
    MoveFollowedAxes([&](int axis, float current, float goal) {
        return current + (goal - current) * Engine::Mathf::Clamp(frame * speeds[axis], 0.0f, 1.0f);
    });
}

} // namespace Vorn::Components
