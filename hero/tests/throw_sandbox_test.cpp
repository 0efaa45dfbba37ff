// A hero grabs a crate with both hands, lifts it and throws it at an enemy: the crate homes at the
// enemy's head and hurts it once; an enemy diving under it takes nothing.

#include "FightWorld.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/HeadbuttAction.h"
#include "hero/HostileCollider.h"
#include "hero/RagdollExtraActions.h"
#include "hero/StatusHandler.h"
#include "hero/ThrowAction.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

class ThrowSandboxTest : public Testing::FightWorld {
protected:
    /// A crate at hand height on a stand in front of the thrower.
    InteractableObject* CrateOnStand(const Vector3& position) {
        Engine::GameObject* stand = Engine::GameObject::Create("stand");
        stand->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        stand->transform()->SetPosition(position - Vector3(0.0f, 0.5f, 0.0f));
        stand->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.5f, 0.4f});
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::Rigidbody>()->SetMass(20.0f);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1.2f, 0.5f, 0.4f});
        auto* crate = object->AddComponent<InteractableObject>();
        crate->category = InteractableObject::Category::Prop;
        crate->priority = InteractableObject::Priority::Medium;
        crate->radius = 0.6f;
        crate->Initialize();
        return crate;
    }

    /// Reaches for the crate with Lift held until both hands hold it.
    bool GrabWithBothHands(Hero* thrower, InteractableObject* crate) {
        // The aim driver finds the crate by itself (the enemy is beyond its search radius).
        for (int i = 0; i < 150 && thrower->Targeting->Target() != crate; ++i) {
            Frame();
        }
        EXPECT_EQ(thrower->Targeting->Target(), crate);
        thrower->Input().Lift.Set(true);
        for (int i = 0; i < 100; ++i) {
            Frame();
            const BodyParts& body = thrower->Body;
            if (body.leftGrabObject.Get() == crate && body.rightGrabObject.Get() == crate) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ThrowSandboxTest, ACrateThrownAtAnEnemyHurtsItOnceWithTwiceTheAttackUnlessItDives) {
    struct Case {
        const char* name;
        float critChance;
        bool dives;
        float dealt;
    };
    const Case cases[] = {
        {"standing", 0.0f, false, 20.0f},
        {"standing, a critical hit", 1.0f, false, 60.0f},
        {"diving", 0.0f, true, 0.0f},
    };
    // The enemy straight ahead or off to a side, nearer or further; each placement starts the aim drivers'
    // searches at another draw.
    struct Placement {
        Vector3 enemy; // from the thrower
        std::int32_t seed;
    };
    const Placement placements[] = {
        {{0.0f, 0.0f, 7.0f}, 1}, {{0.6f, 0.0f, 7.0f}, 2}, {{-0.6f, 0.0f, 7.5f}, 3}, {{0.3f, 0.0f, 6.5f}, 4}};
    float x = -25.0f;
    std::uint8_t id = 1;
    for (const Placement& at : placements) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", enemy at (" << at.enemy.x << ", " << at.enemy.z
                                            << "), seed " << at.seed);
            Engine::Random::InitState(at.seed);
            Hero* thrower = HeroAt(id++, 1, {x, 0.0f, 0.0f});
            Hero* enemy = HeroAt(id++, 2, Vector3(x, 0.0f, 0.0f) + at.enemy);
            RagdollExtraActions::Create(*thrower, {"throw_objects"});
            // A chance of 1 fires every second try: one try spent now makes the throw's hit the critical one.
            auto& crit = thrower->Config().critChance;
            crit = Lumio::Shared::Models::PredictiveRandomEvent(c.critChance, c.critChance);
            crit.Reset();
            crit.Trigger();
            std::vector<DamageInfo> hits;
            enemy->Status()->OnDamageReceived.Add(
                [&hits](Hero*, const DamageInfo& info) { hits.push_back(info); });
            enemy->Input().Dive.Set(c.dives);
            Run(0.5f);
            InteractableObject* crate = CrateOnStand({x, 1.0f, 0.8f});
            Run(0.3f);
            ASSERT_TRUE(GrabWithBothHands(thrower, crate));
            Run(0.3f);
            const float before = enemy->Status()->Health();
            ThrowAction* throwing = thrower->Movement.GetAction<ThrowAction>();
            PressHit(thrower);
            ASSERT_TRUE(throwing->IsThrowing.Value());
            EXPECT_EQ(throwing->throwAtHero.Get(), enemy);
            float nearest = 1e9f;
            for (int i = 0; i < 60; ++i) {
                Frame();
                for (const BodyPart* part : enemy->Body.All) {
                    nearest = std::min(
                        nearest, (part->trans->position() - crate->transform()->position()).Magnitude());
                }
            }
            EXPECT_LT(nearest, 0.6f) << "the crate reached the enemy";
            EXPECT_FALSE(throwing->IsThrowing.Value());
            EXPECT_FLOAT_EQ(before - enemy->Status()->Health(), c.dealt);
            if (c.dealt > 0.0f) {
                ASSERT_EQ(hits.size(), 1u);
                EXPECT_EQ(hits[0].damageType, DamageType::ThrownObject);
                EXPECT_FLOAT_EQ(hits[0].value, c.dealt);
            } else {
                EXPECT_TRUE(hits.empty());
            }
            // The next case stands apart on the floor, with nothing of this one left.
            Engine::Object::DestroyImmediate(thrower->gameObject());
            Engine::Object::DestroyImmediate(enemy->gameObject());
            Engine::Object::DestroyImmediate(crate->gameObject());
            x = x >= 20.0f ? -25.0f : x + 5.0f;
        }
    }
}

} // namespace
} // namespace Vorn::Character
