// A hero holding Lift over something lower than its middle bends its trunk forward over it and takes it
// (a low crate at its feet or a step away, straight ahead or off to a side, or a knocked-out hero lying
// flat, walked up to from any side) and lifts it; over something at chest height it stays upright.

#include "FightWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/StatusHandler.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

/// A crate of that height on the floor.
struct LowThing {
    const char* name;
    float height;
};

/// Where the thing lies from the hero: horizontal distance, turned from the hero's facing (or from the
/// lying hero's head).
struct LowPlacement {
    float distance;
    float degrees;
    std::int32_t seed;
};

class LowGrabSandboxTest : public Testing::FightWorld {
protected:
    /// Within this (pelvis to the thing, on the floor plane) a player stops and holds Lift.
    static constexpr float StandingReach = 0.4f;
    /// Each press of Lift is held this long (the grab re-chooses its target every 30 frames, so each
    /// press gets two goes), and the thing must be in hand within this many presses.
    static constexpr int PressFrames = 60;
    static constexpr int Presses = 5;

    InteractableObject* CrateOnFloor(const Vector3& position, float height) {
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        object->transform()->SetPosition(position + Vector3(0.0f, 0.5f * height, 0.0f));
        object->AddComponent<Engine::Rigidbody>()->SetMass(10.0f);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, height, 0.4f});
        auto* crate = object->AddComponent<InteractableObject>();
        crate->category = InteractableObject::Category::Prop;
        crate->priority = InteractableObject::Priority::Medium;
        crate->radius = 0.3f;
        crate->Initialize();
        return crate;
    }

    /// A hero knocked out and toppled onto its front, left until it lies still.
    Hero* LyingHero(std::uint8_t id, const Vector3& position) {
        Hero* victim = HeroAt(id, 2, position);
        Run(0.5f);
        victim->Status()->KnockOut(
            DamageInfo(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f));
        Frame();
        victim->Body.Head.rigid->AddForce({0.0f, 0.0f, 4.0f}, Engine::ForceMode::VelocityChange);
        victim->Body.Breast.rigid->AddForce({0.0f, 0.0f, 3.0f}, Engine::ForceMode::VelocityChange);
        Run(2.5f);
        return victim;
    }

    static bool Holds(const Hero* hero, const InteractableObject* target, const Hero* owner) {
        for (const InteractableObject* held :
             {hero->Body.leftGrabObject.Get(), hero->Body.rightGrabObject.Get()}) {
            if (held == nullptr) {
                continue;
            }
            const auto* part = dynamic_cast<const BodyPartController*>(held);
            if (held == target || (owner != nullptr && part != nullptr && part->hero.Get() == owner)) {
                return true;
            }
        }
        return false;
    }

    static float Horizontal(Vector3 v) {
        v.y = 0.0f;
        return v.Magnitude();
    }

    /// As a player does: up to the thing with Lift held, then standing; a player whose hands come up
    /// empty lets go, steps up again and presses again. Held, the thing comes up off the floor.
    void TakeAndLift(Hero* hero, InteractableObject* target, const Hero* owner) {
        hero->Targeting->nextTargetingTime = 1e9f; // the test names the aim target itself
        Run(1.0f);
        // Every case starts on the same frame of the grab's 30-frame target cycle.
        while (Engine::Time::frameCount() % 30 != 0) {
            Frame();
        }
        const float restY = target->transform()->position().y;
        hero->Targeting->SetTarget(target);

        float lowestHand = 9.0f;
        for (int press = 0; press < Presses && !Holds(hero, target, owner); ++press) {
            hero->Input().Lift.Set(false);
            Run(0.3f);
            hero->Input().Lift.Set(true);
            for (int i = 0; i < 150; ++i) {
                const Vector3 gap = target->transform()->position() - hero->Body.Pelvis.trans->position();
                if (Horizontal(gap) <= StandingReach || Holds(hero, target, owner)) {
                    break;
                }
                // Slowing down over the last two thirds of a metre.
                hero->Input().move =
                    Engine::Vector2(gap.x, gap.z).Normalized() * std::min(1.0f, 1.5f * Horizontal(gap));
                Frame();
            }
            hero->Input().move = {0.0f, 0.0f};
            for (int i = 0; i < PressFrames && !Holds(hero, target, owner); ++i) {
                Frame();
                lowestHand = std::min({lowestHand, hero->Body.LeftHand.trans->position().y,
                                       hero->Body.RightHand.trans->position().y});
            }
        }
        EXPECT_TRUE(Holds(hero, target, owner)) << "lowest hand " << lowestHand << " m";

        float highest = restY;
        for (int i = 0; i < 50; ++i) {
            Frame();
            highest = std::max(highest, target->transform()->position().y);
        }
        EXPECT_GT(highest, restY + 0.3f) << "lifted";
        hero->Input().Lift.Set(false);
    }
};

TEST_F(LowGrabSandboxTest, OverSomethingLowTheTrunkBendsForwardAndOverSomethingHighItStaysUpright) {
    struct Case {
        const char* name;
        float height;
        /// Least that the breast's forward axis must point down (its y, negated) at the deepest of the bend
        /// before a hand holds, and most that it may point down once Lift has been held for a second.
        float leastDeepest;
        float mostDown;
    };
    // Low down the grab turns the trunk's forward axis down until the hands close on the thing (sine 0.64
    // is 40 degrees); at chest height there is no bend.
    const Case cases[] = {
        {"a crate 0.28 m high", 0.28f, 0.64f, 1.0f},
        {"a crate 0.4 m high", 0.4f, 0.64f, 1.0f},
        {"a crate 1 m high", 1.0f, -1.0f, 0.34f},
    };
    struct Placement {
        float degrees;
        std::int32_t seed;
    };
    const Placement placements[] = {{0.0f, 1}, {25.0f, 2}, {-25.0f, 3}};
    std::uint8_t id = 1;
    float z = -20.0f;
    for (const Case& c : cases) {
        float x = -20.0f;
        for (const Placement& at : placements) {
            SCOPED_TRACE(testing::Message()
                         << c.name << ", " << at.degrees << " degrees aside, seed " << at.seed);
            Engine::Random::InitState(at.seed);
            Hero* hero = HeroAt(id++, 1, {x, 0.0f, z});
            hero->Targeting->nextTargetingTime = 1e9f; // the test names the aim target itself
            Run(1.0f);
            // Within the 1.2 m of the breast at which the hands aim at the target's centre.
            const Vector3 away = Engine::Quaternion::AngleAxis(at.degrees, Vector3::up) * Vector3::forward;
            Vector3 lies = hero->Body.Pelvis.trans->position() + away * 0.3f;
            lies.y = 0.0f;
            InteractableObject* crate = CrateOnFloor(lies, c.height);
            Run(0.2f);
            hero->Targeting->SetTarget(crate);
            hero->Input().Lift.Set(true);
            float deepest = -1.0f;
            float most = -1.0f;
            for (int i = 0; i < 75; ++i) {
                Frame();
                const float down = -hero->Body.Breast.trans->forward().y;
                if (i >= 50) {
                    most = std::max(most, down);
                }
                if (hero->Body.leftGrabObject.Get() == nullptr &&
                    hero->Body.rightGrabObject.Get() == nullptr) {
                    deepest = std::max(deepest, down);
                }
            }
            EXPECT_EQ(hero->Movement.grabbing->grabTarget.Get(), crate);
            EXPECT_GE(deepest, c.leastDeepest);
            EXPECT_LE(most, c.mostDown);
            hero->Input().Lift.Set(false);
            Engine::Object::DestroyImmediate(hero->gameObject());
            Engine::Object::DestroyImmediate(crate->gameObject());
            x += 5.0f;
        }
        z += 20.0f;
    }
}

TEST_F(LowGrabSandboxTest, AHeroTakesACrateOnTheFloorInFrontOfItAndLiftsIt) {
    const LowThing things[] = {{"a crate 0.28 m high", 0.28f}, {"a crate 0.4 m high", 0.4f}};
    // At its feet (the hero only holds Lift) or a step or two away (it walks up, slowing down, stops and
    // holds Lift), straight ahead or off to either side.
    const LowPlacement placements[] = {
        {0.35f, 0.0f, 1},   {0.35f, 30.0f, 2}, {0.35f, -30.0f, 3}, {0.45f, 45.0f, 10},  {0.5f, 10.0f, 7},
        {0.55f, 60.0f, 12}, {0.6f, -25.0f, 8}, {0.7f, 0.0f, 4},    {0.75f, -10.0f, 13}, {0.8f, -40.0f, 11},
        {0.9f, 20.0f, 5},   {1.0f, 5.0f, 9},   {1.1f, 35.0f, 14},  {1.2f, -15.0f, 6},
    };
    std::uint8_t id = 1;
    float z = -20.0f;
    for (const LowThing& thing : things) {
        float x = -27.0f;
        for (const LowPlacement& at : placements) {
            SCOPED_TRACE(testing::Message() << thing.name << ", " << at.distance << " m ahead, " << at.degrees
                                            << " degrees aside, seed " << at.seed);
            Engine::Random::InitState(at.seed);
            const Vector3 lies(x, 0.0f, z);
            const Vector3 away = Engine::Quaternion::AngleAxis(at.degrees, Vector3::up) * Vector3::forward;
            Hero* hero = HeroAt(id++, 1, lies - away * at.distance);
            InteractableObject* crate = CrateOnFloor(lies, thing.height);
            TakeAndLift(hero, crate, nullptr);
            Engine::Object::DestroyImmediate(hero->gameObject());
            Engine::Object::DestroyImmediate(crate->gameObject());
            x += 3.9f;
        }
        z += 20.0f;
    }
}

TEST_F(LowGrabSandboxTest, AHeroWalksUpToAKnockedOutHeroLyingOnTheFloorAndTakesAndLiftsIt) {
    // From a step or two away, on any side of the body (degrees from its head, which lies forward of
    // its breast).
    const LowPlacement placements[] = {
        {1.0f, 0.0f, 1},    {1.2f, 30.0f, 2},   {1.4f, -30.0f, 3},  {1.0f, 60.0f, 4},   {1.6f, -60.0f, 5},
        {1.2f, 90.0f, 6},   {1.5f, -90.0f, 7},  {1.8f, 120.0f, 8},  {1.3f, -120.0f, 9}, {1.1f, 150.0f, 10},
        {1.7f, -150.0f, 11}, {1.4f, 180.0f, 12}, {2.0f, 75.0f, 13},  {2.0f, -105.0f, 14},
    };
    std::uint8_t id = 1;
    float x = -27.0f;
    for (const LowPlacement& at : placements) {
        SCOPED_TRACE(testing::Message() << at.distance << " m away, " << at.degrees
                                        << " degrees from the head, seed " << at.seed);
        Engine::Random::InitState(at.seed);
        Hero* owner = LyingHero(id++, {x, 0.0f, 0.0f});
        InteractableObject* breast = owner->Body.Breast.controller.Get();
        Vector3 lies = breast->transform()->position();
        lies.y = 0.0f;
        Vector3 head = owner->Body.Head.trans->position() - lies;
        head.y = 0.0f;
        const Vector3 from = Engine::Quaternion::AngleAxis(at.degrees, Vector3::up) * head.Normalized();
        Hero* hero = HeroAt(id++, 1, lies + from * at.distance);
        TakeAndLift(hero, breast, owner);
        Engine::Object::DestroyImmediate(hero->gameObject());
        Engine::Object::DestroyImmediate(owner->gameObject());
        x += 3.9f;
    }
}

} // namespace
} // namespace Vorn::Character
