#pragma once
// A body that follows a transform (with an offset) and, when asked, turns towards the transform's
// rotation by changes of angular velocity each physics step.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/arena/RigidbodyFollowPosition.h"

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay {

class RigidbodyFollowTransform : public RigidbodyFollowPosition {
    ENGINE_TYPE("Vorn.Gameplay.RigidbodyFollowTransform")
public:
    RigidbodyFollowTransform() = default;
    RigidbodyFollowTransform& operator=(const RigidbodyFollowTransform& other);

    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 positionOffset;
    bool followRotation = false;
    float followRotationSpeed = 0.3f;

    /// The target's position plus the offset; the body's own position without a target.
    Engine::Vector3 TargetPosition() const override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void FixedUpdate() override;
};

} // namespace Vorn::Gameplay
