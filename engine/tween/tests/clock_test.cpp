#include "engine/core/Behaviour.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/tests/TweenFixture.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class ClockTest : public TweenFixture {};

TEST_F(ClockTest, TimeScaleZeroStopsTheScaledClockWhileTheUnscaledOneRuns) {
    Box scaled;
    Box unscaled;
    Tweens::To(scaled.Getter(), scaled.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To(unscaled.Getter(), unscaled.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Frames(1);
    Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.75f);
    Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(scaled.value, 0.375f);
    EXPECT_FLOAT_EQ(unscaled.value, 1.0f);
}

TEST_F(ClockTest, DelaysFollowTheTweensOwnClock) {
    Box box;
    Tweens::To(box.Getter(), box.Setter(), 1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST_F(ClockTest, ManualUpdateDrivesBothClocks) {
    Box scaled;
    Box unscaled;
    Tweens::To(scaled.Getter(), scaled.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To(unscaled.Getter(), unscaled.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::Update(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST_F(ClockTest, PerTweenTimeScale) {
    Box box;
    Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

// Notes the value its tween reached when each frame hook runs.
class Watcher : public Behaviour {
    ENGINE_TYPE("Tests.TweenWatcher")
public:
    Box* box = nullptr;
    std::vector<std::string>* journal = nullptr;

protected:
    void Update() override { journal->push_back("Update " + std::to_string(box->value)); }
    void LateUpdate() override { journal->push_back("LateUpdate " + std::to_string(box->value)); }
};

TEST_F(ClockTest, TweensUpdateAfterUpdateAndBeforeLateUpdate) {
    Box box;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    watcher->box = &box;
    watcher->journal = &journal;
    Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Update 0.000000", "LateUpdate 0.250000"));
}

TEST_F(ClockTest, ATweenMadeDuringAnUpdateStartsInTheNext) {
    Box inner;
    Box outer;
    Tweens::To(outer.Getter(), outer.Setter(), 1.0f, 0.25f).OnComplete(Action<>([&] {
        Tweens::To(inner.Getter(), inner.Setter(), 1.0f, 0.5f).SetEase(Ease::Linear);
    }));
    Frames(1);
    EXPECT_FLOAT_EQ(inner.value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(inner.value, 0.5f);
}

TEST_F(ClockTest, ShutdownLeavesNoLiveTweensAndTheLibraryWorksAfterwards) {
    Box box;
    Tween tween = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f).SetAutoKill(false).OnKill(Note("kill"));
    Tweens::Sequence().Append(Tweens::Scale(NewTransform(), 2.0f, 1.0f));
    Frames(1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 3);
    Application::Shutdown();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(journal.empty()); // a reset raises nothing

    Box after;
    Tweens::To(after.Getter(), after.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(after.value, 0.5f);
}

TEST_F(ClockTest, AResetFromInsideASetterIsSafe) {
    Box other;
    Tweens::To(other.Getter(), other.Setter(), 1.0f, 1.0f);
    Tweens::Float(0.0f, 1.0f, 1.0f, Action<float>([](float v) {
                      if (v > 0.0f) {
                          Tweens::ResetForTests();
                      }
                  }));
    Tweens::To(other.Getter(), other.Setter(), 1.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(ClockTest, NestedUpdatesAreRefused) {
    LogCapture log;
    Box box;
    Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f).OnUpdate(Action<>([] { Tweens::Update(1.0f, 1.0f); }));
    Frames(1);
    EXPECT_THAT(log.Lines(), ElementsAre("Error: Tweens cannot be updated from inside a tween update"));
}

} // namespace
} // namespace Engine::Testing
