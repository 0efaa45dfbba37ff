// What follows a yoyo: the in-range flag by state, output or elapsed time; navigation links that open
// only in range; hero volumes that start and stop a yoyo.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/tests/ArenaFixture.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/YoyoActionTrigger.h"
#include "match/arena/YoyoMeshLink.h"
#include "match/arena/YoyoRigidbody.h"
#include "match/arena/YoyoVolumeTrigger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Checks how triggers react to one shared yoyo, and how hero volumes drive it in turn. Most tests
// push a state or output into the yoyo by hand and read the result at once, since its events reach
// the triggers within the same call; only the elapsed-time test advances the clock. The yoyo does
// not play by itself, so each change comes from the test. Triggers are wired to it while inactive
// and wake already configured.
constexpr float kTriggerStep = 0.02f;

/// Counts the flag's changes.
class CountingTrigger : public YoyoActionTrigger {
public:
    int changes = 0;

protected:
    // The base handler runs first, so its own reaction to the change is kept and the count is only
    // added to it.
    void OnInRangeChanged(bool inRange) override {
        YoyoActionTrigger::OnInRangeChanged(inRange);
        ++changes;
    }
};

class YoyoTriggerTest : public Engine::NavigationTests::ArenaTest {
protected:
    void SetUp() override {
        Engine::GameObject* object = Engine::GameObject::Create("yoyo");
        yoyo = object->AddComponent<YoyoRigidbody>();
        // Without this the yoyo would start on the first step and its own phase changes would mix
        // with the ones the tests set.
        yoyo->playOnStart = false;
    }
    /// A trigger of type T on `yoyo`; `setup` runs before it wakes.
    template <class T, class F>
    T* MakeTrigger(F&& setup) {
        Engine::GameObject* object = Engine::GameObject::Create("trigger");
        object->SetActive(false);
        T* trigger = object->AddComponent<T>();
        // The controller is assigned before setup and before activation, so the trigger already
        // has its yoyo when it wakes and can take its starting flag from it.
        trigger->controller = yoyo;
        setup(*trigger);
        object->SetActive(true);
        return trigger;
    }

    YoyoRigidbody* yoyo = nullptr;
};

TEST_F(YoyoTriggerTest, StateTriggerFollowsTheTargetStates) {
    using M = YoyoActionTrigger::TargetMethod;
    struct Case {
        const char* what;
        YoYoState targets;
        bool reversed;
        // In range after each of Delay, Attack, Sustain, Decay, Disabled.
        std::vector<bool> inRange;
    };
    const Case cases[] = {
        {"held out", YoYoState::Sustain, false, {false, false, true, false, false}},
        {"held out, reversed", YoYoState::Sustain, true, {true, true, false, true, true}},
        {"moving", YoYoState::Attack | YoYoState::Decay, false, {false, true, false, true, false}},
    };
    const YoYoState sequence[] = {YoYoState::Delay, YoYoState::Attack, YoYoState::Sustain, YoYoState::Decay,
                                  YoYoState::Disabled};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* trigger = MakeTrigger<CountingTrigger>([&c](CountingTrigger& t) {
            t.targetMethod = M::YoYoState;
            t.targetStates = c.targets;
            t.reversed = c.reversed;
        });
        std::vector<bool> seen;
        int flips = 0;
        // Flips are counted from the flag the trigger woke with. A state that leaves the flag as
        // it was must not call the handler: reversed, Delay followed by Attack is in range both
        // times and adds nothing.
        bool last = trigger->InRange();
        for (YoYoState state : sequence) {
            yoyo->SetState(state);
            seen.push_back(trigger->InRange());
            flips += trigger->InRange() != last ? 1 : 0;
            last = trigger->InRange();
        }
        EXPECT_EQ(seen, c.inRange);
        EXPECT_EQ(trigger->changes, flips);
        // The next case drives the same yoyo, so this trigger has to be gone before then rather
        // than at some later cleanup.
        Engine::Object::DestroyImmediate(trigger->gameObject());
    }
}

TEST_F(YoyoTriggerTest, OutputTriggerIncludesItsBounds) {
    using M = YoyoActionTrigger::TargetMethod;
    auto* trigger = MakeTrigger<YoyoActionTrigger>([](YoyoActionTrigger& t) {
        t.targetMethod = M::NormalizedTime;
        t.normalizedTime = {0.5f, 0.8f};
        // A state trigger's events must not move an output trigger.
        t.targetStates = YoYoState::Delay;
    });
    struct Case {
        float output;
        bool inRange;
    };
    // Both edges, 0.5 and 0.8, count as in range. Neighbouring values differ by at least 0.15, so
    // none is lost to the yoyo's filter for small output changes.
    const Case cases[] = {{0.3f, false},  {0.5f, true},  {0.8f, true},
                          {0.95f, false}, {0.65f, true}, {0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        yoyo->SetNormalizedTime(c.output);
        EXPECT_EQ(trigger->InRange(), c.inRange);
    }
    // The last output, 0.1, left the flag false. Delay is among the target states, so a trigger
    // that also listened to states would turn true here.
    yoyo->SetState(YoYoState::Delay);
    EXPECT_FALSE(trigger->InRange());
}

TEST_F(YoyoTriggerTest, ElapsedTimeTriggerIsCheckedEveryFrame) {
    using M = YoyoActionTrigger::TargetMethod;
    auto* trigger = MakeTrigger<YoyoActionTrigger>([](YoyoActionTrigger& t) {
        t.targetMethod = M::ElapsedTime;
        // Elapsed time counts from the start of the delay: this is the first half of the way out.
        t.elapsedTime = {1.0f, 1.5f};
    });
    Engine::Application::Step(kTriggerStep);
    yoyo->Play();
    // Taken right after Play with no step between, so it is the same game time at which the delay
    // began.
    const float played = Engine::Time::time();
    std::vector<float> flips;
    bool last = trigger->InRange();
    // 120 steps are 2.4 s, enough to pass both edges of the window and still short of the 3 s
    // cycle, so exactly two flips are expected.
    for (int i = 0; i < 120; ++i) {
        Engine::Application::Step(kTriggerStep);
        if (trigger->InRange() != last) {
            last = trigger->InRange();
            flips.push_back(Engine::Time::time() - played);
        }
    }
    // Must stop the test on a mismatch, since both entries are read below.
    ASSERT_EQ(flips.size(), 2u);
    EXPECT_NEAR(flips[0], 1.0f, kTriggerStep * 1.5f);
    EXPECT_NEAR(flips[1], 1.5f, kTriggerStep * 1.5f);
}

TEST_F(YoyoTriggerTest, MeshLinkIsOpenToPathsOnlyInRange) {
    MakeArena();
    Engine::OffMeshLink* activated = MakeLink();
    ASSERT_TRUE(Engine::NavMesh::Build());
    // Confirms that the route is complete with the link on, so that a later incomplete path can be
    // put down to the link.
    ASSERT_EQ(PathStatus(onA, onB), Engine::NavMeshPathStatus::PathComplete);

    // Starts out of range: the link is off from creation on.
    auto* meshLink = MakeTrigger<YoyoMeshLink>([activated](YoyoMeshLink& t) {
        t.targetMethod = YoyoActionTrigger::TargetMethod::YoYoState;
        t.targetStates = YoYoState::Sustain;
        t.offLinks = {activated};
    });
    EXPECT_FALSE(activated->activated());
    EXPECT_NE(PathStatus(onA, onB), Engine::NavMeshPathStatus::PathComplete);

    yoyo->SetState(YoYoState::Sustain);
    EXPECT_TRUE(activated->activated());
    EXPECT_EQ(PathStatus(onA, onB), Engine::NavMeshPathStatus::PathComplete);
    yoyo->SetState(YoYoState::Decay);
    EXPECT_NE(PathStatus(onA, onB), Engine::NavMeshPathStatus::PathComplete);

    // A link component is switched through its enabled flag instead.
    meshLink->offLinks.clear();
    // The same link now sits in the other list, so the trigger drives its enabled flag and leaves
    // its activated flag alone.
    meshLink->navLinks = {activated};
    // The Decay above switched this flag off. It has to be on again, or the route would stay
    // closed whatever the enabled flag says.
    activated->SetActivated(true);
    yoyo->SetState(YoYoState::Sustain);
    EXPECT_TRUE(activated->enabled());
    EXPECT_EQ(PathStatus(onA, onB), Engine::NavMeshPathStatus::PathComplete);
    yoyo->SetState(YoYoState::Disabled);
    EXPECT_FALSE(activated->enabled());
    // The route closes although the link is still activated, which shows that the enabled flag
    // alone did it.
    EXPECT_TRUE(activated->activated());
    EXPECT_NE(PathStatus(onA, onB), Engine::NavMeshPathStatus::PathComplete);
}

TEST_F(YoyoTriggerTest, HeroVolumeStartsAndStopsTheYoyo) {
    using A = YoyoVolumeTrigger::TriggerAction;
    struct Case {
        const char* what;
        A onEnter;
        A onExit;
        YoYoState afterEnter;
        YoYoState afterExit;
        int loopAfterExit;
    };
    const Case cases[] = {
        {"play, stop", A::Play, A::Stop, YoYoState::Delay, YoYoState::Disabled, 0},
        {"play, stop after the cycle", A::Play, A::StopDeferred, YoYoState::Delay, YoYoState::Delay, -1},
        {"nothing on enter", A::None, A::Play, YoYoState::Disabled, YoYoState::Delay, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The yoyo is shared by the cases, and the second one leaves it in Delay with currentLoop
        // at -1. Stopping it gives each case an idle start.
        yoyo->Stop();
        Engine::GameObject* object = Engine::GameObject::Create("volume");
        // The volume and the trigger sit on one inactive object, so the references and actions are
        // set before the trigger wakes and subscribes.
        object->SetActive(false);
        auto* volume = object->AddComponent<Hero_VolumeTrigger>();
        auto* trigger = object->AddComponent<YoyoVolumeTrigger>();
        trigger->yoyo = yoyo;
        trigger->trigger = volume;
        trigger->onEnterAction = c.onEnter;
        trigger->onExitAction = c.onExit;
        object->SetActive(true);
        // An action of None adds no handler at all, instead of one that does nothing.
        EXPECT_EQ(volume->OnEnter.Count(), c.onEnter == A::None ? 0u : 1u);

        // The events are raised by hand, so no hero or collision is needed. No time passes between
        // enter and exit, which is why a deferred stop still shows Delay, with only currentLoop
        // changed to -1.
        volume->OnEnter.Invoke(nullptr);
        EXPECT_EQ(yoyo->State(), c.afterEnter);
        volume->OnExit.Invoke(nullptr);
        EXPECT_EQ(yoyo->State(), c.afterExit);
        EXPECT_EQ(yoyo->currentLoop, c.loopAfterExit);

        // Only the trigger is destroyed first, so the volume's events can still be read. It must
        // take its handlers with it, or a later enter would call into a destroyed component.
        Engine::Object::DestroyImmediate(trigger);
        EXPECT_EQ(volume->OnEnter.Count(), 0u);
        EXPECT_EQ(volume->OnExit.Count(), 0u);
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Vorn::Gameplay
