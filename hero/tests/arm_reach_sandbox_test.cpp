// The arm poses turn the shoulder's and the arm's up axes, so those must run along the limb towards the
// hand: then a punch stretches the arm at its target and the readying pose holds the fist up in front. No
// pose reads a hand's own axes, and the hands keep the rest of the body's.

#include "FightWorld.h"
#include "engine/math/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;

class ArmReachSandboxTest : public Testing::FightWorld {};

TEST_F(ArmReachSandboxTest, ArmBodiesPointTheirUpAxisAlongTheLimbAndBendAsBefore) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    BodyParts& body = hero->Body;
    struct Case {
        const char* name;
        BodyPart* part;
        BodyPart* next; // the part the limb runs to, or none for the hand
        Vector3 out;
        Vector3 up; // the part's own up axis at rest
    };
    const Case cases[] = {
        {"left shoulder", &body.LeftShoulder, &body.LeftArm, Vector3::left, Vector3::left},
        {"left arm", &body.LeftArm, &body.LeftHand, Vector3::left, Vector3::left},
        {"left hand", &body.LeftHand, nullptr, Vector3::left, Vector3::up},
        {"right shoulder", &body.RightShoulder, &body.RightArm, Vector3::right, Vector3::right},
        {"right arm", &body.RightArm, &body.RightHand, Vector3::right, Vector3::right},
        {"right hand", &body.RightHand, nullptr, Vector3::right, Vector3::up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 up = c.part->trans->up();
        EXPECT_GT(Vector3::Dot(up, c.up), 0.99f);
        if (c.next != nullptr) {
            const Vector3 limb = (c.next->trans->position() - c.part->trans->position()).Normalized();
            EXPECT_GT(Vector3::Dot(up, limb), 0.99f);
        }
        // The collider still reaches outwards from the joint, as in the T pose.
        const Vector3 centre = c.part->coll->bounds().center;
        EXPECT_GT(Vector3::Dot(centre - c.part->trans->position(), c.out), 0.04f);
        // The joint bends about the same world axes as before the arm's own axes were turned.
        const auto* joint = c.part->trans->GetComponent<Engine::ConfigurableJoint>();
        ASSERT_NE(joint, nullptr);
        const Engine::Quaternion turn = c.part->trans->rotation();
        EXPECT_GT(Vector3::Dot(turn * joint->axis(), Vector3::right), 0.99f);
        EXPECT_GT(Vector3::Dot(turn * joint->secondaryAxis(), Vector3::up), 0.99f);
    }
}

TEST_F(ArmReachSandboxTest, APunchLandsOnAnEnemyWithinArmsReach) {
    struct Case {
        float gap; // pelvis to pelvis
        bool lands;
        std::vector<std::int32_t> seeds;
    };
    // Each gap at several spots on the floor, each starting the aim driver's first search at another draw.
    // At 0.75 m the fist meets the breast at the very end of its stroke, slowing from 7 to 0.3 m/s over its
    // last step; a centimetre of stance decides whether it still lands, so that gap stands at one spot.
    const Case cases[] = {
        {0.6f, true, {1, 2, 3, 4}},
        {0.75f, true, {1}},
        {0.9f, false, {1, 2, 3, 4}},
    };
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        for (const std::int32_t seed : c.seeds) {
            SCOPED_TRACE(testing::Message() << c.gap << " m, seed " << seed);
            Engine::Random::InitState(seed);
            const float x = 4.0f * static_cast<float>(id % 8) - 16.0f;
            const float z = 3.0f * static_cast<float>(seed) - 6.0f;
            Hero* attacker = HeroAt(id++, 1, {x, 0.0f, z});
            Hero* victim = HeroAt(id++, 2, {x, 0.0f, z + c.gap});
            attacker->Config().critChance = Lumio::Shared::Models::PredictiveRandomEvent(0.0f, 0.0f);
            Run(2.2f);
            // The aim driver picks the enemy either way; the miss is the arm's reach.
            ASSERT_NE(attacker->Targeting->Target(), nullptr);
            std::vector<DamageInfo> hits;
            victim->Status()->OnDamageReceived.Add(
                [&hits](Hero*, const DamageInfo& info) { hits.push_back(info); });

            PressHit(attacker);
            Run(0.5f);

            ASSERT_EQ(hits.size(), c.lands ? 1u : 0u);
            if (c.lands) {
                EXPECT_EQ(hits[0].damageType, DamageType::RightPunch);
            }
            // The next pair gets the floor to itself.
            Engine::GameObject::Destroy(attacker->gameObject());
            Engine::GameObject::Destroy(victim->gameObject());
            Frame();
        }
    }
}

/// Spots on the floor for a lone hero, each with its own draw.
struct ArmPlacement {
    Vector3 at;
    std::int32_t seed;
};
constexpr ArmPlacement ArmPlacements[] = {
    {{0.0f, 0.0f, 0.0f}, 1}, {{-8.0f, 0.0f, 6.0f}, 2}, {{9.0f, 0.0f, -7.0f}, 3}, {{4.0f, 0.0f, 11.0f}, 4}};

TEST_F(ArmReachSandboxTest, APunchStretchesTheArmForward) {
    std::uint8_t id = 1;
    for (const ArmPlacement& placement : ArmPlacements) {
        SCOPED_TRACE(testing::Message() << "seed " << placement.seed);
        Engine::Random::InitState(placement.seed);
        Hero* hero = HeroAt(id++, 1, placement.at);
        Run(1.0f);
        const Vector3 pelvis = hero->Body.Pelvis.trans->position();
        float reach = 0.0f;
        PressHit(hero);
        for (float t = 0.0f; t < 0.3f; t += Step) {
            Frame();
            reach = std::max(reach, hero->Body.RightHand.trans->position().z - pelvis.z);
        }
        // Rolling the arm about its length, as when its up axis ran across the limb, got the hand 0.40 m
        // ahead.
        EXPECT_GT(reach, 0.43f);
        Engine::GameObject::Destroy(hero->gameObject());
        Frame();
    }
}

TEST_F(ArmReachSandboxTest, TheArmNotPunchingIsReadiedWithTheFistUpInFront) {
    std::uint8_t id = 1;
    for (const ArmPlacement& placement : ArmPlacements) {
        SCOPED_TRACE(testing::Message() << "seed " << placement.seed);
        Engine::Random::InitState(placement.seed);
        Hero* hero = HeroAt(id++, 1, placement.at);
        Run(1.0f);
        // The first punch is the right hand's; meanwhile the left arm is readied.
        PressHit(hero);
        Run(0.3f);
        const BodyParts& body = hero->Body;
        const Vector3 elbow = body.LeftArm.trans->position();
        const Vector3 hand = body.LeftHand.trans->position();
        // With the arm's up axis across the limb the forearm stayed level and out to the side (0.02 m below
        // the elbow, ahead of it by less than 0.03 m).
        EXPECT_GT(Vector3::Dot(hand - elbow, body.Middle.trans->forward()), 0.05f) << "ahead of the elbow";
        EXPECT_GT(hand.y - elbow.y, 0.01f) << "above the elbow";
        Engine::GameObject::Destroy(hero->gameObject());
        Frame();
    }
}

} // namespace
} // namespace Vorn::Character
