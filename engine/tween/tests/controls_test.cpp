#include "engine/core/Log.h"
#include "engine/tween/tests/TweenFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class ControlsTest : public TweenFixture {
protected:
    /// A linear 0 -> 10 float tween over 1 s on `box`, with every callback noted.
    Tween Watched(Box& box) {
        return Tweens::To(box.Getter(), box.Setter(), 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnStart(Note("start"))
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"))
            .OnRewind(Note("rewind"));
    }
};

TEST_F(ControlsTest, LoopsTable) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> values; // after each 0.25 s frame of a 0 -> 10 tween over 0.5 s
    };
    const Case cases[] = {
        {2, LoopType::Restart, {5, 0, 5, 10}},
        {2, LoopType::Yoyo, {5, 10, 5, 0}},
        {3, LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
        {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}},
    };
    for (const auto& c : cases) {
        Tweens::ResetForTests();
        Box box;
        int steps = 0;
        Tween tween = Tweens::To(box.Getter(), box.Setter(), 10.0f, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete(Action<>([&] { ++steps; }));
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frames(1);
            seen.push_back(box.value);
        }
        EXPECT_EQ(seen, c.values) << "loops " << c.loops << " type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, static_cast<int>(c.values.size()) / 2);
        EXPECT_EQ(tween.IsActive(), c.loops < 0); // finite ones completed and were auto-killed
    }
}

TEST_F(ControlsTest, YoyoEasesBackAlongTheSameCurve) {
    Box box;
    Tweens::To(box.Getter(), box.Setter(), 10.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(2);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    Frames(4); // 1.5 s: half way back
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    Frames(1);
    EXPECT_NEAR(box.value, 0.625f, 1e-5f);
}

TEST_F(ControlsTest, KillWithoutCompletingLeavesTheValueWhereItIs) {
    Box box;
    Tween tween = Watched(box);
    Frames(1);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_THAT(journal, ElementsAre("start", "kill"));
}

TEST_F(ControlsTest, KillWithCompletingJumpsToTheEnd) {
    Box box;
    Tween tween = Watched(box).SetLoops(2);
    Frames(1);
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    EXPECT_THAT(journal, ElementsAre("start", "step", "step", "complete", "kill"));
}

TEST_F(ControlsTest, AKeptTweenStaysAfterCompletingAndReplaysWithItsDelay) {
    Box box;
    Tween tween = Watched(box).SetAutoKill(false).SetDelay(0.5f);
    Frames(6);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(box.value, 10.0f);

    tween.Restart();
    EXPECT_FLOAT_EQ(box.value, 0.0f); // start values written at once
    EXPECT_TRUE(tween.IsPlaying());
    Frames(2); // the delay again
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    tween.Restart(false);
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_THAT(journal, ElementsAre("start", "step", "complete")); // OnStart only the first time
}

TEST_F(ControlsTest, PauseTogglePlayAndRewind) {
    Box box;
    Tween tween = Watched(box).SetAutoKill(false);
    Frames(1);
    tween.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.TogglePause();
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    tween.Rewind();
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_THAT(journal, ElementsAre("start", "rewind"));
}

TEST_F(ControlsTest, BackwardsAndForwards) {
    Box box;
    Tween tween = Watched(box).SetAutoKill(false);
    Frames(3);
    tween.PlayBackwards();
    EXPECT_TRUE(tween.IsBackwards());
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    tween.PlayForward();
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 7.5f);
    tween.PlayBackwards();
    Frames(4); // reaches the start, pauses there
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_THAT(journal, ElementsAre("start", "rewind"));
}

TEST_F(ControlsTest, CompleteRaisesTheCallbacksAndAutoKills) {
    Box box;
    Tween tween = Watched(box);
    tween.Complete(); // before the first update: started on the spot
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(journal, ElementsAre("start", "step", "complete", "kill"));
}

TEST_F(ControlsTest, EndlessLoopsIgnoreComplete) {
    Box box;
    Tween tween = Watched(box).SetLoops(-1);
    Frames(1);
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_EQ(tween.Duration(), Mathf::Infinity);
}

TEST_F(ControlsTest, GotoSetsTheFullPositionWithoutCallbacks) {
    Box box;
    Tween tween = Watched(box).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    tween.Goto(1.25f);
    EXPECT_FLOAT_EQ(box.value, 7.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.25f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.25f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(0.5f, true);
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 7.5f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.375f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ControlsTest, ChangingValuesKeepsTheDuration) {
    Box box;
    Tween count = Tweens::To(box.Getter(), box.Setter(), 5.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(4);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    EXPECT_TRUE(count.ChangeEndValue(9.0f));
    count.Restart();
    Frames(2);
    EXPECT_FLOAT_EQ(box.value, 4.5f);
    EXPECT_TRUE(count.ChangeValues(10.0f, 20.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 17.5f);
    EXPECT_FLOAT_EQ(count.Duration(), 1.0f);
}

TEST_F(ControlsTest, ChangeStartValueBeforeItPlaysLeavesTheTargetAlone) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 2});
    Tween tween = Tweens::Scale(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoPlay(false);
    EXPECT_TRUE(tween.ChangeStartValue(Vector3(0, 0, 0)));
    Frames(2);
    ExpectNear(t->localScale(), {2, 2, 2}); // paused: nothing written
    tween.Restart();
    Frames(1);
    ExpectNear(t->localScale(), {1, 1, 1}); // a quarter of the way from the new start 0 to 4
    Frames(2);
    ExpectNear(t->localScale(), {3, 3, 3});
}

TEST_F(ControlsTest, AValueOfTheWrongKindIsRefusedAndLogged) {
    LogCapture log;
    Box box;
    Tween tween = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f);
    EXPECT_FALSE(tween.ChangeEndValue(Vector3(1, 2, 3)));
    EXPECT_THAT(log.Lines(), ElementsAre("Error: ChangeEndValue: the value does not fit this tween"));
}

TEST_F(ControlsTest, AutoPlayOffWaitsForPlay) {
    Box box;
    Tween tween = Watched(box).SetAutoPlay(false);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
}

TEST_F(ControlsTest, DefaultsCanBeChangedAndAreRestoredByAReset) {
    Tweens::SetDefaultAutoPlay(false);
    Tweens::SetDefaultAutoKill(false);
    Tweens::SetDefaultEase(Ease::Linear);
    Box box;
    Tween tween = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.AutoKill());
    EXPECT_EQ(tween.GetEase(), Ease::Linear);
    Tweens::ResetForTests();
    EXPECT_FALSE(tween.IsActive());
    Tween fresh = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_TRUE(fresh.AutoKill());
    EXPECT_EQ(fresh.GetEase(), Ease::OutQuad);
}

TEST_F(ControlsTest, KillAndRestartByTargetAndId) {
    GameObject* object = GameObject::Create("Panel");
    Transform* child = GameObject::Create("Child", object->transform())->transform();
    Tween scale = Tweens::Scale(object->transform(), 2.0f, 1.0f).SetId("onShow").SetAutoKill(false);
    Tween move = Tweens::LocalMove(object->transform(), {1, 0, 0}, 1.0f).SetId("onHide");
    Tween other = Tweens::Scale(child, 2.0f, 1.0f).SetId("onShow");
    Frames(4);
    EXPECT_TRUE(scale.IsComplete());
    EXPECT_EQ(Tweens::Restart(object, "onShow"), 1); // the child's tween is another target's
    EXPECT_TRUE(scale.IsPlaying());
    EXPECT_EQ(Tweens::Kill(object), 1); // `move` completed and was auto-killed already
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(move.IsActive());

    Tween a = Tweens::Scale(child, 3.0f, 1.0f).SetId("pulse");
    Tween b = Tweens::Scale(object->transform(), 3.0f, 1.0f).SetId("pulse");
    EXPECT_EQ(Tweens::TweensById("pulse").size(), 2u);
    EXPECT_EQ(Tweens::Kill("pulse", true), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    ExpectNear(object->transform()->localScale(), {3, 3, 3});
    EXPECT_FALSE(other.IsActive());
}

TEST_F(ControlsTest, KillUnderReachesTheWholeHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    grandchild->SetActive(false);
    Box box;
    Tweens::Scale(root->transform(), 2.0f, 1.0f);
    Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f).SetTarget(child);
    Tweens::LocalMove(grandchild->transform(), {1, 0, 0}, 1.0f);
    Tween elsewhere = Tweens::Scale(NewTransform("Elsewhere"), 2.0f, 1.0f);
    EXPECT_EQ(Tweens::KillUnder(child), 2);
    EXPECT_EQ(Tweens::KillUnder(root), 1);
    EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(ControlsTest, ATweenWhoseTargetIsDestroyedDiesQuietly) {
    Transform* t = NewTransform();
    Tween tween = Tweens::Scale(t, 2.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    Object::DestroyImmediate(t->gameObject());
    EXPECT_FALSE(Tweens::IsTweening(t));
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(ControlsTest, ASetterTargetKillsItsTweenWhenDestroyed) {
    GameObject* owner = GameObject::Create("Owner");
    Box box;
    Tween tween = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f).SetTarget(owner);
    Object::Destroy(owner);
    Frames(2); // destroyed at the end of the first frame, noticed in the second
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ControlsTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    Box box;
    Tween tween = Tweens::To(box.Getter(), box.Setter(), 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(2)
                      .OnStepComplete(Action<>([] { throw std::runtime_error("step failed"); }));
    Frames(5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_THAT(log.Lines(), ElementsAre("Exception: step failed"));
}

TEST_F(ControlsTest, ASetterThatThrowsKillsItsTween) {
    LogCapture log;
    int calls = 0;
    Tween tween = Tweens::Float(0.0f, 1.0f, 1.0f, Action<float>([&](float) {
                                    ++calls;
                                    throw std::runtime_error("setter failed");
                                }));
    Frames(3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.Lines(), ElementsAre("Exception: setter failed"));
}

TEST_F(ControlsTest, ACompletingTweenReadsStoppedInItsOwnCallbacks) {
    Box box;
    Tween tween;
    std::vector<bool> playing;
    tween = Tweens::To(box.Getter(), box.Setter(), 1.0f, 0.25f).SetAutoKill(false);
    tween.OnStepComplete(Action<>([&] { playing.push_back(tween.IsPlaying()); }));
    tween.OnComplete(Action<>([&] { playing.push_back(tween.IsPlaying() || !tween.IsComplete()); }));
    Frames(1);
    EXPECT_THAT(playing, ElementsAre(false, false));
}

TEST_F(ControlsTest, ACallbackMayKillOrRestartItsOwnTween) {
    Box box;
    Tween tween;
    int completions = 0;
    tween = Tweens::To(box.Getter(), box.Setter(), 10.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    tween.OnComplete(Action<>([&] {
        if (++completions < 3) {
            tween.Restart();
        } else {
            tween.Kill();
        }
    }));
    Frames(10);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ControlsTest, PoolsGrowBeyondTheirCapacityWithAWarning) {
    LogCapture log;
    Tweens::SetCapacity(2, 1);
    Box box;
    for (int i = 0; i < 3; ++i) {
        Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f);
    }
    EXPECT_EQ(Tweens::TotalActiveTweens(), 3);
    EXPECT_EQ(Tweens::TweenerCapacity(), 3);
    EXPECT_THAT(log.Lines(), ElementsAre("Warning: Tween capacity of 2 reached: raised to 3"));
    Tweens::ResetForTests();
    EXPECT_EQ(Tweens::TweenerCapacity(), 1500);
    EXPECT_EQ(Tweens::SequenceCapacity(), 400);
}

TEST_F(ControlsTest, AStaleHandleReadsInvalidAfterItsSlotIsReused) {
    Box box;
    Tween first = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f);
    first.Kill();
    Frames(1); // the slot is freed for reuse
    Tween second = Tweens::To(box.Getter(), box.Setter(), 1.0f, 1.0f);
    EXPECT_EQ(first.Handle().index, second.Handle().index);
    EXPECT_FALSE(first.IsActive());
    first.Pause();
    EXPECT_TRUE(second.IsPlaying());
}

} // namespace
} // namespace Engine::Testing
