#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraBrain::OnEnable() {
    CameraRig::EnsureInstalled();
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : FindObjectsOfType<VirtualCamera>()) {
        if (!candidate->isActiveAndEnabled()) {
            continue;
        }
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
