#pragma once
// The UI's place in the frame: canvases update after LateUpdate (before the render phase, after the
// camera rig), and the event systems read input in their Update. Installed once per process, when the
// first canvas wakes; it stays across engine resets, as the engine's own loop points do.

namespace Engine::UI {

class UILoop {
public:
    static void EnsureInstalled();
};

} // namespace Engine::UI
