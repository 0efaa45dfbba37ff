#include "foundation/tools/Easing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace SharedUtility {
namespace {

using E = EasingFunctions;

struct Curve {
    Easing easing;
    float (*function)(float);
    float atHalf; // worked by hand from the formulas
};

const std::vector<Curve>& Curves() {
    static const std::vector<Curve> curves{
        {Easing::Linear, &E::Linear, 0.5f},
        {Easing::InQuad, &E::Quadratic::In, 0.25f},
        {Easing::OutQuad, &E::Quadratic::Out, 0.75f},
        {Easing::InOutQuad, &E::Quadratic::InOut, 0.5f},
        {Easing::InCubic, &E::Cubic::In, 0.125f},
        {Easing::OutCubic, &E::Cubic::Out, 0.875f},
        {Easing::InOutCubic, &E::Cubic::InOut, 0.5f},
        {Easing::InQuart, &E::Quartic::In, 0.0625f},
        {Easing::OutQuart, &E::Quartic::Out, 0.9375f},
        {Easing::InOutQuart, &E::Quartic::InOut, 0.5f},
        {Easing::InQuint, &E::Quintic::In, 0.03125f},
        {Easing::OutQuint, &E::Quintic::Out, 0.96875f},
        {Easing::InOutQuint, &E::Quintic::InOut, 0.5f},
        {Easing::InSine, &E::Sinusoidal::In, 0.29289323f},
        {Easing::OutSine, &E::Sinusoidal::Out, 0.70710677f},
        {Easing::InOutSine, &E::Sinusoidal::InOut, 0.5f},
        {Easing::InExpo, &E::Exponential::In, 0.03125f},
        {Easing::OutExpo, &E::Exponential::Out, 0.96875f},
        {Easing::InOutExpo, &E::Exponential::InOut, 0.5f},
        {Easing::InCirc, &E::Circular::In, 0.13397461f},
        {Easing::OutCirc, &E::Circular::Out, 0.8660254f},
        {Easing::InOutCirc, &E::Circular::InOut, 0.5f},
        {Easing::InBounce, &E::Bounce::In, 0.234375f},
        {Easing::OutBounce, &E::Bounce::Out, 0.765625f},
        {Easing::InOutBounce, &E::Bounce::InOut, 0.5f},
        {Easing::InBack, &E::Back::In, -0.0876975f},
        {Easing::OutBack, &E::Back::Out, 1.0876975f},
        {Easing::InOutBack, &E::Back::InOut, 0.5f},
        {Easing::InElastic, &E::Elastic::In, 0.0f},
        {Easing::OutElastic, &E::Elastic::Out, 1.0f},
        {Easing::InOutElastic, &E::Elastic::InOut, 0.5f},
    };
    return curves;
}

bool IsInOut(Easing easing) {
    const auto value = static_cast<int>(easing);
    return value >= 0 && value % 3 == 2;
}

TEST(EasingTest, EachValueSelectsItsCurveAndMatchesTheWorkedMidpoint) {
    ASSERT_EQ(Curves().size(), 31u);
    for (const Curve& c : Curves()) {
        for (float k : {-0.25f, 0.0f, 0.1f, 0.3f, 0.5f, 0.77f, 1.0f, 1.5f}) {
            const float evaluated = E::Evaluate(c.easing, k);
            const float direct = c.function(k);
            // Circular curves leave the reals outside [0, 1]: NaN on both sides counts as the same.
            EXPECT_TRUE(evaluated == direct || (std::isnan(evaluated) && std::isnan(direct)))
                << static_cast<int>(c.easing) << " at " << k;
        }
        EXPECT_NEAR(c.function(0.5f), c.atHalf, 2e-6f) << static_cast<int>(c.easing);
        const EasingDelegate curve = E::Get(c.easing);
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve(0.3f), c.function(0.3f));
        EXPECT_TRUE(curve == E::Get(c.easing)) << "delegates of one curve compare equal";
    }
}

TEST(EasingTest, EndsAreZeroAndOneAndEveryInOutPassesThroughTheMiddle) {
    for (const Curve& c : Curves()) {
        if (c.easing == Easing::InOutElastic) {
            continue;
        }
        EXPECT_NEAR(c.function(0.0f), 0.0f, 1e-6f) << static_cast<int>(c.easing);
        EXPECT_NEAR(c.function(1.0f), 1.0f, 1e-6f) << static_cast<int>(c.easing);
        if (IsInOut(c.easing)) {
            EXPECT_NEAR(c.function(0.5f), 0.5f, 1e-6f) << static_cast<int>(c.easing);
        }
    }
    // The special cases make these exact.
    EXPECT_EQ(E::Exponential::In(0.0f), 0.0f);
    EXPECT_EQ(E::Exponential::Out(1.0f), 1.0f);
    EXPECT_EQ(E::Elastic::In(1.0f), 1.0f);
    EXPECT_EQ(E::Elastic::Out(0.0f), 0.0f);
    EXPECT_EQ(E::Bounce::Out(1.0f), 1.0f);
}

TEST(EasingTest, ElasticInOutHasNoSpecialCases) {
    EXPECT_NEAR(E::Elastic::InOut(0.0f), -0.00048828125f, 1e-9f);
    EXPECT_NEAR(E::Elastic::InOut(1.0f), 1.00048828125f, 1e-7f);
}

TEST(EasingTest, BackOvershootsAndCurvesAreNotClamped) {
    EXPECT_LT(E::Back::In(0.2f), 0.0f);
    EXPECT_GT(E::Back::Out(0.8f), 1.0f);
    EXPECT_EQ(E::Back::s2, 1.70158f * 1.525f);
    EXPECT_NEAR(E::Back::s2, 2.5949095f, 1e-7f);
    EXPECT_EQ(E::Quadratic::In(2.0f), 4.0f);
    EXPECT_EQ(E::Linear(-3.0f), -3.0f);
}

TEST(EasingTest, WorkedValuesAndValuesOutsideTheTable) {
    EXPECT_EQ(E::Evaluate(Easing::InQuart, 0.5f), 0.0625f);
    EXPECT_EQ(E::Evaluate(Easing::InQuad, 0.5f), 0.25f);
    EXPECT_EQ(E::Evaluate(Easing::Linear, 0.3f), 0.3f);
    EXPECT_EQ(E::Quadratic::Bezier(0.5f, 1.0f), 0.75f);
    EXPECT_EQ(E::Quadratic::Bezier(0.5f, 0.5f), 0.5f);
    for (int value : {30, -2, 1000}) {
        EXPECT_EQ(E::Evaluate(static_cast<Easing>(value), 0.5f), 0.0f);
        EXPECT_FALSE(E::Get(static_cast<Easing>(value)));
    }
}

} // namespace
} // namespace SharedUtility
