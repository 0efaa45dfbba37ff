#include "engine/camera/CameraRig.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
float AspectOf(const std::vector<CameraBrain*>& brains) {
    for (CameraBrain* brain : brains) {
        if (auto* camera = brain->GetComponent<Camera>()) {
            return camera->aspect();
        }
    }
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}
} // namespace

EnabledComponents<TargetGroup>& CameraRig::TargetGroups() {
    static EnabledComponents<TargetGroup> groups;
    return groups;
}

EnabledComponents<VirtualCamera>& CameraRig::VirtualCameras() {
    static EnabledComponents<VirtualCamera> cameras;
    return cameras;
}

EnabledComponents<CameraBrain>& CameraRig::Brains() {
    static EnabledComponents<CameraBrain> brains;
    return brains;
}

void CameraRig::EnsureInstalled() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        // Before the effects (order 1000) and the render phase; after every script's LateUpdate.
        PlayerLoop::Add(LoopPoint::AfterLateUpdate, Action<>(&CameraRig::Update));
    }
}

void CameraRig::Update() {
    for (TargetGroup* group : TargetGroups().Active()) {
        group->DoUpdate();
    }
    const auto brains = Brains().Active();
    const float aspect = AspectOf(brains);
    for (VirtualCamera* camera : VirtualCameras().Active()) {
        camera->UpdateCameraState(aspect);
    }
    for (CameraBrain* brain : brains) {
        brain->Apply();
    }
}

} // namespace Engine
