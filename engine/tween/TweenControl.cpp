#include "engine/tween/TweenControl.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlayback.h"

namespace Engine::Detail {

namespace {

TweenCore* Live(TweenHandle h) {
    return TweenManager::Get().Find(h);
}

// Settings of a nested tween are frozen (its place on the line was fixed when it was added).
TweenCore* Settable(TweenHandle h) {
    TweenCore* core = Live(h);
    return core != nullptr && core->parent == nullptr ? core : nullptr;
}

// Controls reach top-level tweens only: a nested one is driven by its sequence.
TweenCore* Controllable(TweenHandle h) {
    TweenCore* core = Live(h);
    if (core != nullptr && core->parent != nullptr) {
        Debug::LogWarning("A tween nested in a sequence is controlled through its sequence");
        return nullptr;
    }
    return core;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

bool Change(TweenHandle h, const Color* color, const Vector3* vector, const float* number, bool start) {
    TweenCore* core = Live(h);
    if (core == nullptr) {
        return false;
    }
    TweenValue value;
    if (color != nullptr) {
        value = *color;
    } else if (vector != nullptr) {
        value = *vector;
    } else {
        value = *number;
    }
    const bool changed = core->plugin != nullptr &&
                         (start ? core->plugin->ChangeStart(value) : core->plugin->ChangeEnd(value));
    if (!changed) {
        Debug::LogError(start ? "ChangeStartValue: the value does not fit this tween"
                              : "ChangeEndValue: the value does not fit this tween");
        return false;
    }
    core->relative = false;
    return true;
}

} // namespace

void TweenControl::SetEase(TweenHandle h, Ease ease, float overshoot, float period) {
    if (TweenCore* core = Settable(h); core != nullptr && ease != Ease::Unset) {
        core->ease = ease;
        core->overshoot = overshoot;
        core->period = period;
    }
}

void TweenControl::SetEaseCurve(TweenHandle h, EaseCurve curve) {
    if (TweenCore* core = Settable(h)) {
        core->ease = Ease::Custom;
        core->curve = std::move(curve);
    }
}

void TweenControl::SetDelay(TweenHandle h, float seconds) {
    if (TweenCore* core = Settable(h)) {
        core->delay = Mathf::Max(0.0f, seconds);
        if (!core->started && core->elapsedDelay < core->delay) {
            core->delayComplete = false;
        }
    }
}

void TweenControl::SetLoops(TweenHandle h, int loops, LoopType type) {
    if (TweenCore* core = Settable(h)) {
        core->loops = loops < 0 ? -1 : Mathf::Max(1, loops);
        core->loopType = type;
    }
}

void TweenControl::SetAutoKill(TweenHandle h, bool autoKill) {
    if (TweenCore* core = Settable(h)) {
        core->autoKill = autoKill;
    }
}

void TweenControl::SetAutoPlay(TweenHandle h, bool autoPlay) {
    if (TweenCore* core = Settable(h); core != nullptr && !core->playNotified && !core->started) {
        core->playing = autoPlay;
    }
}

void TweenControl::SetUpdate(TweenHandle h, bool unscaled) {
    if (TweenCore* core = Settable(h)) {
        core->unscaled = unscaled;
    }
}

void TweenControl::SetRelative(TweenHandle h, bool relative) {
    if (TweenCore* core = Settable(h); core != nullptr && !core->started) {
        core->relative = relative;
    }
}

void TweenControl::SetId(TweenHandle h, std::string id) {
    if (TweenCore* core = Live(h)) {
        core->id = std::move(id);
    }
}

void TweenControl::SetTarget(TweenHandle h, Object* target) {
    if (TweenCore* core = Live(h)) {
        core->target = target;
        core->hasTarget = target != nullptr;
    }
}

void TweenControl::SetTimeScale(TweenHandle h, float scale) {
    if (TweenCore* core = Live(h)) {
        core->timeScale = Mathf::Max(0.0f, scale);
    }
}

void TweenControl::SetCallback(TweenHandle h, TweenCallback which, Action<> callback) {
    TweenCore* core = Live(h);
    if (core == nullptr) {
        return;
    }
    switch (which) {
    case TweenCallback::Start:
        core->onStart = std::move(callback);
        break;
    case TweenCallback::Play:
        core->onPlay = std::move(callback);
        break;
    case TweenCallback::Pause:
        core->onPause = std::move(callback);
        break;
    case TweenCallback::Update:
        core->onUpdate = std::move(callback);
        break;
    case TweenCallback::StepComplete:
        core->onStepComplete = std::move(callback);
        break;
    case TweenCallback::Complete:
        core->onComplete = std::move(callback);
        break;
    case TweenCallback::Kill:
        core->onKill = std::move(callback);
        break;
    case TweenCallback::Rewind:
        core->onRewind = std::move(callback);
        break;
    }
}

void TweenControl::Play(TweenHandle h) {
    if (TweenCore* core = Controllable(h)) {
        TweenPlayback::Play(*core);
    }
}

void TweenControl::Pause(TweenHandle h) {
    if (TweenCore* core = Controllable(h)) {
        TweenPlayback::Pause(*core);
    }
}

void TweenControl::TogglePause(TweenHandle h) {
    if (TweenCore* core = Controllable(h)) {
        if (core->playing) {
            TweenPlayback::Pause(*core);
        } else {
            TweenPlayback::Play(*core);
        }
    }
}

void TweenControl::Restart(TweenHandle h, bool includeDelay) {
    if (TweenCore* core = Controllable(h)) {
        TweenPlayback::Restart(*core, includeDelay);
    }
}

void TweenControl::Rewind(TweenHandle h, bool includeDelay) {
    if (TweenCore* core = Controllable(h)) {
        TweenPlayback::Rewind(*core, includeDelay);
    }
}

void TweenControl::Complete(TweenHandle h) {
    if (TweenCore* core = Controllable(h)) {
        TweenPlayback::Complete(*core);
    }
}

void TweenControl::Kill(TweenHandle h, bool complete) {
    TweenCore* core = Controllable(h);
    if (core == nullptr) {
        return;
    }
    if (complete) {
        TweenPlayback::Complete(*core); // may kill it already (auto-kill)
    }
    if (TweenCore* still = Live(h)) {
        TweenManager::Get().KillCore(*still, true);
    }
}

void TweenControl::PlayForward(TweenHandle h) {
    if (TweenCore* core = Controllable(h)) {
        core->backwards = false;
        TweenPlayback::Play(*core);
    }
}

void TweenControl::PlayBackwards(TweenHandle h) {
    if (TweenCore* core = Controllable(h)) {
        core->backwards = true;
        TweenPlayback::Play(*core);
    }
}

void TweenControl::Goto(TweenHandle h, float position, bool andPlay) {
    if (TweenCore* core = Controllable(h)) {
        TweenPlayback::Goto(*core, position, andPlay);
    }
}

bool TweenControl::ChangeStartValue(TweenHandle h, const Color* color, const Vector3* vector,
                                    const float* number) {
    return Change(h, color, vector, number, true);
}

bool TweenControl::ChangeEndValue(TweenHandle h, const Color* color, const Vector3* vector,
                                  const float* number) {
    return Change(h, color, vector, number, false);
}

bool TweenControl::IsActive(TweenHandle h) {
    return Live(h) != nullptr;
}

bool TweenControl::IsPlaying(TweenHandle h) {
    const TweenCore* core = Live(h);
    if (core == nullptr) {
        return false;
    }
    // A nested tween plays while its sequence plays it.
    const TweenCore* top = core;
    while (top->parent != nullptr) {
        top = top->parent;
    }
    return top->playing && (core == top || (core->started && !core->complete));
}

bool TweenControl::IsComplete(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr && core->complete;
}

bool TweenControl::IsBackwards(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr && core->backwards;
}

bool TweenControl::IsSequence(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr && core->kind == TweenKind::Sequence;
}

bool TweenControl::IsNested(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr && core->parent != nullptr;
}

float TweenControl::Duration(TweenHandle h, bool includeLoops) {
    const TweenCore* core = Live(h);
    if (core == nullptr) {
        return 0.0f;
    }
    return includeLoops ? core->FullDuration() : core->duration;
}

float TweenControl::Elapsed(TweenHandle h, bool includeLoops) {
    const TweenCore* core = Live(h);
    if (core == nullptr) {
        return 0.0f;
    }
    return includeLoops ? core->Elapsed() : core->position;
}

int TweenControl::CompletedLoops(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->CompletedLoops() : 0;
}

int TweenControl::Loops(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->loops : 0;
}

float TweenControl::Delay(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->delay : 0.0f;
}

float TweenControl::ElapsedDelay(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->elapsedDelay : 0.0f;
}

Ease TweenControl::GetEase(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->ease : Ease::Unset;
}

bool TweenControl::AutoKill(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr && core->autoKill;
}

const std::string& TweenControl::Id(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->id : EmptyText();
}

Object* TweenControl::Target(TweenHandle h) {
    const TweenCore* core = Live(h);
    return core != nullptr ? core->target.Get() : nullptr;
}

} // namespace Engine::Detail
