#include "foundation/tools/Easing.h"

#include "engine/core/FieldTable.h"
#include "engine/math/Mathf.h"

namespace SharedUtility {

const Engine::EnumTable& DescribeEnum(Easing) {
    static const Engine::EnumTable table{{
        {"Linear", -1},
        {"InQuad", 0},
        {"OutQuad", 1},
        {"InOutQuad", 2},
        {"InCubic", 3},
        {"OutCubic", 4},
        {"InOutCubic", 5},
        {"InQuart", 6},
        {"OutQuart", 7},
        {"InOutQuart", 8},
        {"InQuint", 9},
        {"OutQuint", 10},
        {"InOutQuint", 11},
        {"InSine", 12},
        {"OutSine", 13},
        {"InOutSine", 14},
        {"InExpo", 15},
        {"OutExpo", 16},
        {"InOutExpo", 17},
        {"InCirc", 18},
        {"OutCirc", 19},
        {"InOutCirc", 20},
        {"InBounce", 21},
        {"OutBounce", 22},
        {"InOutBounce", 23},
        {"InBack", 24},
        {"OutBack", 25},
        {"InOutBack", 26},
        {"InElastic", 27},
        {"OutElastic", 28},
        {"InOutElastic", 29},
    }};
    return table;
}


namespace {

using Engine::Mathf;

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

float Pow2(float exponent) {
    return Mathf::Pow(2.0f, exponent);
}

using Curve = float (*)(float);

Curve CurveOf(Easing easing) {
    switch (easing) {
    case Easing::Linear:
        return &EasingFunctions::Linear;
    case Easing::InQuad:
        return &EasingFunctions::Quadratic::In;
    case Easing::OutQuad:
        return &EasingFunctions::Quadratic::Out;
    case Easing::InOutQuad:
        return &EasingFunctions::Quadratic::InOut;
    case Easing::InCubic:
        return &EasingFunctions::Cubic::In;
    case Easing::OutCubic:
        return &EasingFunctions::Cubic::Out;
    case Easing::InOutCubic:
        return &EasingFunctions::Cubic::InOut;
    case Easing::InQuart:
        return &EasingFunctions::Quartic::In;
    case Easing::OutQuart:
        return &EasingFunctions::Quartic::Out;
    case Easing::InOutQuart:
        return &EasingFunctions::Quartic::InOut;
    case Easing::InQuint:
        return &EasingFunctions::Quintic::In;
    case Easing::OutQuint:
        return &EasingFunctions::Quintic::Out;
    case Easing::InOutQuint:
        return &EasingFunctions::Quintic::InOut;
    case Easing::InSine:
        return &EasingFunctions::Sinusoidal::In;
    case Easing::OutSine:
        return &EasingFunctions::Sinusoidal::Out;
    case Easing::InOutSine:
        return &EasingFunctions::Sinusoidal::InOut;
    case Easing::InExpo:
        return &EasingFunctions::Exponential::In;
    case Easing::OutExpo:
        return &EasingFunctions::Exponential::Out;
    case Easing::InOutExpo:
        return &EasingFunctions::Exponential::InOut;
    case Easing::InCirc:
        return &EasingFunctions::Circular::In;
    case Easing::OutCirc:
        return &EasingFunctions::Circular::Out;
    case Easing::InOutCirc:
        return &EasingFunctions::Circular::InOut;
    case Easing::InBounce:
        return &EasingFunctions::Bounce::In;
    case Easing::OutBounce:
        return &EasingFunctions::Bounce::Out;
    case Easing::InOutBounce:
        return &EasingFunctions::Bounce::InOut;
    case Easing::InBack:
        return &EasingFunctions::Back::In;
    case Easing::OutBack:
        return &EasingFunctions::Back::Out;
    case Easing::InOutBack:
        return &EasingFunctions::Back::InOut;
    case Easing::InElastic:
        return &EasingFunctions::Elastic::In;
    case Easing::OutElastic:
        return &EasingFunctions::Elastic::Out;
    case Easing::InOutElastic:
        return &EasingFunctions::Elastic::InOut;
    }
    return nullptr;
}

} // namespace

float EasingFunctions::Evaluate(Easing easing, float k) {
    const Curve curve = CurveOf(easing);
    return curve != nullptr ? curve(k) : 0.0f;
}

EasingDelegate EasingFunctions::Get(Easing easing) {
    const Curve curve = CurveOf(easing);
    return curve != nullptr ? EasingDelegate(curve) : EasingDelegate();
}

float EasingFunctions::Quadratic::In(float k) {
    return k * k;
}
float EasingFunctions::Quadratic::Out(float k) {
    return k * (2.0f - k);
}
float EasingFunctions::Quadratic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j;
    }
    return -0.5f * ((j - 1.0f) * (j - 3.0f) - 1.0f);
}
float EasingFunctions::Quadratic::Bezier(float k, float c) {
    return k * k + (1.0f - k) * 2.0f * c * k;
}

float EasingFunctions::Cubic::In(float k) {
    return k * k * k;
}
float EasingFunctions::Cubic::Out(float k) {
    const float m = k - 1.0f;
    return m * m * m + 1.0f;
}
float EasingFunctions::Cubic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j * j;
    }
    const float m = j - 2.0f;
    return 0.5f * (m * m * m + 2.0f);
}

float EasingFunctions::Quartic::In(float k) {
    return k * k * k * k;
}
float EasingFunctions::Quartic::Out(float k) {
    const float m = k - 1.0f;
    return 1.0f - m * m * m * m;
}
float EasingFunctions::Quartic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j * j * j;
    }
    const float m = j - 2.0f;
    return -0.5f * (m * m * m * m - 2.0f);
}

float EasingFunctions::Quintic::In(float k) {
    return k * k * k * k * k;
}
float EasingFunctions::Quintic::Out(float k) {
    const float m = k - 1.0f;
    return m * m * m * m * m + 1.0f;
}
float EasingFunctions::Quintic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j * j * j * j;
    }
    const float m = j - 2.0f;
    return 0.5f * (m * m * m * m * m + 2.0f);
}

float EasingFunctions::Sinusoidal::In(float k) {
    return 1.0f - Mathf::Cos(k * kPi / 2.0f);
}
float EasingFunctions::Sinusoidal::Out(float k) {
    return Mathf::Sin(k * kPi / 2.0f);
}
float EasingFunctions::Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - Mathf::Cos(kPi * k));
}

float EasingFunctions::Exponential::In(float k) {
    return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f));
}
float EasingFunctions::Exponential::Out(float k) {
    return k == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * k);
}
float EasingFunctions::Exponential::InOut(float k) {
    if (k == 0.0f) {
        return 0.0f;
    }
    if (k == 1.0f) {
        return 1.0f;
    }
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * Pow2(10.0f * (j - 1.0f));
    }
    return 0.5f * (2.0f - Pow2(-10.0f * (j - 1.0f)));
}

float EasingFunctions::Circular::In(float k) {
    return 1.0f - Mathf::Sqrt(1.0f - k * k);
}
float EasingFunctions::Circular::Out(float k) {
    const float m = k - 1.0f;
    return Mathf::Sqrt(1.0f - m * m);
}
float EasingFunctions::Circular::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return -0.5f * (Mathf::Sqrt(1.0f - j * j) - 1.0f);
    }
    const float m = j - 2.0f;
    return 0.5f * (Mathf::Sqrt(1.0f - m * m) + 1.0f);
}

float EasingFunctions::Elastic::In(float k) {
    if (k == 0.0f) {
        return 0.0f;
    }
    if (k == 1.0f) {
        return 1.0f;
    }
    return -Pow2(10.0f * (k - 1.0f)) * Mathf::Sin((k - 1.1f) * kTwoPi / 0.4f);
}
float EasingFunctions::Elastic::Out(float k) {
    if (k == 0.0f) {
        return 0.0f;
    }
    if (k == 1.0f) {
        return 1.0f;
    }
    return Pow2(-10.0f * k) * Mathf::Sin((k - 0.1f) * kTwoPi / 0.4f) + 1.0f;
}
float EasingFunctions::Elastic::InOut(float k) {
    const float j = k * 2.0f;
    const float a = j - 1.0f;
    const float phase = (a - 0.1f) * kTwoPi / 0.4f;
    if (j < 1.0f) {
        return -0.5f * Pow2(10.0f * a) * Mathf::Sin(phase);
    }
    return 0.5f * Pow2(-10.0f * a) * Mathf::Sin(phase) + 1.0f;
}

float EasingFunctions::Back::In(float k) {
    return k * k * ((s + 1.0f) * k - s);
}
float EasingFunctions::Back::Out(float k) {
    const float m = k - 1.0f;
    return m * m * ((s + 1.0f) * m + s) + 1.0f;
}
float EasingFunctions::Back::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * (j * j * ((s2 + 1.0f) * j - s2));
    }
    const float m = j - 2.0f;
    return 0.5f * (m * m * ((s2 + 1.0f) * m + s2) + 2.0f);
}

float EasingFunctions::Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}
float EasingFunctions::Bounce::Out(float k) {
    if (k < 0.36363637f) {
        return 7.5625f * k * k;
    }
    if (k < 0.72727275f) {
        const float m = k - 0.54545456f;
        return 7.5625f * m * m + 0.75f;
    }
    if (k < 0.90909094f) {
        const float m = k - 0.8181818f;
        return 7.5625f * m * m + 0.9375f;
    }
    const float m = k - 0.95454544f;
    return 7.5625f * m * m + 0.984375f;
}
float EasingFunctions::Bounce::InOut(float k) {
    if (k < 0.5f) {
        return 0.5f * In(k * 2.0f);
    }
    return 0.5f * Out(k * 2.0f - 1.0f) + 0.5f;
}

} // namespace SharedUtility
