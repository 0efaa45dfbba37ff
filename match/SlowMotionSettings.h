#pragma once
// A slow-motion preset as the mode settings carry it; the match presentation plays it. Declared here
// because the settings are read below the presentation.

#include "engine/tween/Ease.h"

namespace Vorn::Gameplay {

struct SlowMotionSettings {
    Engine::Ease attackEasing = Engine::Ease::OutCubic;
    float attackTime = 0.1f;
    float sustainTime = 0.5f;
    Engine::Ease decayEasing = Engine::Ease::InExpo;
    float decayTime = 0.5f;
    /// Speed of the shown clock while slowed, 0 to 1.
    float slowedTimeScale = 0.1f;
};

} // namespace Vorn::Gameplay
