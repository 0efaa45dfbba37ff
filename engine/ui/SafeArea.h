#pragma once
// The part of the screen free of notches and rounded corners, in pixels from the bottom-left corner.
// Without a device it is the whole screen unless set (tests, or the desktop client's simulated phones).

#include "engine/ui/Rect.h"

namespace Engine::UI {

class SafeArea {
public:
    /// The set area, or the whole screen (Engine::Screen) when none is set.
    static Rect Get();
    static void Set(const Rect& area);
    /// Back to following the whole screen.
    static void Reset();
};

} // namespace Engine::UI
