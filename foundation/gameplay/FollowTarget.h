#pragma once
// Keeps its object at a target's position plus an offset, per axis, snapping or easing, after each
// frame's updates. hasTarget follows the target only at start and through SetTarget: clear a target that
// is about to go through SetTarget(nullptr).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>

namespace Vorn::Components {

class FollowTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Components.FollowTarget")
public:
    /// How the target is looked up at start.
    enum class AutoFindMethod : std::int32_t { None = 0, InChilds = 1, InChildsOfRoot = 2, InScene = 3 };

    Engine::Ref<Engine::Transform> target;
    AutoFindMethod autodFindMethod = AutoFindMethod::None;
    std::string targetName;
    /// Ease toward the goal instead of snapping.
    bool interpolate = true;
    bool followXDimension = true;
    float XLerpSpeed = 30.0f;
    bool followYDimension = true;
    float YLerpSpeed = 30.0f;
    bool followZDimension = true;
    float ZLerpSpeed = 30.0f;
    /// Whether the offset is in the target's local space (its position, rotation and scale apply).
    bool offsetInLocalSpace = false;
    Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float offsetScale = 1.0f;
    bool hasTarget = false;

    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* value) {
        target = value;
        hasTarget = value != nullptr;
    }

    /// Looks the target up as autodFindMethod says and assigns it; None changes nothing.
    virtual void FindTarget();
    /// Puts each followed axis on the goal at once.
    void SnapToTarget();
    /// One easing step over the last frame's duration.
    void Interpolate();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Vector3 Goal() const;
    /// Sets each followed axis of the position to step(axis, current, goal).
    template <class Step>
    void MoveFollowedAxes(Step&& step);
};

const Engine::EnumTable& DescribeEnum(FollowTarget::AutoFindMethod);

} // namespace Vorn::Components
