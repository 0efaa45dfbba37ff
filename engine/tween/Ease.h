#pragma once
// Easing curves and the small enumerations of the tweening library.
//
// The numeric values of Ease, LoopType, RotateMode and PathType are stored in designer data: append new
// members at the end, never renumber.

#include "engine/core/Delegate.h"

#include <cstdint>

namespace Engine {

enum class Ease : std::int32_t {
    Unset = 0, ///< "none chosen": a tween created with it takes the library's default ease
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Custom = 32, ///< a curve given as a delegate (SetEase(curve)); evaluates as Linear without one
};

/// How a tween with several loops repeats: from the start, back and forth, or (tweeners) adding its
/// change once more each loop; a sequence treats Incremental as Restart.
enum class LoopType : std::int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

/// How a rotation tween reaches its end angles.
enum class RotateMode : std::int32_t {
    Fast = 0,          ///< the shortest way to the end rotation
    FastBeyond360 = 1, ///< the Euler angles interpolated as numbers, so 720 turns twice
    WorldAxisAdd = 2,  ///< the angles added about the parent's axes
    LocalAxisAdd = 3,  ///< the angles added about the object's own axes
};

enum class PathType : std::int32_t { Linear = 0, CatmullRom = 1 };

/// A custom easing curve: progress 0..1 in, eased progress out.
using EaseCurve = Func<float, float>;

/// Penner back overshoot used when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress of `t` (0..1). `overshoot` is the back curves' s and the elastic curves' amplitude;
/// `period` is the elastic period (0: 0.3, or 0.45 for InOutElastic).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

} // namespace Engine
