#pragma once
// Easing curves: progress k from 0 to 1 mapped onto eased progress (Penner's equations, In, Out and
// InOut). Single-precision arithmetic throughout; no curve clamps k, outside [0, 1] each continues its
// formula. Chosen directly (EasingFunctions::Back::Out(k)) or by an authored Easing value.

#include "engine/core/Delegate.h"

#include <cstdint>

namespace Engine {
struct EnumTable;
}

namespace SharedUtility {

/// Stored in authored scene data: the values are fixed.
enum class Easing : std::int32_t {
    Linear = -1,
    InQuad = 0,
    OutQuad = 1,
    InOutQuad = 2,
    InCubic = 3,
    OutCubic = 4,
    InOutCubic = 5,
    InQuart = 6,
    OutQuart = 7,
    InOutQuart = 8,
    InQuint = 9,
    OutQuint = 10,
    InOutQuint = 11,
    InSine = 12,
    OutSine = 13,
    InOutSine = 14,
    InExpo = 15,
    OutExpo = 16,
    InOutExpo = 17,
    InCirc = 18,
    OutCirc = 19,
    InOutCirc = 20,
    InBounce = 21,
    OutBounce = 22,
    InOutBounce = 23,
    InBack = 24,
    OutBack = 25,
    InOutBack = 26,
    InElastic = 27,
    OutElastic = 28,
    InOutElastic = 29,
};

/// Lets designer files name an easing ("Linear", "OutBack"...).
const Engine::EnumTable& DescribeEnum(Easing);

using EasingDelegate = Engine::Func<float, float>;

class EasingFunctions {
public:
    static float Linear(float k) { return k; }

    /// The named curve at k; 0 for a value outside the table.
    static float Evaluate(Easing easing, float k);
    /// A delegate bound to the named curve (equal to any other for the same curve); empty for a value
    /// outside the table.
    static EasingDelegate Get(Easing easing);

    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
        /// A quadratic Bezier from 0 to 1 with middle control value c.
        static float Bezier(float k, float c);
    };
    struct Cubic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quartic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quintic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Sinusoidal {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Exponential {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Circular {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Elastic {
        static float In(float k);
        static float Out(float k);
        /// No special cases at 0 and 1: -0.00048828125 and 1.00048828125 there.
        static float InOut(float k);
    };
    struct Back {
        /// Overshoot of In and Out.
        static constexpr float s = 1.70158f;
        /// Overshoot of InOut.
        static constexpr float s2 = 1.70158f * 1.525f;
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Bounce {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
};

} // namespace SharedUtility
