/*
 * Resolves the target and the up vector once in Awake, then rebuilds the rotation from both in
 * LateUpdate, so it sees the positions left by the frame's updates. If Awake finds no camera the
 * target stays null, and LateUpdate does nothing until one is assigned.
 */
#include "foundation/gameplay/LookAtTarget.h"

#include "engine/core/Find.h"
#include "engine/render/Camera.h"

namespace Vorn::Components {

using Engine::Vector3;

const Engine::EnumTable& DescribeEnum(LookAtTarget::Axis) {
    static const Engine::EnumTable table{
        {{"none", 0}, {"up", 1}, {"down", 2}, {"left", 3}, {"right", 4}, {"forward", 5}, {"back", 6}}, false};
    return table;
}

const Engine::FieldTable& LookAtTarget::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("inversed", &LookAtTarget::inversed)
                                  .Field("useCameraAsTarget", &LookAtTarget::useCameraAsTarget)
                                  .Field("target", &LookAtTarget::target)
                                  .Field("m_LookAxis", &LookAtTarget::m_LookAxis)
                                  .Field("positionMultiplier", &LookAtTarget::positionMultiplier)
                                  .Field("rotOffset", &LookAtTarget::rotOffset);
    return table;
}

void LookAtTarget::SetLookAxis(Axis axis) {
    static const Vector3 vectors[] = {Vector3::up,    Vector3::down,    Vector3::left,
                                      Vector3::right, Vector3::forward, Vector3::back};
    m_LookAxis = axis;
    // Axis values 1 to 6 map to array slots 0 to 5, so forward (5) reads slot 4. The order of the
    // array must therefore match the enum. none gives -1 and fails the range check.
    const auto index = static_cast<std::int32_t>(axis) - 1;
    if (index >= 0 && index < 6) {
        m_LookAxisVector = vectors[index];
    }
}

void LookAtTarget::Awake() {
    if (!target && useCameraAsTarget) {
        Engine::Camera* camera = Engine::Camera::main();
        if (camera == nullptr) {
            camera = Engine::FindObjectOfType<Engine::Camera>(true);
        }
        target = camera != nullptr ? camera->transform() : nullptr;
    }
    // The field table carries the axis but not its vector, so the vector has to be derived here
    // before the first LateUpdate.
    SetLookAxis(m_LookAxis);
}

void LookAtTarget::LateUpdate() {
    if (!target) {
        return;
    }
    const Vector3 own = transform()->position();
    // Inversed mirrors the target through the object's own position: with own at 1 and the target
    // at 4 on an axis, the point is -2 and the direction -3 instead of 3.
    const Vector3 point = inversed ? 2.0f * own - target->position() : target->position();
    // A zero weight removes an axis from the direction; (1, 0, 1) keeps the look level whatever
    // the target's height.
    const Vector3 direction = Vector3::Scale(point - own, positionMultiplier);
    // Facing nowhere in particular: keep the current rotation rather than snapping to identity.
    if (direction.SqrMagnitude() == 0.0f) {
        return;
    }
    const Vector3 up = m_LookAxis != Axis::none ? m_LookAxisVector : Vector3::up;
    transform()->SetRotation(Engine::Quaternion::LookRotation(direction, up));
}

} // namespace Vorn::Components
