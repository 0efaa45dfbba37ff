#pragma once
// The tweening library's front door: factory functions that start tweens on engine objects or on
// getter/setter pairs, sequences, and the controls that reach many tweens at once.
//
//   Tweens::PunchScale(transform, Vector3(0.25f, 0.25f, 0.25f), 0.25f, 1, 1.0f).SetAutoKill(false);
//   Tweens::Float(0.0f, count, 1.0f, Action<float>([this](float v) { SetCountTextValue(v); }))
//       .SetTarget(this);
//
// Clock and thread: the library updates every live tween once per frame at LoopPoint::AfterUpdate
// (after every behaviour's Update, before the routines), on the main thread, so its callbacks run
// there. By default a tween follows the scaled clock (Time::deltaTime) and stops at time scale 0;
// SetUpdate(true) puts it on the unscaled clock (Time::unscaledDeltaTime). A tween made earlier in
// the frame (in Start or Update) takes that frame's whole delta; one made during the library's update
// is first updated in the next one. Tests drive frames with Application::Step, or call Update.
//
// Defaults: tweens auto-play and are auto-killed when complete; the ease is OutQuad for tweeners and
// Linear for sequences. A tween made with auto-play off waits, paused, for Play or Restart; one with
// auto-kill off stays at its end after completing, so it can be restarted or rewound.
//
// Targets: a tween on a transform (or with SetTarget) is killed, silently, at the first update after
// its target is destroyed. Transform tweens also never write to a destroyed transform in between.
//
// Failures: a getter or setter that throws is logged with Debug::LogException and its tween is killed
// (it would throw every frame); a callback that throws is logged and its tween goes on.
//
// Capacity: the pools are made for 1500 tweeners and 400 sequences. Beyond that they grow by half,
// with a warning in the log, and nothing is refused.
//
// Engine resets: Application::Shutdown kills every tween (without callbacks) and restores the
// defaults and capacities above; ResetForTests does the same at any time.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Tweens {
public:
    // Values through a getter and a setter. The start value is read from the getter when the tween
    // starts (after its delay). Give SetTarget the object the setter writes to, so that the tween dies
    // with it.

    static Tween To(Func<float> getter, Action<float> setter, float endValue, float duration);
    static Tween To(Func<Vector3> getter, Action<Vector3> setter, const Vector3& endValue, float duration);
    static Tween To(Func<Color> getter, Action<Color> setter, const Color& endValue, float duration);
    /// The alpha only; the colour's other channels are read again at every step.
    static Tween ToAlpha(Func<Color> getter, Action<Color> setter, float endAlpha, float duration);

    // Value tweens: from a fixed start to an end, every step handed to the callback.

    static Tween Float(float from, float to, float duration, Action<float> onValue);
    static Tween Vector(const Vector3& from, const Vector3& to, float duration, Action<Vector3> onValue);
    /// Calls `callback` after `delay` seconds (an empty sequence with a callback at its end).
    static Engine::Sequence DelayedCall(float delay, Action<> callback, bool unscaled = false);

    /// A new, empty sequence (see Sequence).
    static Engine::Sequence Sequence();

    // Transforms (local values unless the name says otherwise); the transform is the target.

    static Tween Move(Transform* transform, const Vector3& to, float duration);
    static Tween LocalMove(Transform* transform, const Vector3& to, float duration);
    /// World rotation to Euler angles.
    static Tween Rotate(Transform* transform, const Vector3& angles, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, const Vector3& angles, float duration,
                             RotateMode mode = RotateMode::Fast);
    /// Local scale to `to`; with SetRelative, by `to`.
    static Tween Scale(Transform* transform, const Vector3& to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);

    // Punches swing the local value out by `punch` and back to where it was. With u the eased
    // progress and n = max(1, vibrato), the offset is punch * w * e where w = sin(2 pi n u), its
    // negative half scaled by `elasticity` (0..1; 0 never passes the start), and e = 1 up to the first
    // peak (u = 1 / 4n, where the offset is exactly `punch`) and then falls linearly to 0 at u = 1.

    static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    /// `punch` in degrees.
    static Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // Shakes move the local value in straight lines through n = max(2, vibrato) segments: from where it
    // was, through n - 1 points, back to where it was, evenly spread over the eased progress. The first
    // point lies in a random direction, each next one opposite the last turned by up to `randomness`
    // (0..180) degrees; point k is that direction scaled per axis by `strength` (0 keeps an axis
    // still) and, with `fadeOut`, by 1 - k / n. The points are drawn when the shake starts from the
    // library's own generator (SetRandomSeed), never from the engine's.

    static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    /// Strength in degrees.
    static Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    /// Through the waypoints from where the transform stands when the tween starts, at constant speed
    /// along the path (see TweenPath); world positions.
    static Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);

    // Many tweens at once. A target matches a tween whose target is that object or, for a game
    // object, one of its components. Tweens nested in a sequence are reached through their sequence
    // only. Each returns the number of tweens it reached.

    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    /// Kills the tweens of `root` and of everything below it (inactive objects included).
    static int KillUnder(const GameObject* root, bool complete = false);
    /// Restarts every tween with this id on this target (its delay included unless told otherwise).
    static int Restart(const Object* target, std::string_view id, bool includeDelay = true);
    static int Restart(std::string_view id, bool includeDelay = true);
    static int Restart(const Object* target, bool includeDelay = true);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static int Complete(const Object* target);
    static int Rewind(const Object* target, bool includeDelay = true);
    /// Whether a live (or, when asked, playing) tween has this target.
    static bool IsTweening(const Object* target, bool playingOnly = false);
    static std::vector<Tween> TweensOf(const Object* target, bool playingOnly = false);
    static std::vector<Tween> TweensById(std::string_view id, bool playingOnly = false);
    /// Live top-level and nested tweeners plus sequences.
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Settings.

    static void SetCapacity(int tweeners, int sequences);
    static int TweenerCapacity();
    static int SequenceCapacity();
    static void SetDefaultEase(Ease ease);
    static void SetDefaultAutoPlay(bool autoPlay);
    static void SetDefaultAutoKill(bool autoKill);
    static void SetRandomSeed(std::uint32_t seed);

    // Clock.

    /// One update of every tween, as the frame does: scaled seconds for the default clock, unscaled for
    /// tweens with SetUpdate(true).
    static void Update(float scaledDelta, float unscaledDelta);
    /// Kills every tween without callbacks and restores the defaults.
    static void ResetForTests();
};

} // namespace Engine
