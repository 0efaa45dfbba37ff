// Course segments and push zones: a segment's props and spawners start with the first hero inside and
// stop only when the last one has left, and forget their heroes when switched off; a push zone pushes
// the heroes inside on their anchor part.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/arena/HeroForceVolume.h"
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

// Checks what the presence of heroes in a volume switches on, by moving pelvis transforms and
// letting Step() carry the change through. SetUp starts the server side, makes three props and a
// spawner, and hands them to a segment whose box reaches 5 m from the origin along x and z. The
// tests then read the combined state through Running() and Stopped(). ForceVolumeTest reuses all
// of this but puts its zones at x = 40, clear of the segment's box.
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
        // Started on purpose: when Stopped() holds after the first step, the segment must have
        // switched the spawner off.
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
        // The hero is three levels deep, hero, bones and pelvis_bone; the push test climbs two
        // parents from the returned pelvis to get back to the hero. The bones exist before the
        // Hero component is added.
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        pelvis->transform()->SetPosition(at);
        object->AddComponent<Character::Hero>();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        PlayerData* record = Record("record" + std::to_string(controller));
        // The record carries the same controller ID as the NetworkCharacter, which ties the player
        // to this hero.
        record->SetControllerID(controller);
        record->SetIsReady(true);
        return pelvis->transform();
    }
    // Asks for all four parts to be on. It is not the opposite of Stopped(): with only some of
    // them on, both are false, so a half-switched segment fails either check.
    bool Running() const {
        return yoyo->m_state != YoYoState::Disabled && spawner->m_IsActive && rotate->enabled() &&
               follow->enabled();
    }
    bool Stopped() const {
        return yoyo->m_state == YoYoState::Disabled && !spawner->m_IsActive && !rotate->enabled() &&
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
    // More than one step, because the hero must first start up before the volume can find it
    // inside.
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(segment->InsideVolume.size(), 2u);
    EXPECT_TRUE(Running());

    // Far beyond the 5 m face, so no border tolerance can keep the hero inside.
    first->SetPosition({30.0f, 0.0f, 0.0f});
    Step();
    Step();
    EXPECT_EQ(segment->InsideVolume.size(), 1u);
    // One hero remains, so a single exit must not stop the segment.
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
    // Checked without a step in between: switching off clears the list and stops the props at
    // once.
    EXPECT_TRUE(segment->InsideVolume.empty());
    EXPECT_TRUE(Stopped());
    segment->SetEnabled(true);
    Step();
    // The hero never moved, yet it is entered twice and never exits: switching off forgets it
    // silently, and the next poll after switching on finds it as new.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "enter"}));
    EXPECT_TRUE(Running());
}

} // namespace
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay {
namespace {

// Adds nothing to the fixture; it only gives the push test a suite of its own.
class ForceVolumeTest : public SegmentTest {};

TEST_F(ForceVolumeTest, HeroesInsideArePushedOnTheirAnchor) {
    struct Case {
        const char* name;
        bool onlyWhenOnGround;
        bool onGround;
        bool pushed;
    };
    const std::vector<Case> cases{
        {"on the ground", true, true, true},
        {"in the air", true, false, false},
        {"in the air, always pushed", false, false, true},
    };
    std::uint8_t controller = 10;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* zone = Engine::GameObject::Create("zone");
        zone->transform()->SetPosition({40.0f, 0.0f, 0.0f});
        zone->SetActive(false);
        auto* trigger = zone->AddComponent<Hero_VolumeTrigger>();
        // The box is taken relative to the zone's object, so it lies round x = 40 and not round
        // the world's origin.
        trigger->volume.localSpace = true;
        auto* push = zone->AddComponent<HeroForceVolume>();
        // VelocityChange leaves mass out, so the threshold checked below does not depend on the
        // anchor's mass.
        push->forceMode = Engine::ForceMode::VelocityChange;
        push->force = {0.0f, 0.0f, 1.0f};
        push->forceMultiplier = 2.0f;
        push->onlyWhenOnGround = row.onlyWhenOnGround;
        zone->SetActive(true);

        Engine::Transform* pelvis = HeroAt(controller++, {40.0f, 0.0f, 0.0f});
        auto* hero = pelvis->parent()->parent()->gameObject()->GetComponent<Character::Hero>();
        Engine::GameObject* anchorObject = Engine::GameObject::Create("anchor");
        // `controller` has already been incremented, so the anchors stand at y 550, 600 and 650,
        // too far apart to touch. They are also far outside the zone: presence is judged by the
        // pelvis, while the push lands on the anchor.
        anchorObject->transform()->SetPosition({0.0f, 50.0f * static_cast<float>(controller), 0.0f});
        anchorObject->AddComponent<Engine::SphereCollider>();
        auto* anchor = anchorObject->AddComponent<Engine::Rigidbody>();
        anchor->SetUseGravity(false);
        hero->Body.Anchor.rigid = anchor;
        // The hero starts up and is found inside; the ground contact is the walk's, replaced here.
        for (int i = 0; i < 3; ++i) {
            Step();
        }
        // Confirms that the hero is inside, so the case expecting no push cannot pass merely
        // because nobody was found.
        ASSERT_EQ(trigger->InsideVolume.size(), 1u);
        // Copied into the lambda by value, since the hero keeps the function after this turn of
        // the loop has ended.
        const bool onGround = row.onGround;
        hero->Movement.groundContact = [onGround] { return onGround; };
        Step();
        EXPECT_EQ(anchor->velocity().z > 1.0f, row.pushed);
        EXPECT_EQ(anchor->velocity().x, 0.0f);
        // Detaches the anchor once the case has been checked, so the hero no longer refers to it.
        hero->Body.Anchor.rigid = nullptr;
        Engine::Object::DestroyImmediate(zone);
        // Every zone stands at the same place; a hero left there would be counted in the next one
        // and break its count of one.
        pelvis->SetPosition({-40.0f, 0.0f, -40.0f});
    }
}

} // namespace
} // namespace Vorn::Gameplay
