#include "engine/tween/TweenPlayback.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <exception>

namespace Engine::Detail {

namespace {

// Loops crossed in one update are walked one by one; this bounds the walk for tiny endless loops.
constexpr double kMaxLoopsPerUpdate = 100000.0;

bool Alive(const TweenCore& core) {
    return core.alive && !core.killing;
}

} // namespace

void TweenPlayback::Raise(const Action<>& callback) {
    if (!callback) {
        return;
    }
    const Action<> copy = callback;
    try {
        copy();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

float TweenPlayback::EaseOf(const TweenCore& core, float progress) {
    if (core.ease != Ease::Custom) {
        return Evaluate(core.ease, progress, core.overshoot, core.period);
    }
    if (!core.curve) {
        return progress;
    }
    const EaseCurve curve = core.curve;
    try {
        return curve(progress);
    } catch (...) {
        Debug::LogException(std::current_exception());
        return progress;
    }
}

float TweenPlayback::Progress(const TweenCore& core, float position) {
    if (core.duration > 0.0f) {
        return Mathf::Clamp01(position / core.duration);
    }
    return core.complete ? 1.0f : 0.0f;
}

void TweenPlayback::RaiseIfAlive(const TweenCore& core, const Action<>& callback) {
    if (Alive(core)) {
        Raise(callback);
    }
}

void TweenPlayback::FlushUpdate(TweenCore& core) {
    if (core.updatePending && Alive(core)) {
        core.updatePending = false;
        Raise(core.onUpdate);
    }
}

void TweenPlayback::Render(TweenCore& core, int loop, float position, bool silent) {
    if (!core.started || !Alive(core)) {
        return;
    }
    float progress = Progress(core, position);
    if (core.loopType == LoopType::Yoyo && loop % 2 != 0) {
        progress = 1.0f - progress;
    }
    const float eased = EaseOf(core, progress);
    if (core.kind == TweenKind::Tweener) {
        if (!core.plugin) {
            return;
        }
        try {
            core.plugin->Apply(eased, loop, core.loopType == LoopType::Incremental);
        } catch (...) {
            // A setter that throws would throw every frame: the tween ends here.
            Debug::LogException(std::current_exception());
            TweenManager::Get().KillCore(core, false);
        }
        return;
    }
    const float time = eased * core.duration;
    RenderChildren(core, core.sequenceTime, time, silent);
    core.sequenceTime = time;
}

void TweenPlayback::RenderChildren(TweenCore& sequence, float from, float to, bool silent) {
    const bool forward = to >= from;
    const std::size_t count = sequence.entries.size();
    for (std::size_t k = 0; k < count && Alive(sequence); ++k) {
        // Entries are kept in start order; going back, later entries go first so that earlier ones
        // write their values last.
        const SequenceEntry& entry = sequence.entries[forward ? k : count - 1 - k];
        if (entry.child == nullptr) {
            const bool crossed = forward ? (from < entry.start && entry.start <= to)
                                         : (to < entry.start && entry.start <= from);
            if (!silent && crossed && from != to) {
                Raise(entry.callback);
            }
            continue;
        }
        TweenCore& child = *entry.child;
        if (!child.alive) {
            continue;
        }
        const float local = to - entry.start;
        if (!child.started) {
            if (local < 0.0f || (local == 0.0f && !forward)) {
                continue; // not reached yet: its start values are read when it is
            }
            Startup(child, silent);
            if (!Alive(child) || !Alive(sequence)) {
                continue;
            }
        }
        const bool atEnd = local >= entry.length;
        MoveChildTo(child, Mathf::Clamp(local, 0.0f, entry.length), atEnd, silent);
    }
}

void TweenPlayback::MoveChildTo(TweenCore& child, float time, bool atEnd, bool silent) {
    int loop = 0;
    float position = 0.0f;
    if (atEnd) {
        loop = child.loops - 1;
        position = child.duration;
    } else if (child.duration > 0.0f) {
        loop = static_cast<int>(std::floor(time / child.duration));
        loop = Mathf::Clamp(loop, 0, child.loops - 1);
        position = Mathf::Clamp(time - static_cast<float>(loop) * child.duration, 0.0f, child.duration);
    }
    if (silent) {
        JumpTo(child, loop, position, atEnd);
    } else {
        MoveTo(child, loop, position, atEnd);
    }
}

void TweenPlayback::JumpTo(TweenCore& core, int loop, float position, bool toEnd) {
    core.loopIndex = loop;
    core.position = toEnd ? core.duration : position;
    core.complete = toEnd;
    Render(core, loop, core.position, true);
    const bool flipped = core.loopType == LoopType::Yoyo && loop % 2 != 0;
    if (core.kind == TweenKind::Sequence && position == 0.0f && !toEnd && !flipped) {
        core.sequenceTime = -1.0f; // at the line's start: callbacks at 0 run again on the next pass
    }
}

void TweenPlayback::MoveTo(TweenCore& core, int loop, float position, bool toEnd) {
    if (!Alive(core)) {
        return;
    }
    if (loop == core.loopIndex && position == core.position && toEnd == core.complete) {
        return;
    }
    const bool forward =
        toEnd ||
        (!core.complete && (loop > core.loopIndex || (loop == core.loopIndex && position > core.position)));
    if (forward) {
        while (core.loopIndex < loop) {
            core.position = core.duration;
            Render(core, core.loopIndex, core.duration, false);
            core.updatePending = true;
            FlushUpdate(core);
            RaiseIfAlive(core, core.onStepComplete);
            if (!Alive(core)) {
                return;
            }
            ++core.loopIndex;
            core.position = 0.0f;
            if (core.kind == TweenKind::Sequence && core.loopType != LoopType::Yoyo) {
                JumpTo(core, core.loopIndex, 0.0f, false); // back to the line's start, silently
            }
        }
        if (toEnd) {
            core.position = core.duration;
            core.complete = true;
            if (core.parent == nullptr) {
                // Its completion callbacks already see it stopped.
                core.playing = false;
                core.playNotified = false;
            }
            Render(core, core.loopIndex, core.duration, false);
            core.updatePending = true;
            FlushUpdate(core);
            RaiseIfAlive(core, core.onStepComplete);
            RaiseIfAlive(core, core.onComplete);
            return;
        }
    } else {
        core.complete = false;
        while (core.loopIndex > loop) {
            core.position = 0.0f;
            Render(core, core.loopIndex, 0.0f, false);
            core.updatePending = true;
            FlushUpdate(core);
            RaiseIfAlive(core, core.onStepComplete);
            if (!Alive(core)) {
                return;
            }
            --core.loopIndex;
            core.position = core.duration;
            if (core.kind == TweenKind::Sequence && core.loopType != LoopType::Yoyo) {
                JumpTo(core, core.loopIndex, core.duration, false); // to the line's end, silently
            }
        }
    }
    core.position = position;
    Render(core, core.loopIndex, position, false);
    core.updatePending = true;
    FlushUpdate(core);
}

void TweenPlayback::Startup(TweenCore& core, bool silent) {
    core.started = true;
    core.delayComplete = true;
    if (core.kind == TweenKind::Tweener && core.plugin) {
        try {
            core.plugin->Startup(core.relative);
        } catch (...) {
            Debug::LogException(std::current_exception());
            TweenManager::Get().KillCore(core, false);
            return;
        }
    }
    if (core.kind == TweenKind::Sequence) {
        core.sequenceTime = -1.0f;
    }
    if (!silent && !core.onStartFired) {
        core.onStartFired = true;
        Raise(core.onStart);
        if (!Alive(core)) {
            return;
        }
    }
    Render(core, core.loopIndex, core.position, silent);
}

void TweenPlayback::Forward(TweenCore& core, float delta) {
    if (core.complete) {
        return;
    }
    if (core.duration <= 0.0f) {
        if (core.loops < 0) {
            core.loops = 1; // an endless loop of nothing would never end
        }
        MoveTo(core, core.loops - 1, 0.0f, true);
        Finish(core);
        return;
    }
    int loop = core.loopIndex;
    float position = core.position + delta;
    if (position >= core.duration) {
        const double crossed =
            std::min(std::floor(static_cast<double>(position) / core.duration), kMaxLoopsPerUpdate);
        loop += static_cast<int>(crossed);
        position = Mathf::Clamp(position - static_cast<float>(crossed) * core.duration, 0.0f, core.duration);
        if (position >= core.duration) {
            position = 0.0f;
            ++loop;
        }
    }
    const bool toEnd = core.loops >= 0 && loop >= core.loops;
    if (toEnd) {
        loop = core.loops - 1;
        position = core.duration;
    }
    MoveTo(core, loop, position, toEnd);
    if (toEnd) {
        Finish(core);
    }
}

void TweenPlayback::Backward(TweenCore& core, float delta) {
    int loop = core.loopIndex;
    float position = core.position - delta;
    bool atStart = core.duration <= 0.0f;
    if (!atStart && position < 0.0f) {
        const double crossed =
            std::min(std::ceil(static_cast<double>(-position) / core.duration), kMaxLoopsPerUpdate);
        loop -= static_cast<int>(crossed);
        position = Mathf::Clamp(position + static_cast<float>(crossed) * core.duration, 0.0f, core.duration);
    }
    if (atStart || loop < 0 || (loop == 0 && position <= 0.0f)) {
        loop = 0;
        position = 0.0f;
        atStart = true;
    }
    MoveTo(core, loop, position, false);
    if (atStart) {
        ReachedStart(core);
    }
}

void TweenPlayback::Finish(TweenCore& core) {
    // A completion callback may have restarted or rewound it already.
    if (!Alive(core) || core.parent != nullptr || !core.complete) {
        return;
    }
    if (core.autoKill) {
        TweenManager::Get().KillCore(core, true);
    }
}

void TweenPlayback::ReachedStart(TweenCore& core) {
    if (!Alive(core) || core.parent != nullptr || !core.backwards || core.complete) {
        return;
    }
    core.playing = false;
    core.playNotified = false;
    Raise(core.onRewind);
}

void TweenPlayback::Update(TweenCore& core, float delta) {
    if (!core.playing || !Alive(core)) {
        return;
    }
    delta = Mathf::Max(0.0f, delta);
    if (!core.playNotified) {
        core.playNotified = true;
        Raise(core.onPlay);
        if (!Alive(core) || !core.playing) {
            return;
        }
    }
    if (core.backwards) {
        if (!core.started) {
            core.playing = false; // nothing played yet: already at the start
            return;
        }
        Backward(core, delta);
        return;
    }
    if (!core.delayComplete) {
        core.elapsedDelay += delta;
        if (core.elapsedDelay < core.delay) {
            return;
        }
        delta = core.elapsedDelay - core.delay;
        core.elapsedDelay = core.delay;
        core.delayComplete = true;
    }
    if (!core.started) {
        Startup(core, false);
        if (!Alive(core)) {
            return;
        }
    }
    Forward(core, delta);
}

void TweenPlayback::Play(TweenCore& core) {
    if (core.complete && !core.backwards) {
        return;
    }
    if (!core.playing) {
        core.playing = true;
        core.playNotified = false;
    }
}

void TweenPlayback::Pause(TweenCore& core) {
    if (core.playing) {
        core.playing = false;
        core.playNotified = false;
        Raise(core.onPause);
    }
}

void TweenPlayback::Restart(TweenCore& core, bool includeDelay) {
    core.backwards = false;
    core.elapsedDelay = 0.0f;
    core.delayComplete = !includeDelay || core.delay <= 0.0f;
    JumpTo(core, 0, 0.0f, false);
    if (!Alive(core)) {
        return;
    }
    core.playing = true;
    core.playNotified = false;
}

void TweenPlayback::Rewind(TweenCore& core, bool includeDelay) {
    const bool atStart = core.loopIndex == 0 && core.position == 0.0f && !core.complete &&
                         (!includeDelay || core.elapsedDelay == 0.0f);
    core.playing = false;
    core.playNotified = false;
    core.backwards = false;
    if (includeDelay) {
        core.elapsedDelay = 0.0f;
        core.delayComplete = core.delay <= 0.0f;
    }
    JumpTo(core, 0, 0.0f, false);
    if (!atStart && Alive(core)) {
        Raise(core.onRewind);
    }
}

void TweenPlayback::Complete(TweenCore& core) {
    if (core.loops < 0 || core.complete) {
        return;
    }
    if (!core.started) {
        Startup(core, false);
        if (!Alive(core)) {
            return;
        }
    }
    core.backwards = false;
    MoveTo(core, core.loops - 1, core.duration, true);
    Finish(core);
}

void TweenPlayback::Goto(TweenCore& core, float position, bool andPlay) {
    if (!core.started) {
        Startup(core, true);
        if (!Alive(core)) {
            return;
        }
    }
    const float full = core.FullDuration();
    position = Mathf::Clamp(position, 0.0f, full);
    const bool toEnd = core.loops >= 0 && position >= full;
    int loop = 0;
    float local = 0.0f;
    if (toEnd) {
        loop = core.loops - 1;
        local = core.duration;
    } else if (core.duration > 0.0f) {
        loop = static_cast<int>(std::floor(position / core.duration));
        local = Mathf::Clamp(position - static_cast<float>(loop) * core.duration, 0.0f, core.duration);
    }
    JumpTo(core, loop, local, toEnd);
    if (!Alive(core)) {
        return;
    }
    core.playing = andPlay && !(toEnd && !core.backwards);
    core.playNotified = false;
}

} // namespace Engine::Detail
