#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

CameraBrain::~CameraBrain() {
    CameraRig::Brains().Remove(this);
}

void CameraBrain::OnEnable() {
    CameraRig::Brains().Add(this);
    CameraRig::EnsureInstalled();
}

void CameraBrain::OnDisable() {
    CameraRig::Brains().Remove(this);
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : CameraRig::VirtualCameras().Active()) {
        if (best == nullptr || candidate->Priority > best->Priority ||
            (candidate->Priority == best->Priority &&
             candidate->activationOrder() > best->activationOrder())) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::Apply() {
    VirtualCamera* live = ActiveVirtualCamera();
    if (live == nullptr) {
        return;
    }
    transform()->SetPositionAndRotation(live->statePosition(), live->stateRotation());
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(live->Lens.FieldOfView);
        camera->SetNearClipPlane(live->Lens.NearClipPlane);
        camera->SetFarClipPlane(live->Lens.FarClipPlane);
    }
}

} // namespace Engine
