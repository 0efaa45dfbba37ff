/*
 * Three independent behaviours that read or turn transforms every frame. One copies two positions
 * into a line renderer, one turns its targets by elapsed time, and one turns wheels by the
 * distance its own transform moved since the last frame. Unset references are skipped, so partly
 * filled designer lists do no harm.
 */
#include "presentation/effects/TransformVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& DrawLineBetweenTransforms::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("fromTransform", &DrawLineBetweenTransforms::fromTransform)
                                  .Field("toTransform", &DrawLineBetweenTransforms::toTransform)
                                  .Field("lineRenderer", &DrawLineBetweenTransforms::lineRenderer);
    return table;
}

void DrawLineBetweenTransforms::Awake() {
    // A renderer set by the designer wins; otherwise one on the same object is used.
    if (lineRenderer == nullptr) {
        lineRenderer = GetComponent<Engine::LineRenderer>();
    }
    // Gives the line its end points before the first Update.
    Draw();
}

void DrawLineBetweenTransforms::Update() {
    Draw();
}

void DrawLineBetweenTransforms::Draw() {
    Engine::LineRenderer* line = lineRenderer.Get();
    const Engine::Transform* from = fromTransform.Get();
    const Engine::Transform* to = toTransform.Get();
    if (line == nullptr || from == nullptr || to == nullptr) {
        return;
    }
    positions = {from->position(), to->position()};
    line->SetPositions(positions);
}

const Engine::FieldTable& ConstantTransformRotation::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("targets", &ConstantTransformRotation::targets)
                                  .Field("eulerAngles", &ConstantTransformRotation::eulerAngles)
                                  .Field("space", &ConstantTransformRotation::space);
    return table;
}

void ConstantTransformRotation::Update() {
    // Scaling by frame time keeps the rate independent of frame rate: 90 degrees per second over a
    // 0.02 s frame gives 1.8 degrees.
    const Engine::Vector3 turn = eulerAngles * Engine::Time::deltaTime();
    for (const auto& target : targets) {
        if (Engine::Transform* turned = target.Get()) {
            turned->Rotate(turn, space);
        }
    }
}

const Engine::FieldTable& FakeWheelController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("wheels", &FakeWheelController::wheels)
                                  .Field("anglePerUnit", &FakeWheelController::anglePerUnit)
                                  .Field("axis", &FakeWheelController::axis);
    return table;
}

void FakeWheelController::Awake() {
    // Without this starting point the first Update would count the distance from the field's
    // initial value as travel and spin the wheels.
    prevPosition = transform()->position();
}

void FakeWheelController::Update() {
    const Engine::Vector3 position = transform()->position();
    const Engine::Vector3 moved = position - prevPosition;
    // The distance has no sign, so the direction comes from comparing the movement with the
    // forward axis; exactly sideways counts as forward. At 360 degrees per unit, moving 0.5 back
    // gives 0.5 * 360 * -1 = -180 degrees.
    const float sign = Engine::Vector3::Dot(moved, transform()->forward()) >= 0.0f ? 1.0f : -1.0f;
    const float angle = moved.Magnitude() * anglePerUnit * sign;
    for (const auto& wheel : wheels) {
        if (Engine::Transform* turned = wheel.Get()) {
            turned->Rotate(axis, angle, Engine::Space::Self);
        }
    }
    prevPosition = position;
}

} // namespace Vorn::Gameplay
