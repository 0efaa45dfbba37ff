#pragma once
// A prop whose rigid body is steered by velocity towards a target position each physics step, while
// following is switched on. The body is dynamic while the component is enabled and kinematic while it is
// disabled, which is how the obstacle segments start and stop it. Subclasses say where the target is.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
}

namespace Vorn::Gameplay {

class RigidbodyFollowPosition : public Engine::Behaviour {
public:
    bool setCenterOfMass = false;
    Engine::Vector3 centerOfMass;
    bool followPosition = false;
    /// The part of the way to the target covered in one step, clamped to [0, 1].
    float lerpPositionSpeed = 1.0f;
    /// The body on the same object, taken when created.
    Engine::Ref<Engine::Rigidbody> rigid;

    virtual Engine::Vector3 TargetPosition() const = 0;

    static const Engine::FieldTable& DesignerFields();

protected:
    RigidbodyFollowPosition() = default;
    RigidbodyFollowPosition& operator=(const RigidbodyFollowPosition& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The velocity that brings the body to this step's desired position.
    void FixedUpdate() override;
    /// The body's position, or the object's without a body.
    Engine::Vector3 CurrentPosition() const;
};

} // namespace Vorn::Gameplay
