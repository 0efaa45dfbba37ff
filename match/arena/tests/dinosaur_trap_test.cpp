// The park's dinosaur: one bite per cycle for whoever stands in its mouth at the snap, the cycle running
// again while a living hero stays, credit for whoever pushed the victim in unless a teammate did, and no
// cycle for the dead.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "hero/tests/HeroSandbox.h"
#include "match/arena/DinosaurTrap.h"
#include "match/arena/Hero_VolumeTrigger.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Character::HealthState;
using Character::Hero;
using Engine::Vector3;

class DinosaurTrapTest : public Character::Testing::HeroSandbox {
protected:
    /// A trap whose mouth is a 4 m box on the ground round `centre`, polled every frame.
    DinosaurTrap* Trap(const Vector3& centre) {
        Engine::GameObject* object = Engine::GameObject::Create("dinosaur");
        object->SetActive(false);
        Engine::GameObject* head = Engine::GameObject::Create("jaw", object->transform());
        Engine::GameObject* mouth = Engine::GameObject::Create("mouth", object->transform());
        auto* zone = mouth->AddComponent<Hero_VolumeTrigger>();
        zone->updateFrequency = 1000;
        zone->volume.box.min = centre - Vector3(2.0f, 0.0f, 2.0f);
        zone->volume.box.max = centre + Vector3(2.0f, 3.0f, 2.0f);
        auto* trap = object->AddComponent<DinosaurTrap>();
        trap->dinosaurHead = head->transform();
        object->SetActive(true);
        return trap;
    }
    Hero* HeroAt(Character::Testing::SandboxRecord* record, const Vector3& at) {
        Hero* hero = SpawnHero(record);
        Teleport(hero, at);
        return hero;
    }
    Hero* HeroAt(std::uint8_t controller, std::uint8_t team, const Vector3& at) {
        return HeroAt(SpawnRecord(controller, team), at);
    }
    /// Moves every part of the ragdoll so that its pelvis stands over `at`, at rest.
    static void Teleport(Hero* hero, const Vector3& at) {
        Vector3 shift = at - hero->Body.Pelvis.rigid->position();
        shift.y = 0.0f;
        for (Character::BodyPart* part : hero->Body.All) {
            part->rigid->SetPosition(part->rigid->position() + shift);
            part->rigid->SetVelocity({});
            part->rigid->SetAngularVelocity({});
        }
    }
    static HealthState Health(const Hero* hero) { return hero->Status()->GetHealthState(); }
};

TEST_F(DinosaurTrapTest, AHeroInTheMouthIsBittenAtTheSnapAndOneWhoLeftIsSpared) {
    DinosaurTrap* trap = Trap({0.0f, 0.0f, 0.0f});
    Hero* stays = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Hero* leaves = HeroAt(2, 2, {1.0f, 0.0f, 1.0f});
    Run(0.1f);
    ASSERT_TRUE(trap->isPlaying);
    // The snap comes 1.3 + 0.2 + 0.35 s after the cycle starts; the second hero steps out before it.
    Run(1.0f);
    Teleport(leaves, {10.0f, 0.0f, 10.0f});
    Run(0.6f);
    EXPECT_EQ(Health(stays), HealthState::Healthy);
    Run(0.3f);
    EXPECT_EQ(Health(stays), HealthState::Dead);
    EXPECT_EQ(Health(leaves), HealthState::Healthy);
    ASSERT_EQ(kills.size(), 1u);
    // The dead hero still lies in the mouth: the cycle ends without another one.
    Run(3.0f);
    EXPECT_FALSE(trap->isPlaying);
}

TEST_F(DinosaurTrapTest, ALivingHeroWhoStaysSetsOffTheNextCycleAtOnce) {
    DinosaurTrap* trap = Trap({0.0f, 0.0f, 0.0f});
    Run(0.1f);
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Run(0.1f);
    ASSERT_TRUE(trap->isPlaying);
    // Revived at once after each bite, it stands through a second cycle: 4.45 s each.
    for (int bite = 0; bite < 2; ++bite) {
        ASSERT_TRUE(FrameUntil([&] { return Health(hero) == HealthState::Dead; }, 300));
        hero->Movement.ragdoll->SetState(Character::HeroState::Stand);
    }
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_TRUE(trap->isPlaying);
}

TEST_F(DinosaurTrapTest, WhoPushedTheVictimInIsCreditedUnlessATeammate) {
    struct Case {
        const char* name;
        std::uint8_t pusherTeam;
        bool dies;
    };
    for (const Case& c : {Case{"an opponent", 2, true}, Case{"a teammate", 1, false}}) {
        SCOPED_TRACE(c.name);
        DinosaurTrap* trap = Trap({0.0f, 0.0f, 0.0f});
        static std::uint8_t controller = 1;
        Hero* victim = HeroAt(controller++, 1, {20.0f, 0.0f, 0.0f});
        Character::Testing::SandboxRecord* pusherRecord = SpawnRecord(controller++, c.pusherTeam);
        Hero* pusher = HeroAt(pusherRecord, {30.0f, 0.0f, 0.0f});
        kills.clear();
        victim->Status()->IndirectlyAttackedBy.SetAggressor(pusher);
        Teleport(victim, {0.0f, 0.0f, 0.0f});
        Run(2.0f);
        EXPECT_EQ(Health(victim) == HealthState::Dead, c.dies);
        ASSERT_EQ(kills.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_EQ(kills[0].aggressor, pusherRecord);
        }
        Engine::Object::DestroyImmediate(trap->gameObject());
        Teleport(victim, {50.0f, 0.0f, 50.0f});
    }
}

TEST_F(DinosaurTrapTest, ADeadHeroEnteringStartsNothing) {
    DinosaurTrap* trap = Trap({0.0f, 0.0f, 0.0f});
    Hero* hero = HeroAt(1, 1, {10.0f, 0.0f, 0.0f});
    hero->Movement.ragdoll->SetState(Character::HeroState::Dead);
    Teleport(hero, {0.0f, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_FALSE(trap->isPlaying);
}

} // namespace
} // namespace Vorn::Gameplay
