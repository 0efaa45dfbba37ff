// Visual slow motion: the shown clock of one object against its true motion, the recorded history, the
// networked object's targets and the removal on a headless process.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "netplay/NetworkTransform.h"
#include "netplay/TransformSyncSettings.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/effects/SlowMotionHeroEffect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using State = SlowMotionEffectState;

/// Moves its object along x at a constant speed in the frame step, as the simulation would.
class Mover : public Engine::Behaviour {
public:
    // In units per second, along x; a negative value moves the object backwards.
    float speed = 1.0f;

protected:
    // Uses the engine's scaled frame time, so a change to the global time scale would slow this
    // object too. The tests rely on that to show that the effect leaves the simulation alone.
    void Update() override {
        transform()->SetLocalPosition(transform()->localPosition() +
                                      Vector3(speed * Engine::Time::deltaTime(), 0, 0));
    }
};

/// On the camera's object: what the camera draws of the target, between its cull and its render.
class Probe : public Engine::Behaviour {
public:
    // A reference rather than a raw pointer, set by Build after the component is added and before
    // the first frame is stepped.
    Engine::Ref<Engine::Transform> target;
    float shownX = 0.0f;

protected:
    // By this point in the frame the effect has written the delayed pose into the transform, and
    // it puts the true pose back after rendering. Reading the position here is therefore the one
    // way to see what the player sees.
    void OnPreRender() override { shownX = target->localPosition().x; }
};

// The tests compare two readings of the same transform: the probe's shownX, taken during
// rendering, and TrueX, taken between frames. The gap between them is the delay the effect has
// built up.
class SlowMotionTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
    Engine::GameObject* moving = nullptr;
    Mover* mover = nullptr;
    SlowMotionEffect* effect = nullptr;
    Probe* probe = nullptr;

    /// A camera and an object moving at `speed` with a plain effect on its transform.
    void Build(float speed) {
        // The camera has to exist with its tag before the first step, because the effect picks up
        // its main camera in that frame.
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        moving = Engine::GameObject::Create("moving");
        mover = moving->AddComponent<Mover>();
        mover->speed = speed;
        effect = moving->AddComponent<SlowMotionEffect>();
        SlowMotionTarget target;
        target.trans = Engine::Ref<Engine::Transform>(moving->transform());
        effect->targets.push_back(target);
        probe = cameraObject->AddComponent<Probe>();
        probe->target = Engine::Ref<Engine::Transform>(moving->transform());
        Engine::Application::Step(1.0f / 60.0f); // the effect's first frame takes the camera
        // A fatal assertion leaves only this helper, not the test that called it, and it requires
        // the helper to return void.
        ASSERT_EQ(effect->MainCamera(), cameraObject->GetComponent<Engine::Camera>());
    }

    // Meant to be read between steps, when the transform holds its newest pose again.
    float TrueX() const { return moving->transform()->localPosition().x; }
};

// The default envelope is an attack of 0.1 s, a sustain up to 0.6 s and a decay up to 1.1 s. The
// rows vary speed, direction and frame length, so the shown speed must come from elapsed time and
// not from a number of frames.
TEST_F(SlowMotionTest, TheDefaultPresetShowsATenthOfTheSpeedInSustainAndTheTruePoseAfterItsEnd) {
    const struct {
        float speed;
        float frame;
    } rows[] = {{1.0f, 1.0f / 60.0f}, {4.0f, 1.0f / 60.0f}, {2.5f, 1.0f / 30.0f}, {-3.0f, 1.0f / 45.0f}};
    for (const auto& row : rows) {
        // Each row starts from an empty engine; otherwise the camera and the moving object of the
        // row before would still be there.
        Engine::Application::Shutdown();
        Build(row.speed);
        const std::string name = "speed " + std::to_string(row.speed) + " frame " + std::to_string(row.frame);
        const float start = Engine::Time::time();
        const float startX = TrueX();
        effect->SlowMotion(SlowMotionSettings{});
        EXPECT_EQ(effect->State(), State::Attack) << name;
        float lastShown = probe->shownX;
        float lastTime = start;
        bool sawSustain = false;
        // The small margin absorbs the rounding that builds up when frame times are added, so the
        // loop does not take an extra frame at the end of the envelope.
        while (Engine::Time::time() < start + 1.1f - 1e-4f) {
            Engine::Application::Step(row.frame);
            const float now = Engine::Time::time();
            // The speed is a difference between two frames, so both must lie after the attack. At
            // 1/45 s per frame, frame 5 is at 0.111 s, which makes the step from frame 5 to frame
            // 6 the first one measured.
            if (effect->State() == State::Sustain && now - row.frame >= start + 0.1f) {
                sawSustain = true;
                // The slope of the shown position over real time. For a speed of 4 it must be 0.4,
                // give or take 0.008; the tolerance scales with the speed.
                EXPECT_NEAR((probe->shownX - lastShown) / (now - lastTime), 0.1f * row.speed,
                            0.002f * std::abs(row.speed))
                    << name << " at " << now - start;
            }
            EXPECT_NEAR(TrueX(), startX + row.speed * (now - start), 1e-4f)
                << name << ": the simulation runs on";
            // The slowdown belongs to one object, so the global clock must stay untouched.
            EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << name;
            lastShown = probe->shownX;
            lastTime = now;
        }
        EXPECT_TRUE(sawSustain) << name;
        // One frame past the end of the envelope, where the shown pose has to meet the true one
        // again without a remaining lag.
        Engine::Application::Step(row.frame);
        EXPECT_FALSE(effect->InSlowMo()) << name;
        EXPECT_NEAR(probe->shownX, TrueX(), 1e-4f) << name << ": caught up";
    }
}

TEST_F(SlowMotionTest, ASlowedScaleOfZeroFreezesTheShownPoseInSustain) {
    Build(2.0f);
    const float start = Engine::Time::time();
    // There is no attack here, so the first stepped frame is already in sustain, and the shown
    // clock stands still from the moment of the call.
    effect->SlowMotion(0.0f, 0.2f, 0.5f, 0.0f, Engine::Ease::OutCubic, Engine::Ease::InExpo);
    std::vector<float> shown;
    // Stops one frame short of the end of sustain. At 60 frames per second, 0.2 s is 12 frames, so
    // 11 are stepped and checked.
    while (Engine::Time::time() + 1.0f / 60.0f < start + 0.2f - 1e-3f) {
        Engine::Application::Step(1.0f / 60.0f);
        EXPECT_EQ(effect->State(), State::Sustain);
        shown.push_back(probe->shownX);
    }
    // Makes sure the loop really ran; with an empty list the comparison below would pass without
    // checking anything.
    ASSERT_GE(shown.size(), 10u);
    for (float x : shown) {
        EXPECT_NEAR(x, shown.front(), 1e-5f);
    }
    // The true object moves on meanwhile: 11 frames at speed 2 make about 0.367, just above the
    // 0.35 asked for.
    EXPECT_GT(TrueX(), shown.front() + 0.35f);
}

TEST_F(SlowMotionTest, ACallInSustainExtendsItWithoutResettingTheClockOrANewAttack) {
    Build(1.0f);
    const float start = Engine::Time::time();
    effect->SlowMotion(SlowMotionSettings{});
    // Steps to about 0.3 s, well inside the first sustain, which runs from 0.1 s to 0.6 s.
    while (Engine::Time::time() < start + 0.3f) {
        Engine::Application::Step(1.0f / 60.0f);
    }
    ASSERT_EQ(effect->State(), State::Sustain);
    // Taken right before the second call, to be compared right after it with no frame in between.
    const float shownClock = effect->ModifiedTime();
    const float second = Engine::Time::time();
    SlowMotionSettings slower;
    slower.slowedTimeScale = 0.2f;
    effect->SlowMotion(slower);
    EXPECT_EQ(effect->State(), State::Sustain) << "no new attack";
    EXPECT_FLOAT_EQ(effect->ModifiedTime(), shownClock) << "the shown clock is not reset";
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(effect->ModifiedTimeScale(), 0.2f) << "the new slowed speed";
    // The sustain now ends 0.6 s after the second call. The first call alone would have ended it
    // about 0.3 s after that point, so the later frames of this loop prove the extension.
    while (Engine::Time::time() + 1.0f / 60.0f < second + 0.6f - 1e-3f) {
        Engine::Application::Step(1.0f / 60.0f);
        EXPECT_EQ(effect->State(), State::Sustain) << "at " << Engine::Time::time() - start;
    }
    while (Engine::Time::time() < second + 1.1f + 1e-3f) {
        Engine::Application::Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(effect->InSlowMo());
}

TEST_F(SlowMotionTest, AfterRenderingTheTransformHoldsItsNewestPoseAndTheEventsFollowTheEnvelope) {
    Build(3.0f);
    std::vector<bool> raised;
    // Subscribed before the call so that the event for the start is recorded as well.
    effect->OnSlowMotion.Add(Engine::Action<bool>([&](bool on) { raised.push_back(on); }));
    effect->SlowMotion(SlowMotionSettings{});
    // 80 frames are about 1.33 s, longer than the 1.1 s envelope, so both the start and the end
    // fall inside the loop.
    for (int frame = 0; frame < 80; ++frame) {
        const float before = TrueX();
        Engine::Application::Step(1.0f / 60.0f);
        // If the delayed pose were left in the transform after rendering, the mover would continue
        // from it and the gain per frame would not be 0.05.
        EXPECT_NEAR(TrueX(), before + 3.0f / 60.0f, 1e-5f) << "frame " << frame;
        // The first frames are left out because the lag is still building up during the attack.
        if (effect->InSlowMo() && frame > 3) {
            EXPECT_LT(probe->shownX, TrueX() - 0.01f) << "frame " << frame;
        }
    }
    // Exactly one event at the start and one at the end; the changes between attack, sustain and
    // decay raise nothing.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(SlowMotionTest, AnEffectWithoutTargetsIgnoresTheCall) {
    Build(1.0f);
    effect->targets.clear();
    effect->SlowMotion(SlowMotionSettings{});
    EXPECT_FALSE(effect->InSlowMo());
    EXPECT_EQ(effect->State(), State::None);
}

// During decay the history is thinned: a snapshot is stored only when enough time has passed since
// the second newest one. With an interval of 0.3 s at 60 frames per second, that keeps about
// frames 0, 1, 18, 19, 36, 37 and so on.
TEST(SlowMotionTargetHistory, DuringDecayFramesAreRecordedInPairsAboutEveryInterval) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject* object = Engine::GameObject::Create("target");
    const float intervals[] = {0.3f, 0.2f, 0.45f};
    for (const float interval : intervals) {
        SlowMotionTarget target;
        target.frameIntervalOnDecay = interval;
        target.trans = Engine::Ref<Engine::Transform>(object->transform());
        std::vector<float> kept;
        for (int frame = 0; frame <= 120; ++frame) {
            const float at = static_cast<float>(frame) / 60.0f;
            // AddSnapshot may decline to store, so a change in the count is what tells a kept
            // frame from a skipped one.
            const int before = target.Count();
            target.AddSnapshot(at, State::Decay);
            if (target.Count() > before) {
                kept.push_back(at);
            }
        }
        // Each kept snapshot lies at least the interval after the one before the newest, so they come two
        // frames together, a pair per interval.
        for (std::size_t i = 2; i < kept.size(); ++i) {
            EXPECT_GE(kept[i] - kept[i - 2], interval - 1e-4f) << interval << " at " << kept[i];
            // The upper bound allows two frames of lateness, since a snapshot can only be taken on
            // a frame and not exactly when the interval is over.
            EXPECT_LT(kept[i] - kept[i - 2], interval + 2.0f / 60.0f) << interval << " at " << kept[i];
        }
        const float pairs = 2.0f / interval;
        // Over two seconds an interval of 0.3 s gives about 6.7 pairs, or 13.3 snapshots. The
        // tolerance covers a pair cut off at either end of the run.
        EXPECT_NEAR(static_cast<float>(kept.size()), 2.0f * pairs, 2.5f) << interval;
    }
}

TEST(SlowMotionTargetHistory, AFullHistoryGrowsByHalfAndKeepsOneSnapshotOlderThanTheShownTime) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject* object = Engine::GameObject::Create("target");
    SlowMotionTarget target;
    target.trans = Engine::Ref<Engine::Transform>(object->transform());
    // Fills the history to its capacity with the times 0 to 89, so the first row of the table
    // meets a full buffer.
    for (int i = 0; i < SlowMotionTarget::InitialCapacity; ++i) {
        target.AddSnapshot(static_cast<float>(i), State::Sustain);
    }
    const struct {
        float time;
        int capacity;
        int count;
        float front;
    } rows[] = {
        {0.0f, 136, 90, 0.0f},   // full: grows to 90 * 3 / 2 + 1
        {0.5f, 136, 90, 0.0f},   // one older snapshot stays
        {10.5f, 136, 80, 10.0f}, // the ten before it go
        {10.5f, 136, 80, 10.0f}, // again: nothing more to drop
        {500.0f, 136, 1, 89.0f}, // past the newest: the newest stays
    };
    // The rows work on the same history one after another, so each starts from what the row before
    // has left and their order matters.
    for (const auto& row : rows) {
        // The newest snapshot not later than the shown time has to stay, so that the shown time
        // lies between two poses. At 10.5 the snapshots 0 to 9 go, 10 stays beside 11, and 80 of
        // the 90 remain.
        target.RemoveOutdated(row.time);
        EXPECT_EQ(target.Capacity(), row.capacity) << row.time;
        EXPECT_EQ(target.Count(), row.count) << row.time;
        EXPECT_EQ(target.At(0).time, row.front) << row.time;
    }
}

TEST(SlowMotionEffects, ANetworkedEffectTracksWhatItsReplicatorSynchronises) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject* object = Engine::GameObject::Create("networked");
    Engine::GameObject* child = Engine::GameObject::Create("child", object->transform());
    // Keeps the parts asleep until the replicator has its targets; the effect sits on the child
    // and is held back by its inactive parent.
    object->SetActive(false);
    auto* replicator = object->AddComponent<Networking::NetworkTransform>();
    Networking::TransformSyncSettings whole(object->transform(), Networking::TransformSpace::Local,
                                            Networking::TransformSpace::Local);
    Networking::TransformSyncSettings turning(child->transform(), Networking::TransformSpace::Local,
                                              Networking::TransformSpace::Local);
    // The second target departs from the defaults in both ways: position is not synchronised and
    // must not be tracked, while any scale mode other than none must be. The first target shows
    // the default of position and rotation without scale.
    turning.positionSynchMode = Networking::PositionSyncMode::NONE;
    turning.scaleSynchMode = Networking::ScaleSyncMode::UNIFORM;
    replicator->targets = {whole, turning};
    auto* effect = child->AddComponent<SlowMotionEffectNetworked>();
    object->SetActive(true);
    ASSERT_EQ(effect->targets.size(), 2u);
    EXPECT_EQ(effect->targets[0].trans.Get(), object->transform());
    EXPECT_TRUE(effect->targets[0].trackPosition && effect->targets[0].trackRotation);
    EXPECT_FALSE(effect->targets[0].trackScale);
    EXPECT_EQ(effect->targets[1].trans.Get(), child->transform());
    EXPECT_FALSE(effect->targets[1].trackPosition);
    EXPECT_TRUE(effect->targets[1].trackRotation && effect->targets[1].trackScale);
}

TEST(SlowMotionEffects, EachKindRemovesItselfOnAHeadlessProcessWithoutAnError) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    // Set before the components are added, because the object is active and they wake inside
    // AddComponent.
    Engine::Application::SetCommandLine({"-batchmode"});
    Engine::GameObject* object = Engine::GameObject::Create("headless");
    object->AddComponent<SlowMotionEffect>();
    object->AddComponent<SlowMotionEffectNetworked>();
    object->AddComponent<SlowMotionHeroEffect>();
    // Checked before the frame is stepped: on a headless process the effects must not enter the
    // list of spawned ones even for the moment until they are removed.
    EXPECT_TRUE(SlowMotionEffect::Spawned.empty());
    Engine::Application::Step(1.0f / 60.0f);
    Engine::Application::SetCommandLine({});
    EXPECT_EQ(object->GetComponent<SlowMotionEffect>(), nullptr);
    EXPECT_TRUE(SlowMotionEffect::Spawned.empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

} // namespace
} // namespace Vorn::Gameplay
