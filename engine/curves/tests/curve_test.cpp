#include "engine/curves/AnimationCurve.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Engine {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

AnimationCurve WithWraps(AnimationCurve curve, WrapMode pre, WrapMode post) {
    curve.SetPreWrapMode(pre);
    curve.SetPostWrapMode(post);
    return curve;
}

// The walking acceleration factor: two keys whose weights must play no part.
AnimationCurve AccelerationFactor() {
    return AnimationCurve{Keyframe(-1.0020599f, 1.0f, -1.3180438f, -1.3180438f, 0.0f, 0.022312544f),
                          Keyframe(1.0047475f, -0.06084659f, -0.09137662f, -0.09137662f, 0.037184305f, 0.0f)};
}

TEST(AnimationCurveTest, EvaluatesHandComputedValues) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve downward = AnimationCurve::Linear(0, 1, 1, 0);
    const AnimationCurve wide = AnimationCurve::Linear(2, 10, 6, 30);
    const AnimationCurve steps{Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)};
    const std::vector<CurveCase> cases = {
        {"default line start", line, 0.0f, 0.0f},
        {"default line quarter", line, 0.25f, 0.25f},
        {"default line end", line, 1.0f, 1.0f},
        {"downward line", downward, 0.75f, 0.25f},
        {"line on a wider span", wide, 3.0f, 15.0f},
        {"ease quarter (3t^2 - 2t^3)", ease, 0.25f, 0.15625f},
        {"ease middle", ease, 0.5f, 0.5f},
        {"ease three quarters", ease, 0.75f, 0.84375f},
        {"clamped before", line, -3.0f, 0.0f},
        {"clamped after", line, 7.0f, 1.0f},
        {"weights ignored, before first key", AccelerationFactor(), -2.0f, 1.0f},
        {"weights ignored, at -0.5", AccelerationFactor(), -0.5f, 0.47058573f},
        {"weights ignored, at 0", AccelerationFactor(), 0.0f, 0.16245871f},
        {"weights ignored, at 0.5", AccelerationFactor(), 0.5f, 0.00732123f},
        {"weights ignored, at 1", AccelerationFactor(), 1.0f, -0.06041181f},
        {"weights ignored, after last key", AccelerationFactor(), 3.0f, -0.06084659f},
        {"infinite tangent holds the first key", steps, 0.9f, 1.0f},
        {"infinite tangent, at the second key", steps, 1.0f, 5.0f},
        {"loop after", WithWraps(line, WrapMode::Loop, WrapMode::Loop), 1.25f, 0.25f},
        {"loop before", WithWraps(line, WrapMode::Loop, WrapMode::Loop), -0.25f, 0.75f},
        {"loop on a shifted span", WithWraps(wide, WrapMode::Loop, WrapMode::Loop), 7.0f, 15.0f},
        {"ping-pong after", WithWraps(line, WrapMode::PingPong, WrapMode::PingPong), 1.25f, 0.75f},
        {"ping-pong before", WithWraps(line, WrapMode::PingPong, WrapMode::PingPong), -0.25f, 0.25f},
        {"ping-pong second lap", WithWraps(line, WrapMode::PingPong, WrapMode::PingPong), 2.25f, 0.25f},
        {"clamp-forever after", WithWraps(line, WrapMode::ClampForever, WrapMode::ClampForever), 9.0f, 1.0f},
        {"once after", WithWraps(line, WrapMode::Once, WrapMode::Once), 9.0f, 1.0f},
        {"pre loop, post clamp: after", WithWraps(line, WrapMode::Loop, WrapMode::Clamp), 1.5f, 1.0f},
        {"pre loop, post clamp: before", WithWraps(line, WrapMode::Loop, WrapMode::Clamp), -0.5f, 0.5f},
        {"no keys", AnimationCurve(), 0.3f, 0.0f},
        {"one key", AnimationCurve{Keyframe(4, 2.5f)}, -100.0f, 2.5f},
        {"constant", AnimationCurve::Constant(0, 1, 1), 0.6f, 1.0f},
        {"equal times give one key", AnimationCurve::Linear(1, 3, 1, 9), 5.0f, 3.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 2e-6f) << c.name;
    }
}

TEST(AnimationCurveTest, KeysStaySortedWithUniqueTimes) {
    AnimationCurve curve{Keyframe(1, 10), Keyframe(0, 0), Keyframe(1, 99)};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[1].value, 10.0f) << "the first key given at a time wins";

    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);
    EXPECT_EQ(curve.AddKey(2, 20), 3);
    EXPECT_EQ(curve.AddKey(Keyframe(std::numeric_limits<float>::quiet_NaN(), 1)), -1);

    EXPECT_EQ(curve.MoveKey(0, Keyframe(1.5f, 15)), 2);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1) << "time taken by another key";
    EXPECT_EQ(curve.MoveKey(9, Keyframe(3, 0)), -1);
    std::vector<float> times;
    for (const auto& key : curve.keys()) {
        times.push_back(key.time);
    }
    EXPECT_EQ(times, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f}));

    curve.RemoveKey(1);
    curve.RemoveKey(-1);
    curve.RemoveKey(10);
    EXPECT_EQ(curve.length(), 3);
}

TEST(AnimationCurveTest, DefaultWrapModesHoldTheEnds) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(curve.preWrapMode(), WrapMode::ClampForever);
    EXPECT_EQ(curve.postWrapMode(), WrapMode::ClampForever);
    EXPECT_EQ(static_cast<int>(WrapMode::Clamp), static_cast<int>(WrapMode::Once));
}

} // namespace
} // namespace Engine
