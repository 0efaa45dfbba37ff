#pragma once
// The rig's place in the frame: after LateUpdate, target groups move to their members, every enabled
// virtual camera computes its state, and every brain takes the live one. Installed once per process when
// the first virtual camera or brain is enabled; it stays across engine resets.

namespace Engine {

class CameraRig {
public:
    static void EnsureInstalled();
    /// One rig update (what the frame runs after LateUpdate).
    static void Update();
};

} // namespace Engine
