#pragma once
// Internal: the kinds of value a tweener animates. Getters and setters are the target's; a transform
// tween passes lambdas that hold the transform through a Ref and do nothing once it is gone.

#include "engine/core/Delegate.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Detail {

/// From a start value (read from the getter at start-up unless given) to an end value.
template <class T>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(Func<T> getter, Action<T> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    /// A value tween with a fixed start (no getter).
    ValuePlugin(T start, T end, Action<T> setter)
        : setter_(std::move(setter)), start_(start), end_(end), hasStart_(true) {}

    void Startup(bool relative) override {
        if (!hasStart_) {
            start_ = getter_ ? getter_() : T{};
            hasStart_ = true;
        }
        if (relative) {
            end_ = start_ + end_;
        }
    }
    void Apply(float eased, int loopIndex, bool incremental) override {
        const T change = end_ - start_;
        T value = start_ + change * eased;
        if (incremental) {
            value = value + change * static_cast<float>(loopIndex);
        }
        if (setter_) {
            setter_(value);
        }
    }
    bool ChangeStart(const TweenValue& value) override {
        if (const T* v = std::get_if<T>(&value)) {
            start_ = *v;
            hasStart_ = true;
            return true;
        }
        return false;
    }
    bool ChangeEnd(const TweenValue& value) override {
        if (const T* v = std::get_if<T>(&value)) {
            end_ = *v;
            return true;
        }
        return false;
    }

private:
    Func<T> getter_;
    Action<T> setter_;
    T start_{};
    T end_{};
    bool hasStart_ = false;
};

/// The alpha of a colour; the other channels are read again at every step, so others may change them.
class AlphaPlugin final : public TweenPlugin {
public:
    AlphaPlugin(Func<Color> getter, Action<Color> setter, float end);
    void Startup(bool relative) override;
    void Apply(float eased, int loopIndex, bool incremental) override;
    bool ChangeStart(const TweenValue& value) override;
    bool ChangeEnd(const TweenValue& value) override;

private:
    Func<Color> getter_;
    Action<Color> setter_;
    float start_ = 0.0f;
    float end_ = 0.0f;
    bool hasStart_ = false;
};

/// A rotation to (or by) Euler angles.
class RotationPlugin final : public TweenPlugin {
public:
    RotationPlugin(Func<Quaternion> getter, Action<Quaternion> setter, Vector3 endAngles, RotateMode mode);
    void Startup(bool relative) override;
    void Apply(float eased, int loopIndex, bool incremental) override;
    bool ChangeStart(const TweenValue& value) override;
    bool ChangeEnd(const TweenValue& value) override;

private:
    Func<Quaternion> getter_;
    Action<Quaternion> setter_;
    Vector3 endAngles_;
    RotateMode mode_;
    Quaternion start_;
    Quaternion end_;
    Vector3 startAngles_;
    bool hasStart_ = false;
};

/// Offsets from the start value written through `setter(start, offset)`: punches and shakes.
class OffsetPlugin : public TweenPlugin {
public:
    using Setter = Action<const Vector3&, const Vector3&>;
    OffsetPlugin(Func<Vector3> getter, Setter setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}
    void Startup(bool relative) override;
    void Apply(float eased, int loopIndex, bool incremental) override;

protected:
    /// The offset at eased progress 0..1.
    virtual Vector3 OffsetAt(float eased) const = 0;

private:
    Func<Vector3> getter_;
    Setter setter_;
    Vector3 start_;
};

/// Punch: out towards `punch`, then swinging back through the start `vibrato` times, the swings past
/// the start scaled by `elasticity` (0: never past the start), the amplitude full at the first peak and
/// falling linearly to 0 at the end.
class PunchPlugin final : public OffsetPlugin {
public:
    PunchPlugin(Func<Vector3> getter, Setter setter, Vector3 punch, int vibrato, float elasticity);

protected:
    Vector3 OffsetAt(float eased) const override;

private:
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

/// Shake: `vibrato` straight moves between random points and back to the start. The first point lies
/// in a random direction; each next one roughly opposite the last, turned by up to `randomness` degrees
/// about a random axis; every point is scaled per axis by `strength`, and by (1 - k / vibrato) at point
/// k when fading out. The points come from the library's own generator, never the engine's.
class ShakePlugin final : public OffsetPlugin {
public:
    ShakePlugin(Func<Vector3> getter, Setter setter, Vector3 strength, int vibrato, float randomness,
                bool fadeOut, std::uint32_t seed);
    void Startup(bool relative) override;

protected:
    Vector3 OffsetAt(float eased) const override;

private:
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::uint32_t seed_;
    std::vector<Vector3> points_;
};

/// Along a path that starts at the target's position at start-up.
class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(Func<Vector3> getter, Action<Vector3> setter, std::vector<Vector3> waypoints, PathType type,
               int resolution);
    void Startup(bool relative) override;
    void Apply(float eased, int loopIndex, bool incremental) override;

private:
    Func<Vector3> getter_;
    Action<Vector3> setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

} // namespace Engine::Detail
