/*
 * Play turns durations into absolute game times and Update works the scale out from the clock
 * alone, so uneven frames do not distort the pop.
 */
#include "hero/YoyoScaleTween.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Vorn::Character {

namespace {
float Progress(float t, float from, float to) {
    // Equal ends would divide by zero. Times before `from` clamp to 0, which holds the rest scale
    // through prependInterval.
    return from == to ? 0.0f : std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}
} // namespace

void YoyoScaleTween::Play(float attackDuration, float sustainDuration, float decayDuration,
                          float prependInterval) {
    isPlaying = true;
    // At time 5 an interval of 0.1 and durations 0.2, 0.3 and 0.4 give 5.1, 5.3, 5.6 and 6.0.
    attack = Engine::Time::time() + prependInterval;
    sustain = attack + attackDuration;
    decay = sustain + sustainDuration;
    finish = decay + decayDuration;
}

void YoyoScaleTween::Play(const YoyoScaleTweenPreset& preset) {
    toScale = preset.toScale;
    Play(preset.attackDuration, preset.sustainDuration, preset.decayDuration, preset.prependInterval);
}

void YoyoScaleTween::Update(Engine::Transform& trans) {
    if (!isPlaying) {
        return;
    }
    const float t = Engine::Time::time();
    if (t < sustain) {
        trans.SetLocalScale(fromScale + (toScale - fromScale) * Progress(t, attack, sustain));
    } else if (t < decay) {
        trans.SetLocalScale(toScale);
    } else if (t >= finish) {
        // The last shrinking frame may fall short of finish, so the exact rest scale is written
        // before stopping.
        trans.SetLocalScale(fromScale);
        isPlaying = false;
    } else {
        trans.SetLocalScale(toScale + (fromScale - toScale) * Progress(t, decay, finish));
    }
}

} // namespace Vorn::Character
