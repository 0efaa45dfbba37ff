// The collected-items particle flow: when particles launch and land, which ones are visible, the counter,
// the sound and burst pacing, joining a running flow, and every way a flow ends early.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/TaskMaster.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/battlepass/UICollectItemsParticleFX.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

/// Records when each hook ran and whether the base played its effect then.
class RecordingCollectFlow : public UICollectItemsParticleFX {
    ENGINE_TYPE("Tests.RecordingCollectFlow")
public:
    // Spawns and landings hold the clock at the hook, one entry per particle. The two effect lists
    // hold the timestamps the base class stored, one entry per effect played, and are therefore
    // shorter when effects are paced.
    std::vector<float> spawns;
    std::vector<float> landings;
    std::vector<float> spawnEffects;
    std::vector<float> landingEffects;
    int plays = 0;
    int finishes = 0;

    void OnPlay() override {
        UICollectItemsParticleFX::OnPlay();
        ++plays;
    }
    void OnFinished() override {
        UICollectItemsParticleFX::OnFinished();
        ++finishes;
    }
    void OnParticleSpawn() override {
        // The base moves this timestamp when it plays the launch effect. Reading it before and
        // after the base call shows whether this launch made a sound, without touching the pacing
        // itself.
        const float before = lastSpawnFXTimestamp;
        UICollectItemsParticleFX::OnParticleSpawn();
        spawns.push_back(Engine::Time::time());
        if (lastSpawnFXTimestamp != before) {
            spawnEffects.push_back(lastSpawnFXTimestamp);
        }
    }
    void OnParticleFinished() override {
        // Same comparison as for launches, against the separate landing timestamp, so the two
        // kinds of effect are measured independently.
        const float before = lastFinishFXTimestamp;
        UICollectItemsParticleFX::OnParticleFinished();
        landings.push_back(Engine::Time::time());
        if (lastFinishFXTimestamp != before) {
            landingEffects.push_back(lastFinishFXTimestamp);
        }
    }
};

// Time bounds in the tests are given in frames of this length, because launches and landings can
// only be noticed on a frame.
constexpr float Frame = 1.0f / 60.0f;
constexpr float Lifetime = 1.0f;

class CollectParticlesTest : public ::testing::Test {
protected:
    CollectParticlesTest() {
        RegisterBattlePassTypes();
        // The render log is shared by all tests in the process, and Emits() counts its lines, so
        // entries left by an earlier test would be counted too.
        Engine::NullRenderLog::Clear();
        root = Engine::GameObject::Create("KeysBar");
        // The x and y are the end point for the distance test, and the depth of 5 shows up in the
        // emit position of launched particles.
        root->transform()->SetPosition(Engine::Vector3(10.0f, 0.0f, 5.0f));
        flow = root->AddComponent<RecordingCollectFlow>();
        // The attracting system sits on the root itself and the burst system on a child, so the
        // render log names them "KeysBar" and "Burst". Emits() relies on those object names.
        attract = Quiet(root->AddComponent<Engine::ParticleSystem>());
        attract->main().startLifetime = Lifetime;
        flow->attractParticle = attract;
        auto* burstObject = Engine::GameObject::Create("Burst", root->transform());
        flow->finishParticle = Quiet(burstObject->AddComponent<Engine::ParticleSystem>());
        auto* counterObject = Engine::GameObject::Create("Counter", root->transform());
        // Starts hidden, so a visible counter later must have been switched on by Play.
        counterObject->SetActive(false);
        counter = counterObject->AddComponent<UI::LocalizedUIText>();
        counter->text = counterObject->AddComponent<Engine::UI::Label>();
        flow->countText = counter;
    }

    /// Systems that only emit when told to.
    static Engine::ParticleSystem* Quiet(Engine::ParticleSystem* system) {
        // Particles emitted by the system on its own would spoil the particle counts the tests
        // compare with what the flow launched.
        system->emission().enabled = false;
        system->Stop();
        return system;
    }

    static void Run(float seconds) { Engine::Application::StepFor(seconds, Frame); }
    static int Emits(const char* system, int count) {
        // The particle count is part of the matched text: a burst of two and a burst of three are
        // different lines and have to be asked for separately.
        return Engine::NullRenderLog::Count("emit " + std::to_string(count) + " on " + system);
    }
    bool TaskRegistered() const {
        // HasInstance is asked first, so the check does not reach for the scheduler when there is
        // none.
        return SharedUtility::TaskMaster::HasInstance() &&
               SharedUtility::TaskMaster::Inst()->Listeners.Contains(flow->taskId);
    }
    bool Idle() const {
        // A task id of 0 means no task is running. A flow with id 0 but particles left in one of
        // the lists does not count as idle.
        return flow->taskId == 0 && flow->Scheduled.empty() && flow->Playing.empty() &&
               flow->Finished.empty();
    }

    // Declared before the pointers and built before the constructor body runs, so the engine
    // exists by the time the body creates its first object.
    Engine::Testing::EngineScope engine;
    Engine::GameObject* root = nullptr;
    RecordingCollectFlow* flow = nullptr;
    Engine::ParticleSystem* attract = nullptr;
    UI::LocalizedUIText* counter = nullptr;
};

TEST_F(CollectParticlesTest, LaunchesSpreadOverTheWindowAndTheLastLandsALifetimeAfterPlay) {
    const int counts[] = {1, 2, 7, 100};
    for (const int count : counts) {
        SCOPED_TRACE(count);
        // One flow serves all four counts, so the records of the previous round are emptied first.
        flow->spawns.clear();
        flow->landings.clear();
        flow->finishes = 0;
        Engine::Application::Step(Frame);
        const float start = Engine::Time::time();
        flow->Play(count, Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(flow->Scheduled.size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(flow->spawns.empty()) << "nothing launches inside Play";
        // The last landing is due one lifetime after Play. The extra 0.1 s is six frames of slack.
        Run(Lifetime + 0.1f);
        ASSERT_EQ(flow->spawns.size(), static_cast<std::size_t>(count));
        ASSERT_EQ(flow->landings.size(), static_cast<std::size_t>(count));
        EXPECT_GT(flow->spawns.front(), start);
        // One frame is about 0.017 s and the bound about 0.025 s, so a launch on the second frame,
        // at about 0.033 s, would fail.
        EXPECT_LE(flow->spawns.front(), start + Frame * 1.5f) << "the first launches on the next frame";
        EXPECT_LE(flow->spawns.back(), start + 0.4f + Frame) << "launches end within the window";
        // The lifetime is counted from Play and not from the last launch. If launches span 0.3 s,
        // the last particle still lands at about 1.0 s and the first at about 0.7 s.
        EXPECT_GT(flow->landings.back(), start + Lifetime);
        EXPECT_LE(flow->landings.back(), start + Lifetime + Frame * 1.5f);
        // Each particle flies the same time, so the landings are as spread as the launches.
        EXPECT_NEAR(flow->landings.back() - flow->landings.front(),
                    flow->spawns.back() - flow->spawns.front(), Frame * 1.5f);
        // OnFinished runs once per flow, however many particles it had.
        EXPECT_EQ(flow->finishes, 1);
        EXPECT_TRUE(Idle());
        EXPECT_FALSE(counter->gameObject()->activeSelf());
    }
}

TEST_F(CollectParticlesTest, OnlyTheFirstParticlesUpToTheLimitAreVisible) {
    const struct {
        int count;
        int limit;
        int visible;
    } rows[] = {{1, 80, 1}, {80, 80, 80}, {81, 80, 81}, {100, 80, 81}, {5, 2, 3}, {5, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.count << " particles, limit " << row.limit);
        // Emits() counts since the last clear, so without this the visible particles of earlier
        // rows would add up.
        Engine::NullRenderLog::Clear();
        flow->maxParticleEmitCount = row.limit;
        flow->Play(row.count, Engine::Vector2(0.0f, 0.0f));
        // The counter states the full count, including the particles that are not drawn.
        EXPECT_EQ(counter->GetTextValue(), "+" + std::to_string(row.count));
        EXPECT_TRUE(counter->gameObject()->activeSelf());
        Run(Lifetime + 0.1f);
        // Visible particles are emitted one at a time, so the number of "emit 1" lines is the
        // number of visible particles.
        EXPECT_EQ(Emits("KeysBar", 1), row.visible);
        EXPECT_EQ(flow->landings.size(), static_cast<std::size_t>(row.count)) << "hidden ones land too";
        flow->landings.clear();
    }
}

TEST_F(CollectParticlesTest, LaunchedParticlesStartAtTheSourceAtTheSystemsDepthWithTheFlightTime) {
    flow->Play(3, Engine::Vector2(-2.0f, 4.0f));
    // All launches are over by about 0.4 s and no landing comes before about 0.6 s, so at 0.5 s
    // all three are in flight and Playing is not empty.
    Run(0.5f);
    ASSERT_EQ(attract->particleCount(), 3);
    for (const Engine::Particle& particle : attract->GetParticles()) {
        EXPECT_FLOAT_EQ(particle.startLifetime, Lifetime);
    }
    // The source has only x and y. The depth of 5 is that of the particle system.
    EXPECT_EQ(flow->Playing.front().emitParams.position, Engine::Vector3(-2.0f, 4.0f, 5.0f));
}

TEST_F(CollectParticlesTest, DistanceBasedFlightTimeIsThePlanarDistanceOverTheSpeed) {
    // Sources around the bar (at 10, 0; depth ignored); each flight lasts distance / 2 seconds.
    const struct {
        Engine::Vector2 source;
        // From (10, 0) to (13, 4) is 3 across and 4 up, a distance of 5, and 5 / 2 gives 2.5 s.
        // Counting the depth of 5 as well would give about 3.5 s.
        float flight;
    } rows[] = {{{13.0f, 4.0f}, 2.5f}, {{7.0f, -4.0f}, 2.5f}, {{10.0f, 1.0f}, 0.5f}, {{4.0f, 0.0f}, 3.0f}};
    flow->distanceBasedLifetime = true;
    flow->distancePerSecond = 2.0f;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.source.x << ", " << row.source.y);
        flow->landings.clear();
        const float start = Engine::Time::time();
        flow->Play(4, row.source);
        ASSERT_EQ(flow->Scheduled.size(), 4u);
        // The flight time is already on the queued particle before it launches, in place of the
        // system's own one-second lifetime.
        EXPECT_FLOAT_EQ(*flow->Scheduled.front().emitParams.startLifetime, row.flight);
        Run(row.flight + 0.1f);
        ASSERT_EQ(flow->landings.size(), 4u);
        EXPECT_GE(flow->landings.back(), start + row.flight - 1e-4f); // float sums of the launch offsets
        EXPECT_LE(flow->landings.back(), start + row.flight + Frame * 1.5f);
    }
}

TEST_F(CollectParticlesTest, SoundsAndBurstsAreSpacedByTheInterval) {
    flow->Play(100, Engine::Vector2(0.0f, 0.0f));
    Run(Lifetime + 0.1f);
    ASSERT_EQ(flow->spawns.size(), 100u);
    // Checked first because the spacing loop below would pass over an empty list without comparing
    // anything.
    ASSERT_FALSE(flow->spawnEffects.empty());
    ASSERT_FALSE(flow->landingEffects.empty());
    EXPECT_LT(flow->spawnEffects.size(), 10u) << "100 launches over 0.4 s make only a few sounds";
    for (const auto* effects : {&flow->spawnEffects, &flow->landingEffects}) {
        for (std::size_t i = 1; i < effects->size(); ++i) {
            // Neighbouring effects must be strictly more than the interval apart, for launches and
            // landings alike.
            EXPECT_GT((*effects)[i] - (*effects)[i - 1], flow->FXInterval());
        }
    }
    // Every landing effect bursts two or three particles at the end point.
    const int bursts = Emits("Burst", 2) + Emits("Burst", 3);
    // Equality rules out both a landing sound without a burst and a burst without a sound.
    EXPECT_EQ(bursts, static_cast<int>(flow->landingEffects.size()));
}

TEST_F(CollectParticlesTest, ASecondPlayJoinsTheRunningFlow) {
    flow->Play(5, Engine::Vector2(0.0f, 0.0f));
    const std::int32_t task = flow->taskId;
    ASSERT_GE(task, 1);
    // At 0.2 s the first five are still under way, so the second Play meets a running flow.
    Run(0.2f);
    flow->Play(3, Engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(flow->taskId, task) << "one task for both";
    EXPECT_EQ(flow->plays, 2);
    // The total of 5 + 3, not the 3 of the latest call.
    EXPECT_EQ(counter->GetTextValue(), "+8") << "the counter shows every particle of the flow";
    Run(Lifetime + 0.1f);
    EXPECT_EQ(flow->landings.size(), 8u);
    // Two plays but one finish: the flow ends when the last particle of both batches has landed.
    EXPECT_EQ(flow->finishes, 1);
    EXPECT_TRUE(Idle());
}

TEST_F(CollectParticlesTest, TheOverrideEndPointMovesBothSystems) {
    auto* end = Engine::GameObject::Create("KeysValue")->AddComponent<Engine::UI::RectTransform>();
    end->transform()->SetPosition(Engine::Vector3(3.0f, 7.0f, 1.0f));
    Engine::Vector3 where;
    EXPECT_FALSE(flow->TryGetOverrideEndPosition(where));
    // With no override the method returns false and the out value still equals a default vector,
    // so a caller must look at the result before using it.
    EXPECT_EQ(where, Engine::Vector3());
    flow->overrideEndPosition = end;
    ASSERT_TRUE(flow->TryGetOverrideEndPosition(where));
    EXPECT_EQ(where, Engine::Vector3(3.0f, 7.0f, 1.0f));
    flow->Play(2, Engine::Vector2(0.0f, 0.0f));
    // Both systems are at the end point as soon as Play returns, with no frame in between, and the
    // end point's own depth of 1 is taken over too.
    EXPECT_EQ(attract->transform()->position(), where);
    EXPECT_EQ(flow->finishParticle->transform()->position(), where);
}

TEST_F(CollectParticlesTest, StopEndsEverythingAtOnce) {
    flow->Play(10, Engine::Vector2(0.0f, 0.0f));
    // Far enough for launches but before the first landing at about 0.6 s, so the stop hits
    // particles in flight.
    Run(0.3f);
    ASSERT_FALSE(flow->Playing.empty());
    ASSERT_TRUE(TaskRegistered());
    // Kept aside because Stop sets the flow's own id back to 0.
    const std::int32_t task = flow->taskId;
    flow->Stop();
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(SharedUtility::TaskMaster::Inst()->Listeners.Contains(task));
    EXPECT_FALSE(counter->gameObject()->activeSelf());
    EXPECT_FALSE(attract->isEmitting());
    const std::size_t landed = flow->landings.size();
    Run(Lifetime);
    EXPECT_EQ(flow->landings.size(), landed) << "nothing lands after the stop";
    // OnFinished belongs to a flow that ran to its end. A stopped one does not report it.
    EXPECT_EQ(flow->finishes, 0);
}

TEST_F(CollectParticlesTest, HidingTheEnclosingScreenStopsTheFlow) {
    auto* canvasObject = Engine::GameObject::Create("UICanvas");
    // Canvas and screen stay inactive until the id and the element list are filled, so both wake
    // with complete data.
    canvasObject->SetActive(false);
    auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
    auto* screenObject = Engine::GameObject::Create("Arena");
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<UI::UIElement>();
    screen->mID = 91001;
    canvas->uiElements.emplace_back(screen);
    // The flow must be under the screen before the first step, since that is when it looks for the
    // screen to follow.
    root->transform()->SetParent(screenObject->transform());
    screenObject->SetActive(true);
    canvasObject->SetActive(true);
    screen->Show();
    Engine::Application::Step(Frame); // the flow starts and finds its screen
    flow->Play(10, Engine::Vector2(0.0f, 0.0f));
    Run(0.3f);
    ASSERT_FALSE(flow->Playing.empty());
    screen->Hide();
    // The flow is given one frame to react to the hidden screen before it is checked.
    Engine::Application::Step(Frame);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(counter->gameObject()->activeSelf());
    EXPECT_EQ(flow->finishes, 0);
}

TEST_F(CollectParticlesTest, DestroyingTheFlowMidwayLeavesNoTaskBehind) {
    flow->Play(10, Engine::Vector2(0.0f, 0.0f));
    Run(0.2f);
    // Read while the flow still exists. After Destroy the flow pointer must not be used, which
    // also rules out TaskRegistered(), so the last check goes by this copy.
    const std::int32_t task = flow->taskId;
    ASSERT_TRUE(TaskRegistered());
    Engine::Object::Destroy(root);
    Run(0.2f); // the scheduler would call the destroyed listener
    EXPECT_FALSE(SharedUtility::TaskMaster::Inst()->Listeners.Contains(task));
}

} // namespace
} // namespace Vorn::Game::Menu
