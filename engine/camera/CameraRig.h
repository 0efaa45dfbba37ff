#pragma once
// The rig's place in the frame: after LateUpdate, target groups move to their members, every enabled
// virtual camera computes its state, and every brain takes the live one. Installed once per process when
// the first virtual camera or brain is enabled; it stays across engine resets.

#include "engine/camera/EnabledComponents.h"

namespace Engine {

class CameraBrain;
class TargetGroup;
class VirtualCamera;

class CameraRig {
public:
    static void EnsureInstalled();
    /// One rig update (what the frame runs after LateUpdate).
    static void Update();

    /// Kept by the components themselves on enable, disable and destruction.
    static EnabledComponents<TargetGroup>& TargetGroups();
    static EnabledComponents<VirtualCamera>& VirtualCameras();
    static EnabledComponents<CameraBrain>& Brains();
};

} // namespace Engine
