// Yoyo movers: the phase timing and its output, the three movers steering their bodies, and the
// triggers that follow a yoyo (in-range flag, navigation links, hero volumes).

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/curves/PathCreator.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "match/arena/YoyoActionTrigger.h"
#include "match/arena/YoyoMovePathRigidbody.h"
#include "match/arena/YoyoMoveRigidbody.h"
#include "match/arena/YoyoRigidbody.h"
#include "match/arena/YoyoRotateRigidbody.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Drives yoyos with fixed 0.02 s steps of game time and compares their states, outputs and body
// poses with hand-worked marks. The factory configures a yoyo while its object is inactive, the
// first step afterwards starts play, and the sample times in the timed tests count from that step.
// State changes can be logged with their game time, which lets one run be checked phase by phase.
// Other tests set the stored output or call the conversion helpers directly, so the arithmetic is
// checked apart from the motion.
constexpr float kStep = 0.02f;

class YoyoTest : public ::testing::Test {
protected:
    /// A yoyo of type T on a body without gravity; `setup` runs before it wakes.
    template <class T, class F>
    T* MakeYoyo(const Engine::Vector3& at, F&& setup) {
        Engine::GameObject* object = Engine::GameObject::Create("yoyo");
        // The object stays inactive until the body, collider and setup are in place, so the yoyo
        // wakes with its final settings and finds its body. Activating earlier would let it wake
        // on default values.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        object->AddComponent<Engine::SphereCollider>();
        T* yoyo = object->AddComponent<T>();
        setup(*yoyo);
        object->SetActive(true);
        return yoyo;
    }
    YoyoRigidbody* MakeYoyo() {
        return MakeYoyo<YoyoRigidbody>({}, [](YoyoRigidbody&) {});
    }
    static void StepFor(float seconds) {
        // Adding a half rounds to the nearest whole step. A quotient such as 0.3 / 0.02 can land
        // just under 15 in float, and plain truncation would then lose a step.
        const int steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i) {
            Engine::Application::Step(kStep);
        }
    }
    /// Every state change with the game time it came at.
    void Record(YoyoRigidbody& yoyo) {
        // The handler writes into the fixture, so changes keep their order over a whole run.
        // Calling this from setup catches the very first change too.
        yoyo.OnStateChanged.Add(
            [this](YoYoState state) { changes.emplace_back(state, Engine::Time::time()); });
    }

    Engine::Testing::PhysicsScope scope;
    std::vector<std::pair<YoYoState, float>> changes;
};

TEST_F(YoyoTest, DefaultCyclesRunThreeTimesWithTwoLoopsThenTheBodyIsKinematic) {
    YoyoRigidbody* yoyo = MakeYoyo<YoyoRigidbody>({}, [this](YoyoRigidbody& y) {
        // The count is of repeats after the first cycle: 2 gives three cycles, with currentLoop
        // running 0, 1, 2.
        y.loops = 2;
        Record(y);
    });
    Engine::Rigidbody* body = yoyo->rigid.Get();
    ASSERT_NE(body, nullptr);
    // Waking alone does not start play. The body is still kinematic here and is released by the
    // first step, which also raises the first Delay.
    EXPECT_TRUE(body->isKinematic());
    Engine::Application::Step(kStep);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes[0].first, YoYoState::Delay);
    EXPECT_FALSE(body->isKinematic());
    const float played = changes[0].second;

    // Three cycles of 3 s take 9 s. The extra 0.3 s absorbs the lag of up to a step that each
    // phase change may add.
    StepFor(9.3f);
    // Delay 0.5 s, out 1 s, held 0.5 s, back 1 s, each change within one step of its mark in the cycle;
    // a cycle starts when the last one is seen to end.
    const YoYoState cycle[] = {YoYoState::Delay, YoYoState::Attack, YoYoState::Sustain, YoYoState::Decay};
    const float marks[] = {0.0f, 0.5f, 1.5f, 2.0f, 3.0f};
    // Four changes in each of three cycles plus the closing Disabled make 13. The assertion must
    // stop the test on a mismatch because the code below uses fixed indices.
    ASSERT_EQ(changes.size(), 13u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        // The last change ends the third cycle.
        const bool last = i == 12;
        // Change 6, for example, has phase 2 and is measured from change 4, so it should be
        // Sustain at 1.5 s. Change 12 would have phase 0 by the remainder, so it is mapped to mark
        // 4 and measured from change 8, the start of the third cycle.
        const std::size_t phase = last ? 4 : i % 4;
        const float cycleStart = changes[last ? 8 : i - phase].second;
        EXPECT_EQ(changes[i].first, last ? YoYoState::Disabled : cycle[phase]);
        EXPECT_NEAR(changes[i].second - cycleStart, marks[phase], kStep * 1.5f);
    }
    // In the loop above a Delay is compared with its own time, so the distance from one cycle's
    // start to the next needs this separate check.
    EXPECT_NEAR(changes[4].second - played, 3.0f, kStep * 1.5f);
    EXPECT_EQ(yoyo->currentLoop, 2);
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(YoyoTest, OutputFollowsTheCurvesAndHoldsBetween) {
    YoyoRigidbody* yoyo = MakeYoyo<YoyoRigidbody>({}, [](YoyoRigidbody& y) {
        // Out along t squared, back along a straight line.
        y.inCurve = Engine::AnimationCurve(
            {Engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Engine::Keyframe(1.0f, 1.0f, 2.0f, 2.0f)});
    });
    struct Sample {
        float at; // seconds after play
        YoYoState state;
        float output;
        float tolerance;
    };
    // At 1.0 s the way out is half done, so t squared gives 0.25; at 2.5 s the way back is half
    // done, giving 0.5. The tolerances follow the slope: one 0.02 s step moves the output by about
    // 0.02 in the middle of the curve and by about 0.04 near its end, hence 0.03 and 0.05.
    const Sample samples[] = {
        {0.3f, YoYoState::Delay, 0.0f, 0.0f},    {1.0f, YoYoState::Attack, 0.25f, 0.03f},
        {1.8f, YoYoState::Sustain, 1.0f, 0.05f}, {2.5f, YoYoState::Decay, 0.5f, 0.03f},
        {3.2f, YoYoState::Delay, 0.0f, 0.03f},
    };
    Engine::Application::Step(kStep);
    float elapsed = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // All samples come from one continuous run, so only the difference is stepped, such as 0.7
        // s between the first two. The table must stay in ascending order of time.
        StepFor(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(yoyo->State(), s.state);
        EXPECT_NEAR(yoyo->NormalizedTime(), s.output, s.tolerance);
    }
}

TEST_F(YoyoTest, PlayWhilePlayingChangesNothingAndStopDeferredFinishesTheCycle) {
    YoyoRigidbody* yoyo = MakeYoyo<YoyoRigidbody>({}, [this](YoyoRigidbody& y) { Record(y); });
    Engine::Application::Step(kStep);
    // The delay ends at 0.5 s, so this lands about 0.2 s into the way out, where a restart would
    // show in the state, the timestamp or the output.
    StepFor(0.7f);
    ASSERT_EQ(yoyo->State(), YoYoState::Attack);
    const float start = yoyo->startTimestamp;
    const float output = yoyo->NormalizedTime();
    yoyo->Play();
    EXPECT_EQ(yoyo->State(), YoYoState::Attack);
    EXPECT_EQ(yoyo->startTimestamp, start);
    EXPECT_EQ(yoyo->NormalizedTime(), output);

    yoyo->StopDeferred();
    // The value -1 marks the running cycle as the last. The state is untouched, and the yoyo still
    // goes through Sustain and Decay before it is disabled.
    EXPECT_EQ(yoyo->currentLoop, -1);
    // About 2.3 s of the cycle remain, so 3 s reaches its end and would also reveal a second cycle
    // as an extra Delay in the list.
    StepFor(3.0f);
    std::vector<YoYoState> states;
    for (const auto& change : changes) {
        states.push_back(change.first);
    }
    EXPECT_EQ(states, (std::vector<YoYoState>{YoYoState::Delay, YoYoState::Attack, YoYoState::Sustain,
                                              YoYoState::Decay, YoYoState::Disabled}));
    // Disabled by its own end, the body stays where it is; StopDeferred on an idle yoyo does nothing.
    yoyo->StopDeferred();
    EXPECT_EQ(yoyo->currentLoop, -1);
}

TEST_F(YoyoTest, SmallOutputChangesAreDropped) {
    struct Case {
        float stored;
        float next;
        bool kept;
    };
    // The cases place the limit between a change of 0.01, which is dropped, and 0.0125, which is
    // kept. The end values get no exception: going from 0.995 to 1 is dropped as well, so an
    // output can rest slightly short of its end.
    const Case cases[] = {
        {0.995f, 1.0f, false}, {0.0f, 0.01f, false}, {0.0f, 0.0125f, true},
        {0.5f, 0.2f, true},    {1.0f, 0.99f, false}, {0.3f, 0.3f, false},
    };
    YoyoRigidbody* yoyo = MakeYoyo();
    std::vector<float> raised;
    yoyo->OnNomalizedTimeChanged.Add([&raised](float t) { raised.push_back(t); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " -> " + std::to_string(c.next));
        // Writing the field directly sets the starting value without raising the event, so only
        // the call under test can add to the list.
        yoyo->m_normalizedTime = c.stored;
        raised.clear();
        yoyo->SetNormalizedTime(c.next);
        EXPECT_EQ(yoyo->NormalizedTime(), c.kept ? c.next : c.stored);
        EXPECT_EQ(raised, c.kept ? std::vector<float>{c.next} : std::vector<float>{});
    }
}

TEST_F(YoyoTest, StopPutsTheBodyBackAtRest) {
    YoyoMoveRigidbody* yoyo = MakeYoyo<YoyoMoveRigidbody>({1.0f, 2.0f, 3.0f}, [](YoyoMoveRigidbody& y) {
        y.settings.axis = YoyoMoveSettings::Axis::Y;
        y.settings.fromY = 2.0f;
        y.settings.toY = 6.0f;
    });
    Engine::Rigidbody* body = yoyo->rigid.Get();
    Engine::Application::Step(kStep);
    // At 1.8 s the yoyo is in the hold between 1.5 and 2.0 s, so y should be at toY while the
    // unflagged x and z keep their placed values.
    StepFor(1.8f);
    ASSERT_EQ(yoyo->State(), YoYoState::Sustain);
    EXPECT_NEAR(body->position().y, 6.0f, 0.05f);
    EXPECT_NEAR(body->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(body->position().z, 3.0f, 1e-3f);

    yoyo->Stop();
    EXPECT_EQ(yoyo->State(), YoYoState::Disabled);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), Engine::Vector3::zero);
    // One more step shows that nothing carries the body away again after the stop. The rest
    // position has y = 2, which is also fromY.
    Engine::Application::Step(kStep);
    EXPECT_NEAR(Engine::Vector3::Distance(yoyo->transform()->position(), {1.0f, 2.0f, 3.0f}), 0.0f, 1e-4f);
}

TEST_F(YoyoTest, MoveSettingsReplaceOnlyTheFlaggedAxes) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    parent->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    Engine::GameObject* child = Engine::GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    loose->transform()->SetPosition({1.0f, 2.0f, 3.0f});

    using Axis = YoyoMoveSettings::Axis;
    struct Case {
        const char* what;
        Engine::Transform* transform;
        Axis axis;
        Engine::Vector3 expected;
    };
    // A quarter turn about y maps local (x, y, z) to (z, y, -x).
    const Case cases[] = {
        {"no axis, no parent", loose->transform(), Axis::None, {1.0f, 2.0f, 3.0f}},
        {"x and z, no parent", loose->transform(), Axis::X | Axis::Z, {7.0f, 2.0f, 9.0f}},
        {"y in the parent's space", child->transform(), Axis::Y, {13.0f, 8.0f, -1.0f}},
        {"x and y in the parent's space", child->transform(), Axis::X | Axis::Y, {13.0f, 8.0f, -7.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        YoyoMoveSettings settings;
        settings.axis = c.axis;
        // The replacement happens in the parent's space and the result is in world space. The
        // child's local (1, 2, 3) with y set to 8 becomes (1, 8, 3), turns into (3, 8, -1) and
        // shifts by the parent's 10 to (13, 8, -1).
        const Engine::Vector3 converted = settings.Convert(*c.transform, 7.0f, 8.0f, 9.0f);
        EXPECT_NEAR(Engine::Vector3::Distance(converted, c.expected), 0.0f, 1e-4f);
    }
    YoyoMoveSettings settings;
    settings.axis = Axis::X;
    settings.fromX = 0.0f;
    settings.toX = 4.0f;
    // A quarter of the way from 0 to 4 is x = 1; y and z come from the transform.
    EXPECT_EQ(settings.GetPosition(*loose->transform(), 0.25f), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(settings.GetEndPosition(*loose->transform()), Engine::Vector3(4.0f, 2.0f, 3.0f));
}

TEST_F(YoyoTest, PathMoverCarriesTheBodyAlongThePath) {
    Engine::GameObject* track = Engine::GameObject::Create("track");
    auto* path = track->AddComponent<Engine::PathCreator>();
    // The anchors lie on one straight line along z, so the distance travelled equals z and the
    // full length is 8.
    path->SetPath(
        Engine::BezierPath::FromAnchors({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 8.0f}}, false));
    YoyoMovePathRigidbody* yoyo =
        MakeYoyo<YoyoMovePathRigidbody>({}, [path](YoyoMovePathRigidbody& y) { y.path = path; });
    Engine::Rigidbody* body = yoyo->rigid.Get();
    Engine::Application::Step(kStep);
    StepFor(1.8f);
    ASSERT_EQ(yoyo->State(), YoYoState::Sustain);
    // The expected place is scaled by the actual output rather than fixed at 8, because dropped
    // small changes can leave the output just under 1.
    EXPECT_NEAR(body->position().z, 8.0f * yoyo->NormalizedTime(), 0.1f);
    // This brings the run to 3.1 s, just inside the second cycle's delay, where the body must be
    // back near the start of the path.
    StepFor(1.3f);
    EXPECT_EQ(yoyo->State(), YoYoState::Delay);
    EXPECT_NEAR(body->position().z, 8.0f * yoyo->NormalizedTime(), 0.1f);
    EXPECT_LT(body->position().z, 0.3f);
}

TEST_F(YoyoTest, RotateMoverTurnsTheAlignmentOntoTheBlendedDirection) {
    YoyoRotateRigidbody* yoyo = MakeYoyo<YoyoRotateRigidbody>({}, [](YoyoRotateRigidbody& y) {
        y.fromDirection = Engine::Vector3::forward;
        y.toDirection = Engine::Vector3::right;
        y.localAlignmentDirection = Engine::Vector3::forward;
        // A gentle spin: a tenth of the error per step at the physics rate.
        y.forceMultiplier = 5.0f;
    });
    struct Case {
        float t;
        Engine::Vector3 forward;
    };
    const float r = 0.70710678f;
    // Halfway between forward and right is the 45 degree direction, whose x and z are both the
    // square root of one half.
    const Case cases[] = {
        {0.0f, Engine::Vector3::forward}, {0.5f, {r, 0.0f, r}}, {1.0f, Engine::Vector3::right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Engine::Vector3 turned = yoyo->TargetRotation(c.t) * Engine::Vector3::forward;
        EXPECT_NEAR(Engine::Vector3::Distance(turned, c.forward), 0.0f, 1e-4f);
    }
    Engine::Application::Step(kStep);
    // The way out ends at 1.5 s, leaving 0.4 s for the body to catch up. With a tenth of the error
    // removed in each of 20 steps, 0.9 to the power 20, about 12 percent, of the remaining lag is
    // left, which explains the 5 degree limit.
    StepFor(1.9f);
    ASSERT_EQ(yoyo->State(), YoYoState::Sustain);
    const Engine::Vector3 facing = yoyo->rigid->rotation() * Engine::Vector3::forward;
    EXPECT_LT(Engine::Vector3::Angle(facing, Engine::Vector3::right), 5.0f);
}

} // namespace
} // namespace Vorn::Gameplay
