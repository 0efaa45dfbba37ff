#pragma once
// Scales its object from the acceleration it undergoes, in each physics step: accelerating toward +axis
// squashes it along that world axis and widens it along the other two, toward -axis stretches it. The
// object's world rotation is held at identity while its visible child keeps its own orientation.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Vorn::Components {

class SquashAndStretch : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Components.SquashAndStretch")
public:
    /// The visible child.
    Engine::Ref<Engine::Renderer> childRenderer;
    float scaleFactor = 0.4f;
    /// Share of the gap to the new squash closed per step (clamped to 0..1).
    float scaleSpeed = 0.1f;
    /// Bound of each component of the squash vector.
    float scaleClamp = 4.0f;

    Engine::Vector3 prevPosition;
    Engine::Vector3 prevVelocity;
    Engine::Vector3 velocity;
    /// The change of velocity over one step (not divided by the step).
    Engine::Vector3 acceleration;
    Engine::Vector3 squashStretchVector;

    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Transform> childTrans;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Vorn::Components
