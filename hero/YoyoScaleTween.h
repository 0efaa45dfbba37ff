#pragma once
// A scale pop on one bone: it grows to a target scale, holds, and shrinks back, on the game clock. The
// owner calls Update with the bone every frame; a tween that is not playing leaves the bone alone.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Vorn::Character {

struct YoyoScaleTweenPreset {
    Engine::Vector3 toScale;
    float attackDuration = 0.0f;
    float sustainDuration = 0.0f;
    float decayDuration = 0.0f;
    /// Seconds between the call and the start of growth, the bone staying at its rest scale.
    float prependInterval = 0.0f;
};

class YoyoScaleTween {
public:
    explicit YoyoScaleTween(const Engine::Vector3& from) : fromScale(from) {}

    /// Starts (or restarts, from now) with the tween's own target scale.
    void Play(float attackDuration, float sustainDuration, float decayDuration, float prependInterval);
    void Play(const YoyoScaleTweenPreset& preset);
    void Update(Engine::Transform& trans);

    bool isPlaying = false;
    Engine::Vector3 fromScale;
    Engine::Vector3 toScale{2.0f, 2.0f, 2.0f};
    /// Game times: start of growth, start of hold, start of shrink, end.
    float attack = 0.0f;
    float sustain = 0.0f;
    float decay = 0.0f;
    float finish = 0.0f;
};

} // namespace Vorn::Character
