#pragma once
// The settings, controls and queries shared by Tween and Sequence handles, written once for both so
// that chained calls keep the handle's own type:
//
//   Tweens::Scale(transform, 1.3f, 0.12f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
//
// A handle is a small value; copies refer to the same tween. Once the tween is killed (by a call, by
// completing with auto-kill on, or because its target was destroyed) every copy reads as invalid and
// every call on it does nothing. The library owns the tween; dropping a handle does not stop it.

#include "engine/math/Mathf.h"
#include "engine/tween/TweenControl.h"

#include <utility>

namespace Engine {

template <class Self>
class TweenBase {
public:
    TweenHandle Handle() const { return handle_; }

    // Settings. Changing them on a tween that plays takes effect from its next update. Once a tween is
    // nested in a sequence its timing settings are frozen (calls are ignored); id, target, time scale
    // and callbacks can still be set.

    /// The ease (Ease::Unset keeps the current one); overshoot is the back curves' s, or the elastic
    /// amplitude; period is the elastic period.
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f) {
        Detail::TweenControl::SetEase(handle_, ease, overshoot, period);
        return self();
    }
    /// A custom curve from progress 0..1 to eased progress (Ease::Custom).
    Self& SetEase(EaseCurve curve) {
        Detail::TweenControl::SetEaseCurve(handle_, std::move(curve));
        return self();
    }
    /// Seconds waited before the first start, and at every Restart that includes the delay.
    Self& SetDelay(float seconds) {
        Detail::TweenControl::SetDelay(handle_, seconds);
        return self();
    }
    /// Number of loops, -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Detail::TweenControl::SetLoops(handle_, loops, type);
        return self();
    }
    /// Auto-killed tweens are killed when they complete; others stay, paused at their end.
    Self& SetAutoKill(bool autoKill = true) {
        Detail::TweenControl::SetAutoKill(handle_, autoKill);
        return self();
    }
    /// Off: the tween is paused until played (only before its first update; later it is Pause/Play).
    Self& SetAutoPlay(bool autoPlay) {
        Detail::TweenControl::SetAutoPlay(handle_, autoPlay);
        return self();
    }
    /// True: driven by the unscaled clock, so it runs at time scale 0.
    Self& SetUpdate(bool unscaled) {
        Detail::TweenControl::SetUpdate(handle_, unscaled);
        return self();
    }
    /// The end value is an offset from the start value (read when the tween starts); only before then.
    Self& SetRelative(bool relative = true) {
        Detail::TweenControl::SetRelative(handle_, relative);
        return self();
    }
    Self& SetId(std::string id) {
        Detail::TweenControl::SetId(handle_, std::move(id));
        return self();
    }
    /// The object the tween belongs to: the tween is killed once it is destroyed, and Kill and
    /// Restart by target find it.
    Self& SetTarget(Object* target) {
        Detail::TweenControl::SetTarget(handle_, target);
        return self();
    }
    Self& SetTimeScale(float scale) {
        Detail::TweenControl::SetTimeScale(handle_, scale);
        return self();
    }

    // Callbacks, one of each kind (setting one replaces the previous). All run on the main thread in
    // the library's update (or inside the control call that causes them). A callback that throws is
    // logged as an exception and the tween goes on.

    /// Once, when the tween first starts (after its delay, start values read).
    Self& OnStart(Action<> callback) { return set(Detail::TweenCallback::Start, std::move(callback)); }
    /// At the first update of each play session (auto-play counts).
    Self& OnPlay(Action<> callback) { return set(Detail::TweenCallback::Play, std::move(callback)); }
    /// When a playing tween is paused by a call.
    Self& OnPause(Action<> callback) { return set(Detail::TweenCallback::Pause, std::move(callback)); }
    /// Every update that moved the tween, after its values were written.
    Self& OnUpdate(Action<> callback) { return set(Detail::TweenCallback::Update, std::move(callback)); }
    /// At the end of every loop (the last one included), before OnComplete.
    Self& OnStepComplete(Action<> callback) {
        return set(Detail::TweenCallback::StepComplete, std::move(callback));
    }
    /// When the last loop ends (not for endless loops).
    Self& OnComplete(Action<> callback) { return set(Detail::TweenCallback::Complete, std::move(callback)); }
    /// When it is killed by a call or by auto-kill (not when its target died, nor in a library reset).
    Self& OnKill(Action<> callback) { return set(Detail::TweenCallback::Kill, std::move(callback)); }
    /// When rewound by a call, or when playing backwards reaches the start.
    Self& OnRewind(Action<> callback) { return set(Detail::TweenCallback::Rewind, std::move(callback)); }

    // Controls. A tween nested in a sequence is driven by its sequence: controls on it are ignored.

    void Play() const { Detail::TweenControl::Play(handle_); }
    void Pause() const { Detail::TweenControl::Pause(handle_); }
    void TogglePause() const { Detail::TweenControl::TogglePause(handle_); }
    /// Back to the start values (written at once when it had started) and playing forwards.
    void Restart(bool includeDelay = true) const { Detail::TweenControl::Restart(handle_, includeDelay); }
    /// Back to the start values and paused.
    void Rewind(bool includeDelay = true) const { Detail::TweenControl::Rewind(handle_, includeDelay); }
    /// Jumps to the end, raising the step and completion callbacks; endless loops ignore it.
    void Complete() const { Detail::TweenControl::Complete(handle_); }
    /// Kills the tween, completing it first when asked.
    void Kill(bool complete = false) const { Detail::TweenControl::Kill(handle_, complete); }
    void PlayForward() const { Detail::TweenControl::PlayForward(handle_); }
    /// Plays towards the start; on reaching it the tween pauses and raises OnRewind.
    void PlayBackwards() const { Detail::TweenControl::PlayBackwards(handle_); }
    /// Jumps to a position in seconds (loops included, delay excluded) without callbacks, then plays or
    /// pauses.
    void Goto(float position, bool andPlay = false) const {
        Detail::TweenControl::Goto(handle_, position, andPlay);
    }

    // Queries; an invalid handle reads false and 0.

    bool IsActive() const { return Detail::TweenControl::IsActive(handle_); }
    explicit operator bool() const { return IsActive(); }
    /// Playing, its delay included.
    bool IsPlaying() const { return Detail::TweenControl::IsPlaying(handle_); }
    bool IsComplete() const { return Detail::TweenControl::IsComplete(handle_); }
    bool IsBackwards() const { return Detail::TweenControl::IsBackwards(handle_); }
    bool IsNested() const { return Detail::TweenControl::IsNested(handle_); }
    /// Seconds, without the delay; infinity for endless loops when loops are included.
    float Duration(bool includeLoops = true) const {
        return Detail::TweenControl::Duration(handle_, includeLoops);
    }
    /// Seconds played, without the delay: the full position when loops are included.
    float Elapsed(bool includeLoops = true) const {
        return Detail::TweenControl::Elapsed(handle_, includeLoops);
    }
    float ElapsedPercentage(bool includeLoops = true) const {
        const float duration = Duration(includeLoops);
        return duration > 0.0f && duration < Mathf::Infinity ? Elapsed(includeLoops) / duration : 0.0f;
    }
    int CompletedLoops() const { return Detail::TweenControl::CompletedLoops(handle_); }
    int Loops() const { return Detail::TweenControl::Loops(handle_); }
    float Delay() const { return Detail::TweenControl::Delay(handle_); }
    float ElapsedDelay() const { return Detail::TweenControl::ElapsedDelay(handle_); }
    Ease GetEase() const { return Detail::TweenControl::GetEase(handle_); }
    bool AutoKill() const { return Detail::TweenControl::AutoKill(handle_); }
    const std::string& Id() const { return Detail::TweenControl::Id(handle_); }
    Object* Target() const { return Detail::TweenControl::Target(handle_); }

    friend bool operator==(const TweenBase& a, const TweenBase& b) { return a.handle_ == b.handle_; }

protected:
    TweenBase() = default;
    explicit TweenBase(TweenHandle handle) : handle_(handle) {}

    TweenHandle handle_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& set(Detail::TweenCallback which, Action<> callback) {
        Detail::TweenControl::SetCallback(handle_, which, std::move(callback));
        return self();
    }
};

} // namespace Engine
