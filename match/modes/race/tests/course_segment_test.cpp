// The race course's obstacle segment as the designers wrote it: idle while nobody is inside, running its
// spawner and its push while a walking hero crosses it, idle again once the hero has gone through.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/arena/HeroForceVolume.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/ObstacleSegment.h"
#include "match/modes/race/tests/RaceCourseScene.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Obstacle = Networking::NetworkSceneObject;

// Runs the real course scene on a server without clients, frame by frame and on a clock the test
// owns, so the timing does not depend on the speed of the machine. Tests steer a hero through its
// input and watch the segment, its spawner and its push.
class CourseSegment : public ::testing::Test {
protected:
    // Serves as both frame time and physics step, so one Frame advances the physics by one step.
    static constexpr float Step = 0.02f;

    void SetUp() override {
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        Engine::Time::SetFixedDeltaTime(Step);
        Testing::LoadRaceCourse();
        Frame();
        ASSERT_TRUE(server.Listen(0));
        InstallNetplayHooks();

        segment = Engine::FindObjectOfType<ObstacleSegment>();
        // The tests use these pointers without checking them again, so a course lacking one of the
        // parts must stop here.
        ASSERT_NE(segment, nullptr);
        ASSERT_EQ(segment->spawners.size(), 1u);
        spawner = segment->spawners[0].Get();
        ASSERT_NE(spawner, nullptr);
        push = segment->GetComponent<HeroForceVolume>();
        ASSERT_NE(push, nullptr);
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] { server.Shutdown(); });
        Netcode::SpawnRegistry::Clear();
        // The clock function captures the fixture and has to be removed before the fixture is
        // destroyed.
        Netcode::NetworkTime::SetLocalClock({});
    }

    /// A ready runner from a character template, standing at `at` facing the course; its input is ours.
    Character::Hero* Runner(const Engine::Vector3& at) {
        Engine::GameObject* recordObject = Engine::GameObject::Create("record");
        recordObject->AddComponent<Netcode::NetworkIdentity>();
        recordObject->AddComponent<PlayerBackendData>();
        auto* record = recordObject->AddComponent<PlayerData>();
        server.Spawn(recordObject);
        // Record and character carry the same controller id, and the record is spawned and marked
        // ready before the character exists.
        record->SetControllerID(1);
        record->SetIsReady(true);

        auto* heroTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/h_alien");
        EXPECT_NE(heroTemplate, nullptr);
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        object->transform()->SetPosition(at);
        auto* character = object->GetComponent<Networking::NetworkCharacter>();
        // Set before the spawn, so that network input does not replace what the test writes to the
        // hero's input.
        character->IgnoreNetworkInput = true;
        server.Spawn(object);
        character->SetControllerID(1);
        auto* hero = object->GetComponent<Character::Hero>();
        // Readiness takes some frames; the limit of 20 is 0.4 seconds, after which the check below
        // reports the failure.
        for (int i = 0; i < 20 && !hero->IsReady(); ++i) {
            Frame();
        }
        EXPECT_TRUE(hero->IsReady());
        return hero;
    }
    static Engine::Vector3 Pelvis(const Character::Hero* hero) { return hero->Body.Pelvis.trans->position(); }

    bool Running() const { return spawner->m_IsActive; }

    void Frame() {
        // The clock moves first, so network time already shows the new frame while the engine
        // steps.
        clock += Step;
        Engine::Application::Step(Step);
    }
    template <class F>
    bool FrameUntil(F&& done, float seconds) {
        // The time limit becomes a number of frames: 3 seconds at 0.02 are 150. The condition is
        // tested before each frame and once more after the last, so a change made by the final
        // frame still counts.
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    // Declared first and therefore destroyed last, after the server that works with its objects.
    Engine::Testing::EngineScope engine;
    double clock = 100.0;
    Netcode::NetworkServer server;
    ObstacleSegment* segment = nullptr;
    NetworkObstacleSpawner* spawner = nullptr;
    HeroForceVolume* push = nullptr;
};

TEST_F(CourseSegment, TheSegmentLiesBetweenTheFirstTwoCheckpointsAndIsIdleAlone) {
    const Engine::Vector3 centre = segment->transform()->position();
    // The box is relative to the segment, so its position is added before comparing with the
    // stretch from 21 to 35 along z.
    EXPECT_GT(centre.z + segment->volume.box.min.z, 21.0f);
    EXPECT_LT(centre.z + segment->volume.box.max.z, 35.0f);
    ASSERT_EQ(spawner->templates.size(), 1u);
    // The walking test reads the first two spawn points and relies on this minimum.
    EXPECT_GE(spawner->spawnPoints.size(), 2u);
    EXPECT_GT(spawner->objectLifetime, 0.0f);
    EXPECT_NE(push->force, Engine::Vector3::zero);

    // Fifty frames are one second, with nobody in the volume.
    for (int i = 0; i < 50; ++i) {
        Frame();
    }
    EXPECT_FALSE(Running());
    EXPECT_TRUE(spawner->AllSpawned.empty());
}

TEST_F(CourseSegment, AHeroWalkingThroughStartsItGetsPushedAndLeavesItIdle) {
    // Starts at z = 14, before the segment, and walks towards rising z, since the second part of
    // the move input is forward.
    Character::Hero* hero = Runner({0.0f, 0.0f, 14.0f});
    ASSERT_NE(hero->Body.Anchor.rigid, nullptr);
    hero->Input().move = {0.0f, 1.0f};

    // Up to the segment's start: nothing runs and nothing pushes.
    const float boxStart = segment->transform()->position().z + segment->volume.box.min.z;
    ASSERT_TRUE(FrameUntil([&] { return Pelvis(hero).z > boxStart - 3.0f; }, 6.0f));
    // The sideways position is taken 3 units before the box and compared 0.5 units before it.
    // Drift under 0.3 on that stretch shows that the push does not reach outside the volume.
    const float xBefore = Pelvis(hero).x;
    ASSERT_TRUE(FrameUntil([&] { return Pelvis(hero).z > boxStart - 0.5f; }, 3.0f));
    EXPECT_FALSE(Running());
    EXPECT_NEAR(Pelvis(hero).x, xBefore, 0.3f);

    ASSERT_TRUE(FrameUntil([&] { return !segment->InsideVolume.empty(); }, 3.0f));
    EXPECT_TRUE(Running());
    // Kept as the reference for the sideways push measured after the crossing.
    const Engine::Vector3 atEntry = hero->Body.Anchor.rigid->position();

    // The first batch: one obstacle at each spawn point, sent down the course.
    ASSERT_TRUE(FrameUntil([&] { return spawner->AllSpawned.size() >= 2; }, 1.5f));
    Frame(); // the launch takes effect in the physics step
    // Still exactly two after the extra frame: a second batch must not have started yet.
    ASSERT_EQ(spawner->AllSpawned.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        Obstacle* obstacle = spawner->AllSpawned[k];
        const Engine::Vector3 placed = spawner->spawnPoints[k].position;
        // The obstacle has already moved a little since it was placed, hence the tolerance.
        // Comparing by index also checks that the batch follows the order of the spawn points.
        EXPECT_LT((obstacle->transform()->position() - placed).Magnitude(), 0.5f) << k;
        EXPECT_EQ(obstacle->onOutOfBounds, Networking::OutOfRangeAction::DisableComponents);
        EXPECT_EQ(obstacle->boundingBoxMin, spawner->boundingBoxMin);
        EXPECT_EQ(obstacle->boundingBoxMax, spawner->boundingBoxMax);
        EXPECT_TRUE(spawner->IsRunning(obstacle));
        // A client makes what it is sent from the registered template.
        const auto* identity = obstacle->GetComponent<Netcode::NetworkIdentity>();
        ASSERT_NE(identity, nullptr);
        EXPECT_EQ(Netcode::SpawnRegistry::Find(identity->assetId()), spawner->templates[0]->gameObject());
        ASSERT_NE(obstacle->Rigid(), nullptr);
        // Negative z is against the walking direction, so the obstacles come towards the hero.
        EXPECT_LT(obstacle->Rigid()->velocity().z, 0.0f);
    }

    // Pushed across the strip while inside.
    ASSERT_TRUE(FrameUntil([&] { return segment->InsideVolume.empty(); }, 6.0f));
    // Only the direction of the sideways force matters, so the check works for a push to either
    // side. With a force of -4 along x, `across` is (-1, 0, 0), and a move from x = 0 to x = -0.7
    // counts as 0.7.
    const Engine::Vector3 across = Engine::Vector3(push->force.x, 0.0f, 0.0f).Normalized();
    EXPECT_GT(Engine::Vector3::Dot(hero->Body.Anchor.rigid->position() - atEntry, across), 0.5f);

    // Through and gone: the segment stops.
    hero->Input().move = {0.0f, 0.0f};
    // Ten frames, or 0.2 seconds, are allowed for the segment to notice the empty volume and stop
    // its spawner.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_FALSE(Running());
}

} // namespace
} // namespace Vorn::Gameplay
