#pragma once
// Small transform-driven visuals: a line drawn between two objects, objects turning at a constant rate,
// and wheels that turn with the distance their vehicle travels.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Vorn::Gameplay {

class DrawLineBetweenTransforms : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.DrawLineBetweenTransforms")
public:
    Engine::Ref<Engine::Transform> fromTransform;
    Engine::Ref<Engine::Transform> toTransform;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    std::array<Engine::Vector3, 2> positions{};

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;

private:
    void Draw();
};

class ConstantTransformRotation : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.ConstantTransformRotation")
public:
    std::vector<Engine::Ref<Engine::Transform>> targets;
    /// Degrees per second.
    Engine::Vector3 eulerAngles;
    Engine::Space space = Engine::Space::World;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;
};

class FakeWheelController : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.FakeWheelController")
public:
    std::vector<Engine::Ref<Engine::Transform>> wheels;
    /// Degrees per metre travelled.
    float anglePerUnit = 360.0f;
    Engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    Engine::Vector3 prevPosition;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay
