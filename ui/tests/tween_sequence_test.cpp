/*
 * Checks how tween sequence components turn lists of records into timed changes of an object's
 * scale, position, rotation or colour. A test puts a component on a fresh object, fills its
 * parameters, then starts it and steps the engine clock in slices of 0.05 s before reading the
 * object back. Records are linear where progress is measured, so elapsed time converts directly
 * into an expected value. Fields such as delay, loops and intervals are set before the sequence is
 * built or played. The last test covers a component that passes capacities to the tween library
 * and then removes itself.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "ui/SetTweenCapacity.h"
#include "ui/TweenSequences.h"

#include <gtest/gtest.h>

namespace Vorn::UI {
namespace {

using Engine::Vector3;

// Builds a record with linear easing, so halfway through its duration the value is halfway between
// from and to.
TweenVector Move(Vector3 from, Vector3 to, float duration, float delay = 0.0f) {
    TweenVector record;
    record.from = from;
    record.to = to;
    record.duration = duration;
    record.delay = delay;
    record.ease = Engine::Ease::Linear;
    return record;
}

class TweenSequenceTest : public ::testing::Test {
protected:
    template <class T>
    T* Make(const char* name = "Widget") {
        object = Engine::GameObject::Create(name);
        return object->AddComponent<T>();
    }
    static void Run(float seconds) { Engine::Application::StepFor(seconds, 0.05f); }

    // Declared before object and created anew for each test, so no test sees another's engine
    // state.
    Engine::Testing::EngineScope engine;
    Engine::GameObject* object = nullptr;
};

TEST_F(TweenSequenceTest, PlayFromTheStartWaitsTheDelayAndPlayAfterPauseResumesAtOnce) {
    auto* sequence = Make<ScaleTweenSequence>();
    sequence->parameters = {Move({0, 0, 0}, {1, 1, 1}, 1.0f)};
    sequence->delay = 0.5f;
    sequence->Play();
    // 0.45 s is still inside the 0.5 s delay. The scale is the object's own 1, which shows that
    // the record's start value of 0 is not applied while waiting.
    Run(0.45f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f) << "still waiting, untouched";
    // One second has now passed: 0.5 s of delay and 0.5 s of a one-second tween, hence about 0.5.
    // The tolerance of 0.06 leaves room for one 0.05 s step.
    Run(0.55f);
    const float half = object->transform()->localScale().x;
    EXPECT_NEAR(half, 0.5f, 0.06f);

    sequence->Pause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, half);
    sequence->Play();
    // Resuming for 0.2 s should add about 0.2. Had the 0.5 s delay applied again, the scale would
    // not have moved.
    Run(0.2f);
    EXPECT_GT(object->transform()->localScale().x, half + 0.1f) << "resumed without the delay";
}

struct IntervalCase {
    std::vector<float> intervals;
    float duration;
};

class IntervalTest : public TweenSequenceTest, public ::testing::WithParamInterface<IntervalCase> {};

// The two records last 0.5 s each, so 1.0 is the base. Intervals of exactly 0.001 add nothing,
// 0.25 gives 1.25, and 0.0 with 0.3 gives 1.3. The list may be shorter than the records.
TEST_P(IntervalTest, OnlyIntervalsAboveAMillisecondAddAPause) {
    auto* sequence = Make<PositionTweenSequence>();
    sequence->localSpace = true;
    sequence->parameters = {Move({}, {1, 0, 0}, 0.5f), Move({1, 0, 0}, {2, 0, 0}, 0.5f)};
    sequence->intervals = GetParam().intervals;
    // The duration is read from the built sequence, so nothing has to be played.
    EXPECT_FLOAT_EQ(sequence->GetSequence().Duration(), GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(Intervals, IntervalTest,
                         ::testing::Values(IntervalCase{{}, 1.0f}, IntervalCase{{0.001f, 0.001f}, 1.0f},
                                           IntervalCase{{0.25f}, 1.25f}, IntervalCase{{0.0f, 0.3f}, 1.3f}));

TEST_F(TweenSequenceTest, BuildingChangesNothingOnTheObject) {
    auto* position = Make<PositionTweenSequence>();
    auto* rotation = object->AddComponent<RotationTweenSequence>();
    auto* scale = object->AddComponent<ScaleTweenSequence>();
    position->localSpace = rotation->localSpace = true;
    // The starting pose differs from both ends of the records, so an early write of either value
    // would show.
    object->transform()->SetLocalPosition({3, 4, 5});
    object->transform()->SetLocalEulerAngles({0, 30, 0});
    object->transform()->SetLocalScale({2, 2, 2});
    position->parameters = {Move({0, 0, 0}, {9, 9, 9}, 0.3f)};
    rotation->parameters = {Move({0, 0, 0}, {0, 90, 0}, 0.3f)};
    scale->parameters = {Move({0, 0, 0}, {5, 5, 5}, 0.3f)};
    position->Init();
    rotation->Init();
    scale->Init();
    Run(0.1f);
    EXPECT_EQ(object->transform()->localPosition(), Vector3(3, 4, 5));
    EXPECT_NEAR(object->transform()->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));

    // Playing does apply the record's start: the scale runs from 0 to 5 in 0.3 s instead of
    // starting at the current 2.
    scale->Play();
    Run(0.3f);
    EXPECT_NEAR(object->transform()->localScale().x, 5.0f, 1e-4f) << "from the record's start to its end";
}

// The object carries both a renderer and an image. The renderer takes precedence, and the image
// keeps its black.
TEST_F(TweenSequenceTest, AColourSequenceOnARendererTweensTheMaterialNeverTheGraphic) {
    auto* sequence = Make<ColorTweenSequence>();
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({Engine::Material::Create("Glow", Engine::Shader::Find("Standard"))});
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(Engine::Color::black);
    TweenColor record;
    record.from = Engine::Color::black;
    record.to = Engine::Color::red;
    record.duration = 0.2f;
    sequence->parameters = {record};

    sequence->Play();
    Run(0.3f);
    EXPECT_EQ(renderer->materials()[0]->color(), Engine::Color::red);
    EXPECT_EQ(image->color(), Engine::Color::black);
}

TEST_F(TweenSequenceTest, StepAndSequenceCompletionsReachCodeAndDesignerListeners) {
    auto* sequence = Make<ScaleTweenSequence>();
    sequence->parameters = {Move({0, 0, 0}, {1, 1, 1}, 0.2f)};
    // Two passes of 0.2 s take 0.4 s, so the 0.5 s run below covers both. The step events fire
    // once per pass and the completion events once at the end, code listeners ahead of designer
    // ones.
    sequence->loops = 2;
    std::vector<std::string> events;
    sequence->OnStepCompleted.Add([&] { events.push_back("step"); });
    sequence->OnStepCompletedEvent.Add([&] { events.push_back("designer step"); });
    sequence->OnCompleted.Add([&] { events.push_back("done"); });
    sequence->OnCompletedEvent.Add([&] { events.push_back("designer done"); });

    sequence->Play();
    EXPECT_TRUE(sequence->IsPlaying());
    Run(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "designer step", "step", "designer step", "done",
                                                "designer done"}));
    EXPECT_FALSE(sequence->IsPlaying());
}

TEST_F(TweenSequenceTest, StopCancelsAPendingDelayedRestart) {
    auto* sequence = Make<ScaleTweenSequence>();
    sequence->parameters = {Move({0, 0, 0}, {1, 1, 1}, 0.2f)};
    sequence->delay = 0.3f;
    // 4 lies outside the record's range of 0 to 1, so any write by the tween would be noticed.
    object->transform()->SetLocalScale({4, 4, 4});
    sequence->Restart();
    Run(0.1f);
    sequence->Stop();
    // Reaches 0.7 s, beyond the 0.5 s that the 0.3 s delay and the 0.2 s tween would have needed.
    Run(0.6f);
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_EQ(object->transform()->localScale(), Vector3(4, 4, 4));
}

TEST_F(TweenSequenceTest, SetTweenCapacitySetsTheLibraryAndRemovesItself) {
    auto* object2 = Engine::GameObject::Create("Boot");
    // The object stays inactive until both capacities are set, because the component applies them
    // once it becomes active.
    object2->SetActive(false);
    auto* capacity = object2->AddComponent<SetTweenCapacity>();
    capacity->tweenersCapacity = 2000;
    capacity->sequencesCapacity = 500;
    object2->SetActive(true);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(Engine::Tweens::TweenerCapacity(), 2000);
    EXPECT_EQ(Engine::Tweens::SequenceCapacity(), 500);
    EXPECT_EQ(object2->GetComponent<SetTweenCapacity>(), nullptr);
}

} // namespace
} // namespace Vorn::UI
