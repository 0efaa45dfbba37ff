#include "engine/core/Log.h"
#include "engine/tween/tests/TweenFixture.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
protected:
    Tween Linear(Box& box, float to, float duration) {
        return Tweens::To(box.Getter(), box.Setter(), to, duration).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, CallbacksRunInLineOrder) {
    Box a;
    Box b;
    Sequence sequence = Tweens::Sequence();
    sequence.AppendCallback(Note("first"))
        .Append(Linear(a, 1.0f, 0.5f).OnStart(Note("a start")).OnComplete(Note("a complete")))
        .AppendCallback(Note("middle"))
        .AppendInterval(0.25f)
        .Append(Linear(b, 1.0f, 0.25f).OnComplete(Note("b complete")))
        .InsertCallback(0.25f, Note("inserted"))
        .OnStart(Note("start"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("start", "first", "a start", "inserted", "a complete", "middle"));
    journal.clear();
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("b complete", "step", "complete", "kill"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, FlashHoldAndBackAtChosenTimes) {
    // White in 0.03 s, held 0.15 s, black in 0.03 s.
    Color emission = Color::black;
    auto get = Func<Color>([&] { return emission; });
    auto set = Action<Color>([&](Color c) { emission = c; });
    Sequence flash = Tweens::Sequence();
    flash.Append(Tweens::To(get, set, Color::white, 0.03f).SetEase(Ease::Linear))
        .AppendInterval(0.15f)
        .Append(Tweens::To(get, set, Color::black, 0.03f).SetEase(Ease::Linear))
        .SetAutoKill(false);
    struct Step {
        float delta;
        float grey;
    };
    const Step steps[] = {{0.015f, 0.5f}, {0.015f, 1.0f}, {0.1f, 1.0f}, {0.065f, 0.5f}, {0.5f, 0.0f}};
    for (const auto& s : steps) {
        Application::Step(s.delta);
        EXPECT_NEAR(emission.r, s.grey, 1e-4f);
        EXPECT_FLOAT_EQ(emission.a, 1.0f);
    }
    EXPECT_TRUE(flash.IsComplete());
    flash.Restart(); // kept: replays from black
    Application::Step(0.015f);
    EXPECT_NEAR(emission.r, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, ConsecutiveTweensOfOneTargetChain) {
    Transform* t = NewTransform();
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMove(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, {4, 4, 0}, 0.5f).SetEase(Ease::Linear));
    Frames(1);
    ExpectNear(t->localPosition(), {2, 0, 0});
    Frames(2); // the second starts where the first ended
    ExpectNear(t->localPosition(), {4, 2, 0});
    Frames(1);
    ExpectNear(t->localPosition(), {4, 4, 0});
}

TEST_F(SequenceTest, JoinAndInsertPlayAlongside) {
    Box a;
    Box b;
    Box c;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 1.0f)).Join(Linear(b, 2.0f, 0.5f)).Insert(0.5f, Linear(c, 4.0f, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_FLOAT_EQ(c.value, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 0.75f);
    EXPECT_FLOAT_EQ(b.value, 2.0f);
    EXPECT_FLOAT_EQ(c.value, 2.0f);
}

TEST_F(SequenceTest, ANestedTweensDelayIsAGapOnTheLine) {
    Box a;
    Sequence sequence = Tweens::Sequence();
    sequence.AppendInterval(0.25f).Append(Linear(a, 1.0f, 0.5f).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

TEST_F(SequenceTest, LoopsTable) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> values; // after each 0.25 s frame of a line 0 -> 1 (0.5 s), pause 0.25 s; a
                                   // loop that ends on a frame shows the next loop's start
        int steps;
    };
    const Case cases[] = {
        {2, LoopType::Restart, {0.5f, 1, 0, 0.5f, 1, 1}, 2},
        {2, LoopType::Yoyo, {0.5f, 1, 1, 1, 0.5f, 0, 0}, 2},
        {-1, LoopType::Yoyo, {0.5f, 1, 1, 1, 0.5f, 0, 0.5f, 1}, 2},
    };
    for (const auto& c : cases) {
        Tweens::ResetForTests();
        Box box;
        int steps = 0;
        Sequence sequence = Tweens::Sequence();
        sequence.Append(Linear(box, 1.0f, 0.5f))
            .AppendInterval(0.25f)
            .SetLoops(c.loops, c.type)
            .OnStepComplete(Action<>([&] { ++steps; }));
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frames(1);
            seen.push_back(box.value);
        }
        EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(1e-5f), c.values))
            << "loops " << c.loops << " type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(SequenceTest, NestedCallbacksRunAgainInEveryLoop) {
    Box box;
    Sequence sequence = Tweens::Sequence();
    sequence.AppendCallback(Note("begin"))
        .Append(Linear(box, 1.0f, 0.25f).OnComplete(Note("done")))
        .SetLoops(3)
        .OnStepComplete(Note("step"));
    Frames(3);
    EXPECT_THAT(journal,
                ElementsAre("begin", "done", "step", "begin", "done", "step", "begin", "done", "step"));
}

TEST_F(SequenceTest, YoyoPassesAMiddleCallbackBothWays) {
    Box box;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(box, 1.0f, 0.5f))
        .AppendCallback(Note("middle"))
        .Append(Linear(box, 2.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    Frames(8);
    EXPECT_THAT(journal, ElementsAre("middle", "middle"));
    EXPECT_FLOAT_EQ(box.value, 0.0f);
}

TEST_F(SequenceTest, NestedSequencesAndLoopingChildren) {
    Box a;
    Box b;
    Sequence inner = Tweens::Sequence();
    inner.Append(Linear(a, 1.0f, 0.25f)).Append(Linear(a, 0.0f, 0.25f)).OnComplete(Note("inner"));
    Sequence outer = Tweens::Sequence();
    outer.Append(inner).Append(Linear(b, 1.0f, 0.25f).SetLoops(2, LoopType::Yoyo)).OnComplete(Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    EXPECT_THAT(journal, ElementsAre("inner", "outer"));
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeLine) {
    Box box;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(box, 1.0f, 0.5f)).Append(Linear(box, 3.0f, 0.5f)).SetEase(Ease::InQuad);
    Frames(2); // line time 0.25 s
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    Frames(1); // line time 0.5625 s: 0.0625 s into the second
    EXPECT_FLOAT_EQ(box.value, 1.25f);
}

TEST_F(SequenceTest, GotoAndElapsedGiveTheFullPosition) {
    Box box;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(box, 1.0f, 0.5f)).Append(Linear(box, 3.0f, 0.5f)).SetLoops(2).SetAutoKill(false);
    sequence.Goto(1.75f);
    EXPECT_FLOAT_EQ(box.value, 2.0f);
    EXPECT_FLOAT_EQ(sequence.Elapsed(), 1.75f);
    EXPECT_EQ(sequence.CompletedLoops(), 1);
    sequence.Goto(0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    sequence.Goto(0.0f);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    EXPECT_LT(sequence.Elapsed(), 0.001f);
}

TEST_F(SequenceTest, RestartAndRewindPutEveryTweenBack) {
    Transform* t = NewTransform();
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::Scale(t, 2.0f, 0.5f))
        .Append(Tweens::LocalMove(t, {3, 0, 0}, 0.5f))
        .SetAutoKill(false);
    Frames(4);
    ExpectNear(t->localScale(), {2, 2, 2});
    ExpectNear(t->localPosition(), {3, 0, 0});
    sequence.Rewind();
    ExpectNear(t->localScale(), {1, 1, 1});
    ExpectNear(t->localPosition(), {0, 0, 0});
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Restart();
    Frames(4);
    ExpectNear(t->localPosition(), {3, 0, 0});
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensWithoutCompletingThem) {
    Box box;
    Tween inner = Linear(box, 1.0f, 1.0f).OnComplete(Note("inner complete"));
    Sequence sequence = Tweens::Sequence();
    sequence.Append(inner).OnComplete(Note("complete"));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 2);
    Frames(1);
    EXPECT_TRUE(inner.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(SequenceTest, KillWithCompletingRunsTheRestOfTheLine) {
    Box box;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(box, 1.0f, 1.0f)).AppendCallback(Note("end")).OnComplete(Note("complete"));
    Frames(1);
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(box.value, 1.0f);
    EXPECT_THAT(journal, ElementsAre("end", "complete"));
}

TEST_F(SequenceTest, ANestedTweenIsDrivenOnlyByItsSequence) {
    LogCapture log;
    Box box;
    Tween inner = Linear(box, 1.0f, 1.0f);
    Sequence sequence = Tweens::Sequence();
    sequence.Append(inner);
    inner.Complete();
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Warning: A tween nested in a sequence is controlled through its sequence"));
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAdded) {
    LogCapture log;
    Box box;
    Tween running = Linear(box, 1.0f, 1.0f);
    Frames(1);
    Sequence sequence = Tweens::Sequence();
    sequence.Append(running);
    Tween endless = Linear(box, 1.0f, 0.25f).SetLoops(-1);
    sequence.Append(endless);
    EXPECT_FALSE(running.IsNested());
    EXPECT_EQ(endless.Loops(), 1);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.25f);
    Application::Step(0.1f);
    sequence.AppendInterval(1.0f);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Error: Only a new tween that is in no sequence can be added to a sequence",
                            "Warning: Endless loops are not allowed inside a sequence: the tween plays once",
                            "Error: A sequence cannot change once it has started playing"));
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsDelay) {
    Tweens::DelayedCall(0.5f, Note("called"));
    Frames(1);
    EXPECT_TRUE(journal.empty());
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("called"));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(SequenceTest, PlayingBackwardsRunsTheLineInReverse) {
    Box a;
    Box b;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f)).SetAutoKill(false);
    Frames(4);
    sequence.PlayBackwards();
    Frames(1);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    EXPECT_FALSE(sequence.IsPlaying());
}

} // namespace
} // namespace Engine::Testing
