#pragma once
// Turns its object to face a target (by default the main camera) after each frame's updates, with a chosen
// up axis and per-axis weights of the look direction. A zero look direction leaves the rotation as it is.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Vorn::Components {

class LookAtTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Components.LookAtTarget")
public:
    /// The up axis of the look rotation; none uses the world up.
    enum class Axis : std::int32_t { none = 0, up = 1, down = 2, left = 3, right = 4, forward = 5, back = 6 };

    /// Look away from the target instead of at it.
    bool inversed = false;
    /// Take the main camera (else the first camera found) when no target is set.
    bool useCameraAsTarget = true;
    Engine::Ref<Engine::Transform> target;
    Axis m_LookAxis = Axis::none;
    Engine::Vector3 positionMultiplier = Engine::Vector3::one;
    Engine::Vector3 m_LookAxisVector;
    /// Carried with the settings, not read.
    Engine::Quaternion rotOffset;

    Axis LookAxis() const { return m_LookAxis; }
    /// Stores the axis and its unit vector; none leaves the vector as it was.
    void SetLookAxis(Axis axis);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void LateUpdate() override;
};

const Engine::EnumTable& DescribeEnum(LookAtTarget::Axis);

} // namespace Vorn::Components
