#pragma once
// Internal: how a tween moves along its time line: start-up, delay, loops, direction, the values it
// writes and the callbacks it raises on the way. Sequences drive their children through the same code.

#include "engine/core/Delegate.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

class TweenPlayback {
public:
    /// One frame of a top-level tween: `delta` seconds of its clock (time scale applied).
    static void Update(TweenCore& core, float delta);

    static void Play(TweenCore& core);
    static void Pause(TweenCore& core);
    static void Restart(TweenCore& core, bool includeDelay);
    static void Rewind(TweenCore& core, bool includeDelay);
    static void Complete(TweenCore& core);
    static void Goto(TweenCore& core, float position, bool andPlay);

    /// Raises a callback, logging what it throws. The delegate is copied first, so a callback may
    /// replace itself or kill its tween.
    static void Raise(const Action<>& callback);

private:
    static void Startup(TweenCore& core, bool silent);
    static void Forward(TweenCore& core, float delta);
    static void Backward(TweenCore& core, float delta);
    /// Moves to (loop, position) raising the callbacks on the way; `toEnd` completes the last loop.
    static void MoveTo(TweenCore& core, int loop, float position, bool toEnd);
    /// Moves a sequence child to a time on its own line (loops included).
    static void MoveChildTo(TweenCore& child, float time, bool atEnd, bool silent);
    /// Sets (loop, position) and shows it without callbacks.
    static void JumpTo(TweenCore& core, int loop, float position, bool toEnd);
    /// Writes the values (tweener) or places the children (sequence) for a loop and position.
    static void Render(TweenCore& core, int loop, float position, bool silent);
    static void RenderChildren(TweenCore& sequence, float from, float to, bool silent);
    static float Progress(const TweenCore& core, float position);
    static float EaseOf(const TweenCore& core, float progress);
    static void RaiseIfAlive(const TweenCore& core, const Action<>& callback);
    static void FlushUpdate(TweenCore& core);
    static void Finish(TweenCore& core);
    static void ReachedStart(TweenCore& core);
};

} // namespace Engine::Detail
