#pragma once
// A designer-placed sequence of simple tweens on its own object, one per parameter record, with
// optional pauses between them, loops, an overall ease and a delay before each restart. The sequence is
// built at the first Play, Pause, Stop or Init and rebuilt by Create; building changes nothing on the
// object until the sequence plays.

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/CoroutineX.h"
#include "foundation/core/Yielders.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/TweenPlayer.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vorn::UI {

template <class T>
class TweenSequence : public TweenPlayer {
public:
    float delay = 0.0f;
    /// The library's convention: -1 endless.
    int loops = 1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    Engine::Ease ease = Engine::Ease::Unset;
    /// Pause after tween i, in seconds.
    std::vector<float> intervals;
    std::vector<T> parameters;
    Engine::Event<> OnStepCompletedEvent;
    Engine::Event<> OnCompletedEvent;

    const std::vector<T>& Parameters() const { return parameters; }
    void SetParameters(std::vector<T> value) { parameters = std::move(value); }

    bool IsPlaying() const override { return sequence.IsActive() && sequence.IsPlaying(); }

    /// From the start (through Restart, so the delay applies), or on from where it was paused.
    void Play() override {
        Init();
        if (sequence.Elapsed(true) < 0.001f) {
            Restart();
        } else {
            sequence.Play();
        }
    }

    void Restart() override {
        Stop();
        if (delay > 0.0f) {
            DelayedRestart().Start(RestartAfterDelay());
        } else {
            sequence.Restart(true);
        }
    }

    /// Back to the start, paused; a pending delayed restart is dropped.
    virtual void Stop() {
        Init();
        sequence.Restart(true);
        sequence.Pause();
        if (delayedRestart && delayedRestart->IsStarted()) {
            delayedRestart->Stop();
        }
    }

    void Pause() override {
        Init();
        sequence.Pause();
    }

    void Kill() override {
        if (sequence.IsActive()) {
            sequence.Kill();
        }
    }

    Engine::Sequence GetSequence() {
        if (!sequence.IsActive()) {
            Create();
        }
        return sequence;
    }

    void Init() {
        if (!inited) {
            Create();
            inited = true;
        }
    }

    /// Builds the sequence anew (the previous one is killed without completing).
    virtual void Create() {
        Kill();
        sequence = Engine::Tweens::Sequence();
        sequence.SetAutoKill(false).SetAutoPlay(false).SetTarget(this);
        if (loops != 1) {
            sequence.SetLoops(loops, loopType);
        }
        if (ease != Engine::Ease::Unset) {
            sequence.SetEase(ease);
        }
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            sequence.Append(CreateTween(parameters[i]));
            if (i < intervals.size() && intervals[i] > 0.001f) {
                sequence.AppendInterval(intervals[i]);
            }
        }
        sequence.OnStepComplete(Engine::Action<>::Bind<&TweenSequence::OnSequenceStepCompleted>(this))
            .OnComplete(Engine::Action<>::Bind<&TweenSequence::OnSequenceCompleted>(this));
        inited = true;
    }

    virtual Engine::Tween CreateTween(const T& record) = 0;

    void OnSequenceStepCompleted() override {
        TweenPlayer::OnSequenceStepCompleted();
        SharedUtility::Tools::SafeInvoke(OnStepCompletedEvent);
    }
    void OnSequenceCompleted() override {
        TweenPlayer::OnSequenceCompleted();
        SharedUtility::Tools::SafeInvoke(OnCompletedEvent);
    }

protected:
    TweenSequence() = default;
    TweenSequence& operator=(const TweenSequence& other) {
        TweenPlayer::operator=(other);
        delay = other.delay;
        loops = other.loops;
        loopType = other.loopType;
        ease = other.ease;
        intervals = other.intervals;
        parameters = other.parameters;
        OnStepCompletedEvent = other.OnStepCompletedEvent;
        OnCompletedEvent = other.OnCompletedEvent;
        return *this;
    }

    void OnDestroy() override { Kill(); }

    /// Common to every kind, given the library tween from the target's current value to the record's
    /// `to`: it starts from `from`, with the record's delay and ease. The caller puts the target's value
    /// back, so that building changes nothing until the sequence plays.
    template <class V>
    static Engine::Tween Finish(Engine::Tween tween, const V& from, const TweenParams& record) {
        tween.ChangeStartValue(from);
        if (record.delay != 0.0f) {
            tween.SetDelay(record.delay);
        }
        if (record.ease != Engine::Ease::Unset) {
            tween.SetEase(record.ease);
        }
        return tween;
    }

    Engine::Sequence sequence;
    bool inited = false;
    std::unique_ptr<SharedUtility::CoroutineX> delayedRestart;

private:
    SharedUtility::CoroutineX& DelayedRestart() {
        if (!delayedRestart) {
            delayedRestart = std::make_unique<SharedUtility::CoroutineX>(this);
        }
        return *delayedRestart;
    }

    Engine::Routine RestartAfterDelay() {
        co_await SharedUtility::Yielders::WaitForSeconds(delay);
        sequence.Restart(true);
    }
};

} // namespace Vorn::UI
