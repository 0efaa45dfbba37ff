#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/tests/TweenFixture.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

class KindsTest : public TweenFixture {};

struct FloatCase {
    Ease ease;
    float at; // seconds into a 1 s tween from 0 to 10
    float expected;
};

TEST_F(KindsTest, FloatTweenFollowsItsEaseOverTime) {
    const FloatCase cases[] = {
        {Ease::Linear, 0.25f, 2.5f},
        {Ease::Linear, 1.0f, 10.0f},
        {Ease::OutQuad, 0.5f, 7.5f},
        {Ease::InQuad, 0.5f, 2.5f},
        {Ease::InOutSine, 0.25f, 1.4644661f},
        {Ease::OutCubic, 0.5f, 8.75f},
        {Ease::OutBack, 0.5f, 10.876975f},
        {Ease::InBack, 0.5f, -0.876975f},
        {Ease::OutBounce, 0.5f, 7.65625f},
        {Ease::InOutCirc, 0.75f, 9.330127f},
        {Ease::Unset, 0.5f, 7.5f}, // Unset keeps the default, OutQuad
    };
    for (const auto& c : cases) {
        Tweens::ResetForTests();
        Box box;
        Tweens::To(box.Getter(), box.Setter(), 10.0f, 1.0f).SetEase(c.ease);
        Frames(static_cast<int>(c.at / 0.25f));
        EXPECT_NEAR(box.value, c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " at " << c.at;
    }
}

TEST_F(KindsTest, CustomCurveEasesTheProgress) {
    Box box;
    Tweens::To(box.Getter(), box.Setter(), 4.0f, 1.0f).SetEase(EaseCurve([](float t) { return t * t * t; }));
    Frames(2);
    EXPECT_NEAR(box.value, 0.5f, 1e-6f);
}

TEST_F(KindsTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    Box box;
    box.value = 1.0f;
    Tweens::To(box.Getter(), box.Setter(), 3.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1);
    box.value = 2.0f; // changed during the delay
    Frames(1);        // the delay ends: start read, nothing played yet
    EXPECT_FLOAT_EQ(box.value, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
}

TEST_F(KindsTest, TransformTweensAtHalfway) {
    struct Case {
        const char* name;
        Tween (*make)(Transform*);
        Vector3 (*read)(const Transform*);
        Vector3 expected;
    };
    const Case cases[] = {
        {"LocalMove",
         [](Transform* t) {
             return Tweens::LocalMove(t, {4, 0, -2}, 1.0f);
         },
         [](const Transform* t) { return t->localPosition(); },
         {2, 0, -1}},
        {"Move",
         [](Transform* t) {
             return Tweens::Move(t, {0, 8, 0}, 1.0f);
         },
         [](const Transform* t) { return t->position(); },
         {0, 4, 0}},
        {"Scale",
         [](Transform* t) { return Tweens::Scale(t, 3.0f, 1.0f); },
         [](const Transform* t) { return t->localScale(); },
         {2, 2, 2}},
        {"ScaleBy",
         [](Transform* t) {
             return Tweens::Scale(t, {1, 0, 0}, 1.0f).SetRelative();
         },
         [](const Transform* t) { return t->localScale(); },
         {1.5f, 1, 1}},
        {"LocalRotate",
         [](Transform* t) {
             return Tweens::LocalRotate(t, {0, 90, 0}, 1.0f);
         },
         [](const Transform* t) { return t->localEulerAngles(); },
         {0, 45, 0}},
        {"LocalRotateAdd",
         [](Transform* t) {
             return Tweens::LocalRotate(t, {0, 0, -360}, 1.0f, RotateMode::LocalAxisAdd);
         },
         [](const Transform* t) { return t->localEulerAngles(); },
         {0, 0, 180}},
        {"LocalRotateBeyond360",
         [](Transform* t) {
             return Tweens::LocalRotate(t, {0, 540, 0}, 1.0f, RotateMode::FastBeyond360);
         },
         [](const Transform* t) { return t->localEulerAngles(); },
         {0, 270, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform(c.name);
        c.make(t).SetEase(Ease::Linear);
        Frames(2);
        ExpectNear(c.read(t), c.expected, 1e-3f);
    }
}

TEST_F(KindsTest, ShortestPathRotationTurnsTheShortWay) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f);
}

TEST_F(KindsTest, AdditiveTurnOfAFullCircleEndsWhereItBegan) {
    Transform* t = NewTransform();
    Tweens::LocalRotate(t, {-360, 0, 0}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::InOutSine);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity), 0.0f, 0.05f);
}

TEST_F(KindsTest, ColourAndAlphaThroughSetters) {
    Color color(1, 0, 0, 1);
    Color faded(0.2f, 0.4f, 0.6f, 1);
    Tweens::To(Func<Color>([&] { return color; }), Action<Color>([&](Color c) { color = c; }),
               Color(0, 0, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha(Func<Color>([&] { return faded; }), Action<Color>([&](Color c) { faded = c; }), 0.0f,
                    1.0f)
        .SetEase(Ease::Linear);
    Frames(1);
    EXPECT_EQ(color, Color(0.75f, 0, 0.25f, 0.75f));
    EXPECT_EQ(faded, Color(0.2f, 0.4f, 0.6f, 0.75f));
}

TEST_F(KindsTest, ValueTweensHandEveryStepToTheirCallback) {
    std::vector<float> seen;
    Tweens::Float(10.0f, 20.0f, 1.0f, Action<float>([&](float v) { seen.push_back(v); }))
        .SetEase(Ease::Linear);
    Vector3 v;
    Tweens::Vector({0, 0, 0}, {2, 4, 8}, 0.5f, Action<Vector3>([&](Vector3 x) { v = x; }))
        .SetEase(Ease::Linear);
    Frames(4);
    EXPECT_THAT(seen, ::testing::ElementsAre(10.0f, 12.5f, 15.0f, 17.5f, 20.0f));
    ExpectNear(v, {2, 4, 8});
}

TEST_F(KindsTest, PunchSwingsOutToItsStrengthAndReturns) {
    // vibrato 2: the first peak is at 1/8 of the duration, at the full strength.
    Transform* t = NewTransform();
    t->SetLocalScale({1, 1, 1});
    Tweens::PunchScale(t, {0.5f, 0.25f, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Application::Step(0.125f);
    ExpectNear(t->localScale(), {1.5f, 1.25f, 1});
    Application::Step(0.25f); // 3/8: the swing past the start, at 5/7 of the strength
    ExpectNear(t->localScale(), {1.0f - 0.5f * 5.0f / 7.0f, 1.0f - 0.25f * 5.0f / 7.0f, 1}, 1e-3f);
    Frames(3);
    ExpectNear(t->localScale(), {1, 1, 1});
}

TEST_F(KindsTest, PunchWithoutElasticityNeverPassesTheStart) {
    Transform* t = NewTransform();
    Tweens::PunchPosition(t, {0, 2, 0}, 1.0f, 5, 0.0f).SetEase(Ease::Linear);
    float lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Application::Step(0.01f);
        lowest = std::min(lowest, t->localPosition().y);
    }
    EXPECT_GE(lowest, 0.0f);
    ExpectNear(t->localPosition(), {0, 0, 0});
}

TEST_F(KindsTest, PunchRotationTurnsFromTheStartRotationAndBack) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0, 30, 0});
    Tweens::PunchRotation(t, {0, 0, 20}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    Application::Step(0.25f); // the peak of a single swing
    EXPECT_NEAR(
        Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 30, 0) * Quaternion::Euler(0, 0, 20)),
        0.0f, 0.05f);
    Frames(3);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
}

TEST_F(KindsTest, ShakeStaysWithinItsStrengthOnItsAxesAndReturns) {
    Transform* t = NewTransform();
    t->SetLocalPosition({5, 5, 5});
    Tweens::ShakePosition(t, 1.0f, Vector3(10, 4, 0), 15, 90.0f, true).SetEase(Ease::Linear);
    bool moved = false;
    for (int i = 0; i < 100; ++i) {
        Application::Step(0.01f);
        const Vector3 offset = t->localPosition() - Vector3(5, 5, 5);
        EXPECT_LE(std::abs(offset.x), 10.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 4.0f + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
        moved = moved || offset.SqrMagnitude() > 1.0f;
    }
    EXPECT_TRUE(moved);
    ExpectNear(t->localPosition(), {5, 5, 5});
}

TEST_F(KindsTest, ShakesReplayAlikeFromOneSeed) {
    auto shakeAt = [&](std::uint32_t seed) {
        Tweens::ResetForTests();
        Tweens::SetRandomSeed(seed);
        Transform* t = NewTransform();
        Tweens::ShakeRotation(t, 1.0f, Vector3(0, 0, 30), 10).SetEase(Ease::Linear);
        Application::Step(0.25f);
        return t->localRotation();
    };
    const Quaternion first = shakeAt(7);
    EXPECT_EQ(shakeAt(7), first);
    EXPECT_NE(shakeAt(8), first);
}

TEST_F(KindsTest, ShakeLeavesTheEngineGeneratorAlone) {
    Random::InitState(42);
    const auto before = Random::GetState();
    Tweens::ShakeScale(NewTransform(), 0.5f, Vector3(1, 1, 1));
    Frames(3);
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(KindsTest, LinearPathWalksItsSegmentsAtConstantSpeed) {
    Transform* t = NewTransform();
    Tweens::Path(t, {{10, 0, 0}, {10, 10, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(t->position(), {10, 0, 0});
    Frames(1);
    ExpectNear(t->position(), {10, 5, 0});
    Frames(1);
    ExpectNear(t->position(), {10, 10, 0});
}

TEST_F(KindsTest, CatmullRomPathPassesThroughItsWaypoints) {
    Transform* t = NewTransform();
    t->SetLocalPosition({-5, 0, 0});
    // Symmetric about x = 0, so the middle waypoint is reached at half the length.
    Tweens::LocalPath(t, {{0, 5, 0}, {5, 0, 0}}, 1.0f, PathType::CatmullRom, 20).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_GT(t->localPosition().y, 2.5f); // a curve bulges past the straight chord (y = 2.5 here)
    Frames(1);
    ExpectNear(t->localPosition(), {0, 5, 0}, 1e-3f);
    Frames(2);
    ExpectNear(t->localPosition(), {5, 0, 0});
}

TEST_F(KindsTest, PathResolutionEvensTheSpeed) {
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 3, 0}, {6, 3, 0}, {7, 0, 0}};
    const TweenPath coarse(PathType::CatmullRom, points, 1);
    const TweenPath fine(PathType::CatmullRom, points, 50);
    EXPECT_GT(fine.Length(), coarse.Length()); // the curve is longer than its chords
    // Equal fractions of the length give (nearly) equal distances along a finely measured curve.
    float shortest = 1e9f;
    float longest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        const float step = Vector3::Distance(fine.Evaluate(i / 20.0f), fine.Evaluate((i + 1) / 20.0f));
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_LT(longest / shortest, 1.05f);
}

} // namespace
} // namespace Engine::Testing
