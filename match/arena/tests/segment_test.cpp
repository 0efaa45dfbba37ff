// Course segments and presence volumes: a segment's props and spawners start with the first hero inside
// and stop only when the last one has left; a pickup-style volume forgets its heroes when switched off.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/ObstacleSegment.h"
#include "match/arena/RigidbodyFollowPosition.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/YoyoRigidbody.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class SegmentTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Listen();
        InstallNetplayHooks();
        Engine::GameObject* props = Engine::GameObject::Create("props");
        yoyo = props->AddComponent<YoyoRigidbody>();
        rotate = props->AddComponent<RotateRigidbody>();
        follow = props->AddComponent<RigidbodyFollowPosition>();
        spawner = Engine::GameObject::Create("spawner")->AddComponent<NetworkObstacleSpawner>();
        // Switched on, it would try a batch; it has nothing to spawn.
        spawner->initialInterval = 1000.0f;
        spawner->SetActivity(true);

        // The segment is made inactive so that its fields are set before it wakes.
        Engine::GameObject* object = Engine::GameObject::Create("segment");
        object->SetActive(false);
        segment = object->AddComponent<ObstacleSegment>();
        segment->volume.box.min = {-5.0f, -2.0f, -5.0f};
        segment->volume.box.max = {5.0f, 2.0f, 5.0f};
        segment->yoyoRigids = {yoyo};
        segment->rotateRigids = {rotate};
        segment->rigidFollowTarget = {follow};
        segment->spawners = {spawner};
        object->SetActive(true);
    }
    /// A stand-in hero with its pelvis at `at`, started up as the authority's.
    Engine::Transform* HeroAt(std::uint8_t controller, const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        pelvis->transform()->SetPosition(at);
        object->AddComponent<Character::Hero>();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        PlayerData* record = Record("record" + std::to_string(controller));
        record->SetControllerID(controller);
        record->SetIsReady(true);
        return pelvis->transform();
    }
    bool Running() const {
        return yoyo->m_state != YoyoState::Disabled && spawner->m_IsActive && rotate->enabled() &&
               follow->enabled();
    }
    bool Stopped() const {
        return yoyo->m_state == YoyoState::Disabled && !spawner->m_IsActive && !rotate->enabled() &&
               !follow->enabled();
    }

    YoyoRigidbody* yoyo = nullptr;
    RotateRigidbody* rotate = nullptr;
    RigidbodyFollowPosition* follow = nullptr;
    NetworkObstacleSpawner* spawner = nullptr;
    ObstacleSegment* segment = nullptr;
};

TEST_F(SegmentTest, ItRunsWhileAnyHeroIsInside) {
    EXPECT_FALSE(yoyo->playOnStart);
    Step();
    EXPECT_TRUE(Stopped());

    Engine::Transform* first = HeroAt(1, {1.0f, 0.0f, 0.0f});
    Engine::Transform* second = HeroAt(2, {-1.0f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(segment->InsideVolume.size(), 2u);
    EXPECT_TRUE(Running());

    first->SetPosition({30.0f, 0.0f, 0.0f});
    Step();
    Step();
    EXPECT_EQ(segment->InsideVolume.size(), 1u);
    EXPECT_TRUE(Running());

    second->SetPosition({-30.0f, 0.0f, 0.0f});
    Step();
    Step();
    EXPECT_TRUE(segment->InsideVolume.empty());
    EXPECT_TRUE(Stopped());
}

TEST_F(SegmentTest, SwitchingTheSegmentOffStopsItAndForgetsItsHeroes) {
    HeroAt(1, {0.0f, 0.0f, 0.0f});
    std::vector<std::string> events;
    segment->OnEnter.Add([&](Character::Hero*) { events.push_back("enter"); });
    segment->OnExit.Add([&](Character::Hero*) { events.push_back("exit"); });
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    ASSERT_TRUE(Running());

    segment->SetEnabled(false);
    EXPECT_TRUE(segment->InsideVolume.empty());
    EXPECT_TRUE(Stopped());
    segment->SetEnabled(true);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "enter"}));
    EXPECT_TRUE(Running());
}

} // namespace
} // namespace Vorn::Gameplay
