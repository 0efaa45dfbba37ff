#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

VirtualCamera::~VirtualCamera() {
    CameraRig::VirtualCameras().Remove(this);
}

void VirtualCamera::OnEnable() {
    CameraRig::VirtualCameras().Add(this);
    static std::uint64_t counter = 0;
    activationOrder_ = ++counter;
    CameraRig::EnsureInstalled();
}

void VirtualCamera::OnDisable() {
    CameraRig::VirtualCameras().Remove(this);
}

void VirtualCamera::UpdateCameraState(float aspect) {
    Transform* self = transform();
    Vector3 position = self->position();
    Quaternion rotation = self->rotation();

    auto* orbit = GetComponent<OrbitalFollow>();
    if (follow_ && orbit != nullptr && orbit->enabled()) {
        orbit->ValidateAxes();
        position = orbit->GetCameraPosition(follow_->position());
    }
    Transform* aimTarget = lookAt_ ? lookAt_.Get() : follow_.Get();
    auto* composer = GetComponent<RotationComposer>();
    if (aimTarget != nullptr && composer != nullptr && composer->enabled()) {
        rotation = composer->Aim(position, rotation, aimTarget->position(), Lens.FieldOfView, aspect);
    }
    if (Lens.Dutch != 0.0f) {
        rotation = rotation * Quaternion::AngleAxis(Lens.Dutch, Vector3::forward);
    }
    // The shake is added after aiming, so it moves the view without being aimed away.
    if (auto* listener = GetComponent<ImpulseListener>(); listener != nullptr && listener->enabled()) {
        listener->lastDisplacement =
            ImpulseManager::GetImpulseAt(position, listener->ChannelMask) * listener->Gain;
        position += listener->lastDisplacement;
    }
    statePosition_ = position;
    stateRotation_ = rotation;
    self->SetPositionAndRotation(position, rotation);
}

} // namespace Engine
