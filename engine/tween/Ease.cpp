#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Amplitude below 1 cannot reach the end value; it is raised to 1 as Penner does.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * Mathf::Asin(1.0f / amplitude);
}

float Elastic(Ease ease, float t, float amplitude, float period) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    if (ease == Ease::InElastic) {
        const float p = period > 0.0f ? period : 0.3f;
        const float s = ElasticShift(amplitude, p);
        const float u = t - 1.0f;
        return -(amplitude * Mathf::Pow(2.0f, 10.0f * u) * Mathf::Sin((u - s) * kTwoPi / p));
    }
    if (ease == Ease::OutElastic) {
        const float p = period > 0.0f ? period : 0.3f;
        const float s = ElasticShift(amplitude, p);
        return amplitude * Mathf::Pow(2.0f, -10.0f * t) * Mathf::Sin((t - s) * kTwoPi / p) + 1.0f;
    }
    const float p = period > 0.0f ? period : 0.45f;
    const float s = ElasticShift(amplitude, p);
    const float u = t * 2.0f - 1.0f;
    const float wave = Mathf::Sin((u - s) * kTwoPi / p);
    if (u < 0.0f) {
        return -0.5f * amplitude * Mathf::Pow(2.0f, 10.0f * u) * wave;
    }
    return amplitude * Mathf::Pow(2.0f, -10.0f * u) * wave * 0.5f + 1.0f;
}

float Power(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int power) {
    return Power(t, power);
}

float OutPower(float t, int power) {
    return 1.0f - Power(1.0f - t, power);
}

float InOutPower(float t, int power) {
    if (t < 0.5f) {
        return Power(2.0f * t, power) * 0.5f;
    }
    return 1.0f - Power(2.0f - 2.0f * t, power) * 0.5f;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
    case Ease::Custom:
        return t;
    case Ease::InSine:
        return 1.0f - Mathf::Cos(t * kHalfPi);
    case Ease::OutSine:
        return Mathf::Sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (Mathf::Cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return t <= 0.0f ? 0.0f : Mathf::Pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - Mathf::Pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return t < 0.5f ? 0.5f * Mathf::Pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * Mathf::Pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - t * t));
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (1.0f - Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - u * u)));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t, overshoot, period);
    case Ease::InBack:
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
        const float s = overshoot * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    return t;
}

} // namespace Engine
