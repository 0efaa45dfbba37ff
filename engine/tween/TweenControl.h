#pragma once
// Internal: the operations behind the Tween and Sequence handles. Every call on a stale handle (a killed
// tween) does nothing and reads defaults.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <string>

namespace Engine::Detail {

enum class TweenCallback { Start, Play, Pause, Update, StepComplete, Complete, Kill, Rewind };

class TweenControl {
public:
    // Settings.
    static void SetEase(TweenHandle h, Ease ease, float overshoot, float period);
    static void SetEaseCurve(TweenHandle h, EaseCurve curve);
    static void SetDelay(TweenHandle h, float seconds);
    static void SetLoops(TweenHandle h, int loops, LoopType type);
    static void SetAutoKill(TweenHandle h, bool autoKill);
    static void SetAutoPlay(TweenHandle h, bool autoPlay);
    static void SetUpdate(TweenHandle h, bool unscaled);
    static void SetRelative(TweenHandle h, bool relative);
    static void SetId(TweenHandle h, std::string id);
    static void SetTarget(TweenHandle h, Object* target);
    static void SetTimeScale(TweenHandle h, float scale);
    static void SetCallback(TweenHandle h, TweenCallback which, Action<> callback);

    // Controls.
    static void Play(TweenHandle h);
    static void Pause(TweenHandle h);
    static void TogglePause(TweenHandle h);
    static void Restart(TweenHandle h, bool includeDelay);
    static void Rewind(TweenHandle h, bool includeDelay);
    static void Complete(TweenHandle h);
    static void Kill(TweenHandle h, bool complete);
    static void PlayForward(TweenHandle h);
    static void PlayBackwards(TweenHandle h);
    static void Goto(TweenHandle h, float position, bool andPlay);
    static bool ChangeStartValue(TweenHandle h, const Color* color, const Vector3* vector,
                                 const float* number);
    static bool ChangeEndValue(TweenHandle h, const Color* color, const Vector3* vector, const float* number);

    // Queries.
    static bool IsActive(TweenHandle h);
    static bool IsPlaying(TweenHandle h);
    static bool IsComplete(TweenHandle h);
    static bool IsBackwards(TweenHandle h);
    static bool IsSequence(TweenHandle h);
    static bool IsNested(TweenHandle h);
    static float Duration(TweenHandle h, bool includeLoops);
    static float Elapsed(TweenHandle h, bool includeLoops);
    static int CompletedLoops(TweenHandle h);
    static int Loops(TweenHandle h);
    static float Delay(TweenHandle h);
    static float ElapsedDelay(TweenHandle h);
    static Ease GetEase(TweenHandle h);
    static bool AutoKill(TweenHandle h);
    static const std::string& Id(TweenHandle h);
    static Object* Target(TweenHandle h);
};

} // namespace Engine::Detail
