#pragma once
// The rectangle of the match HUD's on-screen controls, where the local player's reticle is made. The HUD
// (presentation/) names it when it starts; a destroyed HUD reads as none.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vorn::Gameplay::Presentation {

class HudControls {
public:
    static Engine::Transform* Rect() { return rect_.Get(); }
    static void SetRect(Engine::Transform* rect) { rect_ = rect; }

private:
    static inline Engine::Ref<Engine::Transform> rect_;
};

} // namespace Vorn::Gameplay::Presentation
