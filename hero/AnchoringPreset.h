#pragma once
// One placement of a skin element on a hero kind: local position, Euler angles in degrees and scale.
// An empty `targetId` is the placement for any hero kind without its own.

#include "engine/math/Vector3.h"

#include <string>

namespace Engine {
class FieldTable;
class Transform;
} // namespace Engine

namespace Vorn::Character {

struct AnchoringPreset {
    std::string targetId;
    Engine::Vector3 localPosition = Engine::Vector3(0.0f, 0.0f, 0.0f);
    Engine::Vector3 localRotation = Engine::Vector3(0.0f, 0.0f, 0.0f);
    Engine::Vector3 localScale = Engine::Vector3(1.0f, 1.0f, 1.0f);

    void CopyFrom(const Engine::Transform& target);
    void ApplyTo(Engine::Transform& target) const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Character
