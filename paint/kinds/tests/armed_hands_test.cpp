// The weapons as the game's content makes them, on the authority: each aimed weapon hangs from its hero's
// right arm with its body dynamic and its colliders on after their delay while the hero holds its pose
// towards the aim; the roller is joined to both hands and paints where it rolls, paying with ink. The held
// part's pose is what the weapon's pose replicator sends to the clients.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "hero/WalkAction.h"
#include "match/ModeManagerBase.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkTransform.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/kinds/WeaponRollerAttackCollider.h"
#include "paint/kinds/WeaponRollerSetUpAligner.h"
#include "paint/kinds/WeaponSetUpAligner.h"
#include "paint/kinds/WeaponSetUpColliders.h"
#include "paint/kinds/tests/KindsWorld.h"
#include "paint/weapons/WeaponElementRotateTowardsAim.h"
#include "paint/weapons/WeaponTargets.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

class ArmedModeOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.ArmedModeOnly")
};

class ArmedHandsTest : public Testing::KindsWorld {
protected:
    /// As the paint mode arms a hero, with the game's template of `id`.
    PaintWeapon* ArmWith(Character::Hero* hero, const std::string& id) {
        const auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Paint/Weapons/" + id);
        EXPECT_NE(original, nullptr) << id;
        if (original == nullptr) {
            return nullptr;
        }
        Engine::GameObject* object = Engine::Instantiate(original, hero->transform());
        auto* weapon = object->GetComponent<PaintWeapon>();
        weapon->SetState(Weapon::Active);
        weapon->SetUp(*hero);
        server.Spawn(object);
        EXPECT_TRUE(StepUntil([&] { return weapon->IsReady(); }, 40)) << id;
        return weapon;
    }
    /// The nodes the weapon's pose replicator sends to the pure clients, which hold no joints.
    static std::vector<const Engine::Transform*> Replicated(const PaintWeapon* weapon) {
        std::vector<const Engine::Transform*> nodes;
        if (const auto* pose = weapon->GetComponent<Networking::NetworkTransform>()) {
            for (const auto& target : pose->targets) {
                nodes.push_back(target.target.Get());
            }
        }
        return nodes;
    }
};

TEST_F(ArmedHandsTest, AimedWeaponsHangFromTheRightArmAndTheHeroAims) {
    struct Case {
        const char* id;
        /// Whether the kind carries its aim parts here (the umbrella gets its own with its shooting parts).
        bool aims;
    };
    const Case cases[] = {{"pw_assault", true}, {"pw_bazooka", true}, {"pw_dual_uzi", true},
                          {"pw_shotgun", true}, {"pw_sniper", true},  {"pw_umbrella", false}};
    std::uint8_t controller = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Character::Hero* hero = Fighter(controller, 1, {6.0f * controller, 0.0f, 0.0f});
        ++controller;
        PaintWeapon* weapon = ArmWith(hero, c.id);
        ASSERT_NE(weapon, nullptr);
        auto* aligner = weapon->GetController<WeaponSetUpAligner>();
        ASSERT_NE(aligner, nullptr);
        EXPECT_EQ(weapon->GetController<WeaponElementRotateTowardsAim>() != nullptr, c.aims)
            << "an aimed barrel";
        EXPECT_EQ(Replicated(weapon), std::vector<const Engine::Transform*>{aligner->transform()})
            << "the held part's pose goes to the clients";
        StepFor(1.2f, Frame);
        ASSERT_NE(aligner->joint, nullptr);
        EXPECT_EQ(aligner->joint->connectedBody(), hero->Body.RightArm.rigid.Get());
        EXPECT_FALSE(aligner->rigid->isKinematic()) << "a dynamic body while Active";
        EXPECT_TRUE(aligner->gameObject()->GetComponent<Engine::BoxCollider>()->enabled())
            << "after the delay";
        EXPECT_EQ(hero->Movement.walking->directionAlignDelayUntil > Engine::Time::time(), c.aims)
            << "the pose holds the hero's own alignment off while it aims";
        weapon->SetState(Weapon::Idle);
        Step();
        EXPECT_EQ(aligner->joint->connectedBody(), nullptr);
        EXPECT_TRUE(aligner->rigid->isKinematic());
        EXPECT_FALSE(aligner->gameObject()->GetComponent<Engine::BoxCollider>()->enabled());
    }
}

TEST_F(ArmedHandsTest, TheRollerIsHeldInBothHandsAndPaintsWhereItRolls) {
    const Vector3 placements[] = {{6.0f, 0.0f, 0.0f}, {14.0f, 0.0f, 3.0f}, {22.0f, 0.0f, -4.0f}};
    // Points every 0.25 m on a block around each hero, from the floor to hip height.
    std::vector<Vector3> points;
    for (const Vector3& feet : placements) {
        for (int x = -8; x <= 8; ++x) {
            for (int y = 0; y <= 6; ++y) {
                for (int z = -8; z <= 8; ++z) {
                    points.push_back(feet + Vector3(0.25f * static_cast<float>(x),
                                                    0.25f * static_cast<float>(y),
                                                    0.25f * static_cast<float>(z)));
                }
            }
        }
    }
    Painting::PaintGrid* grid = Gameplay::Testing::GridOf(1, points);
    Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
    Engine::GameObject* modeObject = Engine::GameObject::Create("mode");
    modeObject->AddComponent<Netcode::NetworkIdentity>();
    auto* mode = modeObject->AddComponent<ArmedModeOnly>();
    mode->SetEnabled(false);
    mode->SetMatchStatus(MatchStatus::Active);
    std::uint8_t controller = 1;
    for (const Vector3& feet : placements) {
        SCOPED_TRACE(controller);
        Character::Hero* hero = Fighter(controller, controller, feet);
        ++controller;
        PaintWeapon* weapon = ArmWith(hero, "pw_roller");
        ASSERT_NE(weapon, nullptr);
        auto* hands = weapon->GetController<WeaponRollerSetUpAligner>();
        ASSERT_NE(hands, nullptr);
        EXPECT_EQ(Replicated(weapon), std::vector<const Engine::Transform*>{hands->rigid->transform()})
            << "the roller's pose goes to the clients";
        ASSERT_NE(hands->leftJoint, nullptr);
        EXPECT_EQ(hands->leftJoint->connectedBody(), hero->Body.LeftHand.rigid.Get());
        EXPECT_EQ(hands->rightJoint->connectedBody(), hero->Body.RightHand.rigid.Get());
        StepFor(1.0f, Frame);
        const std::uint8_t team = WeaponTargets::TeamOf(*hero);
        EXPECT_GT(std::count(grid->teamValues.begin(), grid->teamValues.end(), team), 0);
        EXPECT_LT(weapon->Ink(), 100.0f) << "paid by the area painted";
        weapon->SetState(Weapon::Idle);
        EXPECT_EQ(hands->leftJoint->connectedBody(), nullptr);
        EXPECT_EQ(hands->rightJoint->connectedBody(), nullptr);
    }
}

TEST_F(ArmedHandsTest, TheGamesRollerLungesIntoAnOpponentThroughItsTriggerAndSparesATeammate) {
    Engine::GameObject* modeObject = Engine::GameObject::Create("mode");
    modeObject->AddComponent<Netcode::NetworkIdentity>();
    auto* mode = modeObject->AddComponent<ArmedModeOnly>();
    mode->SetEnabled(false);
    mode->SetMatchStatus(MatchStatus::Active);
    struct Case {
        const char* name;
        Vector3 feet;
        std::uint8_t victimTeam;
        std::size_t hits;
    };
    const Case cases[] = {{"an opponent", {6.0f, 0.0f, 0.0f}, 2, 1},
                          {"an opponent elsewhere", {14.0f, 0.0f, 6.0f}, 2, 1},
                          {"a teammate", {22.0f, 0.0f, -6.0f}, 1, 0}};
    std::uint8_t controller = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character::Hero* attacker = Fighter(controller++, 1, c.feet);
        PaintWeapon* weapon = ArmWith(attacker, "pw_roller");
        ASSERT_NE(weapon, nullptr);
        // Within the lunge's reach of the roller, 0.6 m before the pelvis.
        Character::Hero* victim = Fighter(controller++, c.victimTeam, c.feet + Vector3(0.0f, 0.0f, 1.6f));
        auto* attack = weapon->GetComponentInChildren<WeaponRollerAttackCollider>(true);
        ASSERT_NE(attack, nullptr);
        Testing::DamageLog victimHits;
        victimHits.Watch(victim);
        attacker->Targeting->SetTarget(victim->Body.Breast.controller.Get());
        attacker->Input().Hit.Set(true);
        StepFor(0.45f, Frame);
        attacker->Input().Hit.Set(false);
        ASSERT_EQ(victimHits.hits.size(), c.hits) << "once in the half second the lunge lasts";
        if (c.hits > 0) {
            EXPECT_EQ(victimHits.hits[0].damageType, Character::DamageType::PaintMelee);
            EXPECT_FLOAT_EQ(victimHits.hits[0].value, Attack * 3.0f);
            EXPECT_EQ(victimHits.hits[0].aggressor.Get(), attacker);
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
