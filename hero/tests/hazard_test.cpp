/*
 * Strikes heroes with hazards and thrown crates and checks who is harmed, who is credited and what
 * is heard. Most hazard tests hand a body part's collider straight to the hazard, which waits far
 * below the heroes, so physics contacts do not interfere; one test lets a trigger volume find the
 * hero by itself. Kills and knock-outs come back in lists that the tests clear where cases share
 * them. The crate tests set the crate's speed, call Strike on the collider attached to it and read
 * its answer.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPartController.h"
#include "hero/DeadlyCollider.h"
#include "hero/HostileCollider.h"
#include "hero/InteractableObject.h"
#include "hero/NetworkedSFX.h"
#include "hero/tests/HeroSandbox.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vorn::Character::Testing {
namespace {

using PhysicsUtility::InteractableObject;

class HazardTest : public HeroSandbox {
protected:
    // The sounds played are kept in one shared instance, which would carry them into the next
    // test.
    void TearDown() override {
        NetworkedSFX::Reset();
        HeroSandbox::TearDown();
    }
    // Built 20 m down and without gravity, so it stays clear of the heroes until a test passes it
    // a collider. The body is added before the DeadlyCollider, whose rigid the speed test uses
    // without setting it.
    DeadlyCollider* Hazard(HeroStatusAction action) {
        Engine::GameObject* object = Engine::GameObject::Create("hazard");
        object->transform()->SetPosition({0.0f, -20.0f, 0.0f});
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        object->AddComponent<Engine::SphereCollider>();
        auto* hazard = object->AddComponent<DeadlyCollider>();
        hazard->OnPlayerEntered = action;
        return hazard;
    }
    static Engine::Collider* PartCollider(const Hero* hero) { return hero->Body.Breast.coll.Get(); }
};

TEST_F(HazardTest, TheHazardCreditsWhoeverLastThrewDroppedOrHurtTheVictim) {
    struct Case {
        const char* name;
        std::function<void(Hero* victim, Hero* enemy, Hero* teammate)> before;
        float waited;
        bool dies;
        bool enemyCredited;
        /// The enemy is destroyed before the hazard strikes: its records read as nobody, even once another
        /// hero takes its place.
        bool enemyGone;
    };
    const auto punch = [](Hero* v, Hero* e, Hero*) {
        v->Status()->AddDamage(DamageInfo(e, DamageType::RightPunch, DamageFlags::None, 5.0f));
    };
    const auto indirect = [](Hero* v, Hero* e, Hero*) { v->Status()->IndirectlyAttackedBy.SetAggressor(e); };
    const auto dropByEnemy = [](Hero* v, Hero* e, Hero*) {
        v->Status()->LiftedBy.SetPickedUpBy(e, HandSide::Left);
        v->Status()->LiftedBy.SetDroppedBy(e, HandSide::Left);
    };
    // A punch credits the enemy after 2 s but no longer after 4, an indirect attack still does
    // after 4 and a drop after 8. A lapsed record only loses the credit: the victim dies all the
    // same. The teammate's drop is the one row where the victim lives.
    const Case cases[] = {
        {"punched 2 s earlier", punch, 2.0f, true, true, false},
        {"punched 4 s earlier", punch, 4.0f, true, false, false},
        {"indirectly attacked 4 s earlier", indirect, 4.0f, true, true, false},
        {"dropped by an enemy 8 s earlier", dropByEnemy, 8.0f, true, true, false},
        {"dropped by a teammate 8 s earlier",
         [](Hero* v, Hero*, Hero* t) {
             v->Status()->LiftedBy.SetPickedUpBy(t, HandSide::Left);
             v->Status()->LiftedBy.SetDroppedBy(t, HandSide::Left);
         },
         8.0f, false, false, false},
        {"punched 2 s earlier by an enemy gone since", punch, 2.0f, true, false, true},
        {"indirectly attacked 4 s earlier by an enemy gone since", indirect, 4.0f, true, false, true},
        {"dropped 8 s earlier by an enemy gone since", dropByEnemy, 8.0f, true, false, true},
    };
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kills.clear();
        Hero* victim = SpawnHero(id++, 1);
        Hero* enemy = SpawnHero(id++, 2);
        Hero* teammate = SpawnHero(id++, 1);
        c.before(victim, enemy, teammate);
        if (c.enemyGone) {
            Engine::Object::Destroy(enemy->gameObject());
            Frame();
            // The newcomer takes the enemy's place on team 2 with a new id. The old records must
            // not name it, and the clean-up below destroys it and not the hero already gone.
            enemy = SpawnHero(id++, 2);
        }
        Run(c.waited);
        DeadlyCollider* hazard = Hazard(HeroStatusAction::Kill);
        hazard->CheckCollider(PartCollider(victim));
        EXPECT_EQ(victim->Status()->GetHealthState() == HealthState::Dead, c.dies);
        ASSERT_EQ(kills.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_EQ(kills[0].victim, victim->Character()->Data());
            EXPECT_EQ(kills[0].aggressor, c.enemyCredited ? enemy->Character()->Data() : nullptr);
        }
        for (Hero* hero : {victim, enemy, teammate}) {
            Engine::Object::Destroy(hero->gameObject());
        }
        Engine::Object::Destroy(hazard->gameObject());
        Frame();
    }
}

TEST_F(HazardTest, AKnockOutHazardSparesTheUnconsciousAndAKillHazardDoesNot) {
    struct Case {
        HeroStatusAction action;
        HealthState before;
        HealthState after;
    };
    // A knock-out on a healthy hero is reported once; on one already unconscious it changes
    // nothing and reports nothing.
    const Case cases[] = {
        {HeroStatusAction::KnockOut, HealthState::Healthy, HealthState::Unconscious},
        {HeroStatusAction::KnockOut, HealthState::Unconscious, HealthState::Unconscious},
        {HeroStatusAction::Kill, HealthState::Unconscious, HealthState::Dead},
        {HeroStatusAction::None, HealthState::Healthy, HealthState::Healthy},
    };
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        Hero* hero = SpawnHero(id++, 1);
        hero->Status()->SetHealthState(c.before);
        // Cleared after the state is set, so that a knock-out reported by the set-up itself is not
        // counted as the hazard's.
        knockOuts.clear();
        DeadlyCollider* hazard = Hazard(c.action);
        hazard->CheckCollider(PartCollider(hero));
        EXPECT_EQ(hero->Status()->GetHealthState(), c.after);
        EXPECT_EQ(knockOuts.size(), c.action == HeroStatusAction::KnockOut && c.before == HealthState::Healthy ? 1u : 0u);
        Engine::Object::Destroy(hazard->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Frame();
    }
}

TEST_F(HazardTest, AVelocityLimitedHazardHarmsOnlyWithinItsSpeedRange) {
    struct Case {
        float speed;
        bool harms;
    };
    // Both ends of the range from 2 to 5 belong to it: exactly 2 and exactly 5 harm, 1 and 6 do
    // not.
    const Case cases[] = {{1.0f, false}, {2.0f, true}, {4.0f, true}, {5.0f, true}, {6.0f, false}};
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Hero* hero = SpawnHero(id++, 1);
        DeadlyCollider* hazard = Hazard(HeroStatusAction::Kill);
        hazard->limitVelocity = true;
        hazard->velocityRange = {2.0f, 5.0f};
        hazard->rigid->SetVelocity({0.0f, 0.0f, c.speed});
        // No frame runs between setting the speed and this check, so the hazard sees the exact
        // number, which the rows on the two ends need.
        hazard->CheckCollider(PartCollider(hero));
        EXPECT_EQ(hero->Status()->GetHealthState() == HealthState::Dead, c.harms);
        Engine::Object::Destroy(hazard->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Frame();
    }
}

TEST_F(HazardTest, AStrikeSoundsAtThePartNowOrAfterItsDelay) {
    struct Case {
        float delay;
        std::size_t playedAtOnce;
    };
    const Case cases[] = {{0.0f, 1u}, {0.5f, 0u}};
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        NetworkedSFX::Reset();
        Hero* hero = SpawnHero(id++, 1);
        DeadlyCollider* hazard = Hazard(HeroStatusAction::KnockOut);
        UI::SoundIdentityReference sound;
        sound.identityId = 7;
        hazard->sfx.sounds.push_back(sound);
        hazard->soundDelay = c.delay;
        // Taken before the strike: the knocked out body can move during the delay, yet the sound
        // has to play where the part was when struck.
        const Engine::Vector3 at = hero->Body.Breast.trans->position();
        hazard->CheckCollider(PartCollider(hero));
        EXPECT_EQ(NetworkedSFX::Inst().played.size(), c.playedAtOnce);
        Run(0.6f);
        ASSERT_EQ(NetworkedSFX::Inst().played.size(), 1u);
        EXPECT_EQ(NetworkedSFX::Inst().played[0].identityId, 7);
        EXPECT_EQ(NetworkedSFX::Inst().played[0].position, at);
        Engine::Object::Destroy(hazard->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Frame();
    }
}

TEST_F(HazardTest, AHeroWalkingIntoATriggerHazardDies) {
    Hero* hero = SpawnHero(1, 1);
    Engine::GameObject* object = Engine::GameObject::Create("lava");
    object->transform()->SetPosition(hero->Body.Pelvis.trans->position());
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 2.0f, 2.0f});
    // The action is left at its default, which the dead hero shows to be the kill. However many
    // parts lie inside the box, the hero is killed once, and with nobody on record the kill has no
    // aggressor.
    object->AddComponent<DeadlyCollider>();
    Run(0.1f);
    EXPECT_EQ(hero->Status()->GetHealthState(), HealthState::Dead);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].aggressor, nullptr);
}

TEST_F(HazardTest, SomethingOtherThanABodyPartIsLeftAlone) {
    Hero* hero = SpawnHero(1, 1);
    DeadlyCollider* hazard = Hazard(HeroStatusAction::Kill);
    // The hazard's own sphere belongs to no hero and null is no collider at all; both calls have
    // to return without doing harm.
    hazard->CheckCollider(hazard->GetComponent<Engine::SphereCollider>());
    hazard->CheckCollider(nullptr);
    EXPECT_EQ(hero->Status()->GetHealthState(), HealthState::Healthy);
}

TEST_F(HazardTest, AMovingHazardFlingsTheLimbsButNotTheAnchors) {
    Hero* hero = SpawnHero(1, 1);
    Engine::GameObject* object = Engine::GameObject::Create("blade");
    object->transform()->SetPosition({0.0f, -20.0f, 0.0f});
    auto* hazard = object->AddComponent<MovingDeadlyCollider>();
    hazard->OnPlayerEntered = HeroStatusAction::KnockOut;
    hero->Body.Anchor.rigid->SetVelocity({});
    hazard->AddOnEnterForce(PartCollider(hero));
    // The push shows in the velocities after a frame. It comes along +z: head and foot must pass
    // 20 m/s and the anchor must stay below.
    Frame();
    EXPECT_GT(hero->Body.Head.rigid->velocity().z, 20.0f);
    EXPECT_GT(hero->Body.LeftFoot.rigid->velocity().z, 20.0f);
    EXPECT_LT(hero->Body.Anchor.rigid->velocity().z, 20.0f);
}

// A thrower and a teammate on team 1, an enemy on team 2, and a weightless crate hanging 10 m up
// out of touch. Strike is called by hand with the part said to be touched, so the crate never has
// to fly there.
class ThrownObjectTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        thrower = SpawnHero(1, 1);
        enemy = SpawnHero(2, 2);
        teammate = SpawnHero(3, 1);
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->transform()->SetPosition({0.0f, 10.0f, 10.0f});
        crateBody = object->AddComponent<Engine::Rigidbody>();
        crateBody->SetUseGravity(false);
        object->AddComponent<Engine::SphereCollider>();
        crate = object->AddComponent<InteractableObject>();
        crate->category = InteractableObject::Category::Prop;
        crate->Initialize();
    }
    // OnTookDamage is static and a test's listener holds a reference to its own local counter, so
    // the listeners must not outlive the test.
    void TearDown() override {
        HostileCollider::OnTookDamage.Clear();
        HeroSandbox::TearDown();
    }

public:
    // Public because the case functions reach these through a ThrownObjectTest reference, and a
    // test, being a derived class, may not use protected members that way.
    static Engine::Transform* Breast(const Hero* hero) { return hero->Body.Breast.trans.Get(); }

    Hero* thrower = nullptr;
    Hero* enemy = nullptr;
    Hero* teammate = nullptr;
    Engine::Rigidbody* crateBody = nullptr;
    InteractableObject* crate = nullptr;
};

TEST_F(ThrownObjectTest, AThrownCrateHurtsAFastHitEnemyOnce) {
    int hits = 0;
    HostileCollider::OnTookDamage.Add([&](HostileCollider*, const DamageInfo&) { ++hits; });
    // The two numbers are the speed the crate needs and the collider's life in seconds. The strike
    // at 3.9 m/s is refused and uses nothing up, so the one at 8 still lands.
    HostileCollider* hostile = HostileCollider::Create(thrower, crate, DamageType::ThrownObject, 4.0f, 1.0f);
    ASSERT_NE(hostile, nullptr);
    crateBody->SetVelocity({0.0f, 0.0f, 3.9f});
    EXPECT_FALSE(hostile->Strike(Breast(enemy)));
    crateBody->SetVelocity({0.0f, 0.0f, 8.0f});
    const float health = enemy->Status()->Health();
    EXPECT_TRUE(hostile->Strike(Breast(enemy)));
    EXPECT_LT(enemy->Status()->Health(), health);
    // Another part of the enemy already hit: the same throw must not hurt it again.
    EXPECT_FALSE(hostile->Strike(enemy->Body.Head.trans.Get()));
    EXPECT_EQ(hits, 1);
}

TEST_F(ThrownObjectTest, NoHitOnTheThrowerItsTeamOrWithoutAThrower) {
    struct Case {
        const char* name;
        std::function<Engine::Transform*(ThrownObjectTest&)> touched;
        bool throwerGone;
    };
    // The crate moves at 8, twice the speed needed, so each refusal comes from what is touched or
    // from the lost owner and not from slowness.
    const Case cases[] = {
        {"own body", [](ThrownObjectTest& t) { return Breast(t.thrower); }, false},
        {"teammate", [](ThrownObjectTest& t) { return Breast(t.teammate); }, false},
        {"not damageable", [](ThrownObjectTest& t) { return t.crate->transform(); }, false},
        {"thrower gone", [](ThrownObjectTest& t) { return Breast(t.enemy); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostileCollider* hostile = HostileCollider::Create(thrower, crate, DamageType::ThrownObject, 4.0f, 0.0f);
        crateBody->SetVelocity({0.0f, 0.0f, 8.0f});
        if (c.throwerGone) {
            hostile->owner = nullptr;
        }
        const float enemyHealth = enemy->Status()->Health();
        EXPECT_FALSE(hostile->Strike(c.touched(*this)));
        EXPECT_EQ(enemy->Status()->Health(), enemyHealth);
        // Destroys the component alone; the frame removes it before the next case puts a new one
        // on the same crate.
        Engine::Object::Destroy(hostile);
        Frame();
    }
}

TEST_F(ThrownObjectTest, TheColliderLeavesAfterItsTime) {
    HostileCollider::Create(thrower, crate, DamageType::ThrownObject, 4.0f, 1.0f);
    // The two checks, at 0.9 s and 1.1 s, lie on either side of the one second given to Create.
    Run(0.9f);
    EXPECT_NE(crate->GetComponent<HostileCollider>(), nullptr);
    Run(0.2f);
    EXPECT_EQ(crate->GetComponent<HostileCollider>(), nullptr);
}

} // namespace
} // namespace Vorn::Character::Testing
