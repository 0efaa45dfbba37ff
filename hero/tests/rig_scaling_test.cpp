// The authority's scaled bodies of a hero: keys rounded to two decimals, bodies built once and inactive,
// the safety test before growing, the swap onto another body and back, and the refusals.

#include "HeroSandbox.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroPhysicsScaler.h"
#include "hero/HeroTransformSyncher.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::LogType;
using Testing::HeroSandbox;

// The float is widened to double before rounding. 2.675f is about 2.67499995, which gives 2.67;
// multiplied by 100 in float it would become exactly 267.5 and end as 2.68.
TEST(HeroPhysicsScalerRoundingTest, KeysRoundToTwoDecimalsHalvesToEvenOnTheDoubleValue) {
    const std::pair<float, float> cases[] = {
        {0.125f, 0.12f},                                   // exactly half: to the even hundredth
        {0.375f, 0.38f}, {0.625f, 0.62f}, {2.675f, 2.67f}, // stored a little below 2.675
        {1.004f, 1.0f},  {1.006f, 1.01f}, {1.5f, 1.5f},    {2.0f, 2.0f},
    };
    for (const auto& [scale, key] : cases) {
        // Compared exactly, because the result is a lookup key: the slightest difference would
        // miss the body stored under it.
        EXPECT_EQ(HeroPhysicsScaler::RoundScale(scale), key) << scale;
    }
}

// Exercises the scaler that keeps a hero's bodies in a map keyed by rounded scale. A body is first
// built with CreateScaledBody; IsItSafeToScale then says whether there is room and where the
// pelvis should go, and ScaleBody puts the body on the hero. The grab hooks are static and shared
// by all tests, so they are cleared on both sides of each one.
class RigScalingTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        HeroPhysicsScaler::grabHooks = {};
        hero = SpawnHero(1);
        scaler = HeroPhysicsScaler::Get(*hero);
        ASSERT_NE(scaler, nullptr);
    }
    void TearDown() override {
        // Cleared before the heroes are torn down: a test's hooks capture its locals by reference,
        // and those are gone by now.
        HeroPhysicsScaler::grabHooks = {};
        HeroSandbox::TearDown();
    }

    static bool Active(const BodyParts* body) {
        return body->PhysicsParent->gameObject()->activeInHierarchy();
    }

    Hero* hero = nullptr;
    HeroPhysicsScaler* scaler = nullptr;
};

TEST_F(RigScalingTest, ScaledBodiesAreBuiltOnceInactiveUnderTheScaler) {
    EXPECT_EQ(HeroPhysicsScaler::Get(*hero), scaler) << "one scaler per hero";
    EXPECT_EQ(scaler->transform()->parent(), hero->transform());
    // 1.004 rounds to the key 1, just as 1.499 below finds the body built for 1.5.
    EXPECT_TRUE(scaler->HasScaledBody(1.004f)) << "the hero's own body under key 1";
    EXPECT_FALSE(scaler->HasScaledBody(1.5f));

    Engine::Testing::LogCapture log;
    scaler->CreateScaledBody(1.5f);
    ASSERT_TRUE(scaler->HasScaledBody(1.499f));
    BodyParts* body = scaler->ScaledBodies.at(1.5f);
    EXPECT_EQ(body->scale, 1.5f);
    EXPECT_EQ(body->PhysicsParent->gameObject()->name(), "resized_physics_1.5");
    EXPECT_EQ(body->PhysicsParent->parent(), scaler->transform());
    EXPECT_FALSE(Active(body));
    EXPECT_TRUE(Active(&hero->Body));
    // The render bones are scaled up only while the body is built on them; left scaled, they would
    // distort the hero on display.
    EXPECT_EQ(hero->Syncher()->bonesRoot->localScale(), Engine::Vector3::one) << "the render bones are back";
    // Built on the scaled bones: the head sits half as far again above the pelvis.
    const float own = (hero->Body.Head.trans->position() - hero->Body.Pelvis.trans->position()).Magnitude();
    const float grown = (body->Head.trans->position() - body->Pelvis.trans->position()).Magnitude();
    EXPECT_NEAR(grown, 1.5f * own, 0.05f);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());

    // A second request for the same key is an error and keeps the first body, so pointers to it
    // stay good.
    scaler->CreateScaledBody(1.5f);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Scaled Body with value of (1.5) already exists"});
    EXPECT_EQ(scaler->ScaledBodies.at(1.5f), body);
}

TEST_F(RigScalingTest, GrowingNeedsRoomAndLiftsAPelvisNearTheGround) {
    Engine::Vector3 pelvis;
    // Shrinking asks nothing of the world: a wall around the pelvis does not matter.
    scaler->CreateScaledBody(0.5f);
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // The slab is 0.2 thick and centred 0.6 above the pelvis, so its underside is 0.5 above it:
    // enough to block growth to 2.
    wall->transform()->SetPosition(hero->Body.Pelvis.trans->position() + Engine::Vector3(0.0f, 0.6f, 0.0f));
    wall->AddComponent<Engine::BoxCollider>()->SetSize({3.0f, 0.2f, 3.0f});
    Frame();
    // When shrinking, the answer is yes without a look at the surroundings, and the pelvis comes
    // back unchanged.
    EXPECT_TRUE(scaler->IsItSafeToScale(0.5f, pelvis));
    EXPECT_EQ(pelvis, hero->Body.Pelvis.trans->position());
    EXPECT_FALSE(scaler->IsItSafeToScale(2.0f, pelvis)) << "the ceiling leaves no room";
    // Destroyed at once, so that it cannot block the growth cases that follow.
    Engine::Object::DestroyImmediate(wall);

    struct Case {
        float height;
        float expected;
    };
    // At scale 2 the pelvis needs 0.8 of height: from 0.1 it is lifted to 0.8, while one at 2.0 is
    // already high enough and is not lowered.
    const Case cases[] = {{0.1f, 0.8f}, {2.0f, 2.0f}};
    for (const Case& c : cases) {
        hero->Body.Pelvis.trans->SetPosition({0.0f, c.height, 0.0f});
        EXPECT_TRUE(scaler->IsItSafeToScale(2.0f, pelvis));
        EXPECT_NEAR(pelvis.y, c.expected, 1e-4f) << "from " << c.height;
    }
}

TEST_F(RigScalingTest, ASwapKeepsThePelvisStopsBothBodiesAndLeavesOneActive) {
    scaler->CreateScaledBody(1.5f);
    BodyParts* own = scaler->ScaledBodies.at(1.0f);
    // The physics parents tell the two bodies apart. The BodyParts objects do not, because the
    // swap moves the contents into hero->Body and changes which object each key points to.
    Engine::Transform* ownPhysics = hero->Body.PhysicsParent.Get();
    Engine::Transform* grownPhysics = scaler->ScaledBodies.at(1.5f)->PhysicsParent.Get();
    // Gives the body some speed, so that the zero velocities checked later come from the swap.
    hero->Body.Pelvis.rigid->SetVelocity({3.0f, 0.0f, 0.0f});
    const Engine::Vector3 pelvis = hero->Body.Pelvis.trans->position() + Engine::Vector3(0.0f, 0.5f, 0.0f);
    const float now = Engine::Time::time();

    scaler->ScaleBody(1.5f, pelvis);
    EXPECT_EQ(hero->Body.PhysicsParent, grownPhysics);
    EXPECT_EQ(hero->Body.scale, 1.5f);
    // hero->Body stays the same object throughout, so code holding its address sees the new body
    // after a swap; the map entry for the applied scale points at it.
    EXPECT_EQ(scaler->ScaledBodies.at(1.5f), &hero->Body);
    EXPECT_LT((hero->Body.Pelvis.trans->position() - pelvis).Magnitude(), 1e-4f);
    EXPECT_TRUE(grownPhysics->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ownPhysics->gameObject()->activeInHierarchy());
    // Movement is held off for at least 0.1 s after a swap; the 0.3 s run below outlasts that
    // before swapping back.
    EXPECT_GE(hero->Movement.disableUntil, now + 0.1f - 1e-5f);
    for (BodyParts* body : {&hero->Body, scaler->ScaledBodies.at(1.0f)}) {
        for (BodyPart* part : body->All) {
            EXPECT_EQ(part->rigid->velocity(), Engine::Vector3::zero);
            EXPECT_EQ(part->rigid->angularVelocity(), Engine::Vector3::zero);
        }
    }
    Run(0.3f);

    scaler->ScaleBody(1.0f, hero->Body.Pelvis.trans->position());
    EXPECT_EQ(hero->Body.PhysicsParent, ownPhysics);
    EXPECT_EQ(hero->Body.scale, 1.0f);
    EXPECT_TRUE(ownPhysics->gameObject()->activeInHierarchy());
    EXPECT_FALSE(grownPhysics->gameObject()->activeInHierarchy());
    EXPECT_NE(own, nullptr);
}

TEST_F(RigScalingTest, OnlyShrinkingDelaysTheGrabAndEveryGrabOnTheHeroLetsGo) {
    Hero* holder = SpawnHero(2);
    // A grab is matched by the instance ID of the grabbed hero's root transform. The hook reports
    // it for the holder and 0 for everyone else.
    const int group = hero->transform()->GetInstanceID();
    std::vector<Hero*> resets;
    std::vector<float> delays;
    HeroPhysicsScaler::grabHooks.reset = [&](Hero& h) { resets.push_back(&h); };
    HeroPhysicsScaler::grabHooks.targetGroup = [&](const Hero& h) { return &h == holder ? group : 0; };
    HeroPhysicsScaler::grabHooks.delayUntil = [&](Hero&, float until) { delays.push_back(until); };
    scaler->CreateScaledBody(1.5f);

    scaler->ScaleBody(1.5f, hero->Body.Pelvis.trans->position());
    // The hero's own grab is reset first, then that of the holder, whose target group is this
    // hero.
    EXPECT_EQ(resets, (std::vector<Hero*>{hero, holder}));
    EXPECT_TRUE(delays.empty()) << "growing";
    const float now = Engine::Time::time();
    scaler->ScaleBody(1.0f, hero->Body.Pelvis.trans->position());
    ASSERT_EQ(delays.size(), 1u) << "shrinking";
    EXPECT_FLOAT_EQ(delays[0], now + 0.2f);
}

TEST_F(RigScalingTest, RefusedSwapsLogAndLeaveTheBodyAsItWas) {
    Engine::Testing::LogCapture log;
    Engine::Transform* physics = hero->Body.PhysicsParent.Get();
    const Engine::Vector3 pelvis = hero->Body.Pelvis.trans->position();

    // The pelvis asked for is 5 m away, so a refusal that came after the move would show in the
    // position.
    scaler->ScaleBody(3.0f, pelvis + Engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << "no body of that scale was built";
    EXPECT_EQ(hero->Body.PhysicsParent, physics);
    EXPECT_EQ(hero->Body.Pelvis.trans->position(), pelvis);
    EXPECT_FALSE(scaler->HasScaledBody(3.0f));

    log.Clear();
    const Engine::Vector3 moved = physics->position() + Engine::Vector3(0.0f, 0.0f, 2.0f);
    // Asking for the scale already worn is an error, yet the position is still applied. Here it is
    // the physics parent that lands on the given point, whereas after a real swap it is the
    // pelvis.
    scaler->ScaleBody(1.0f, moved);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Hero already has that body applied"});
    EXPECT_EQ(physics->position(), moved) << "but it was moved";
}

TEST_F(RigScalingTest, DestroyingTheScalerGivesTheHeroItsOwnBodyBack) {
    Engine::Transform* own = hero->Body.PhysicsParent.Get();
    scaler->CreateScaledBody(0.6f);
    scaler->ScaleBody(0.6f, hero->Body.Pelvis.trans->position());
    ASSERT_NE(hero->Body.PhysicsParent, own);
    // The scaled body hangs under the scaler and dies with it, so the hero must be given its own
    // body first or it would be left pointing at destroyed parts.
    Engine::Object::DestroyImmediate(scaler->gameObject());
    EXPECT_EQ(hero->Body.PhysicsParent, own);
    EXPECT_EQ(hero->Body.scale, 1.0f);
    EXPECT_TRUE(own->gameObject()->activeInHierarchy());
    EXPECT_TRUE(HeroPhysicsScaler::Spawned.empty());
}

TEST_F(RigScalingTest, AHeroNotSimulatedHereGetsNoScaler) {
    Engine::Testing::LogCapture log;
    // Only a bare component is added, without the setup SpawnHero does, so this hero does not
    // count as active.
    Hero* puppet = Engine::GameObject::Create("puppet")->AddComponent<Hero>();
    EXPECT_EQ(HeroPhysicsScaler::Get(*puppet), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"HeroPhysicsScaler should be inited with an active hero"});
    EXPECT_EQ(HeroPhysicsScaler::Spawned.size(), 1u) << "only the first hero's";
}

} // namespace
} // namespace Vorn::Character
