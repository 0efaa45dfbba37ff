#pragma once
// A virtual camera: where the real camera should be, computed every frame after LateUpdate (so a follow
// target switched in LateUpdate takes effect in the same frame).
//
// Its position comes from the OrbitalFollow on its object (around Follow) and its rotation from the
// RotationComposer (aiming at LookAt, or Follow when LookAt is not set); without them it keeps its own
// transform. An ImpulseListener on the object adds the shakes that reach it. The result is written to
// the virtual camera's own transform; a CameraBrain copies the live one onto a real camera.

#include "engine/camera/LensSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class VirtualCamera : public Behaviour {
    ENGINE_TYPE("Engine.VirtualCamera")
public:
    VirtualCamera() = default;
    ~VirtualCamera() override;
    VirtualCamera& operator=(const VirtualCamera& other) = default;

    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    LensSettings Lens;
    /// The live camera is the enabled one of highest priority (the latest enabled among equals).
    int Priority = 10;

    /// Computes this frame's position and rotation (the rig calls it; tests may too).
    void UpdateCameraState(float aspect);
    Vector3 statePosition() const { return statePosition_; }
    Quaternion stateRotation() const { return stateRotation_; }
    /// Order of the last enabling, for ties of priority.
    std::uint64_t activationOrder() const { return activationOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 statePosition_;
    Quaternion stateRotation_ = Quaternion::identity;
    std::uint64_t activationOrder_ = 0;
};

} // namespace Engine
