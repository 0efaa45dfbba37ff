// The weapons as the game's content makes them, on the authority: each aimed weapon hangs from its hero's
// right arm with its body dynamic and its colliders on after their delay while the hero holds its pose
// towards the aim; the roller is joined to both hands and paints where it rolls, paying with ink. The held
// part's pose is what the weapon's pose replicator sends to the clients; the umbrella's canopy rides on it
// and takes a rival rifle's hits in front of the walking hero.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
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
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/kinds/WeaponRollerAttackCollider.h"
#include "paint/kinds/WeaponRollerSetUpAligner.h"
#include "paint/kinds/WeaponSetUpAligner.h"
#include "paint/kinds/WeaponSetUpColliders.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"
#include "paint/kinds/tests/KindsWorld.h"
#include "paint/skins/WeaponSkinTarget.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/Projectile.h"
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

/// Aims a weapon at a fixed point, as a bot's aim controller does.
class FixedAim : public WeaponAssaultAimSynchronizer::IAimController {
public:
    void OnReady(Weapon& /*owner*/) override {}
    void UpdateAim(const AimSettings& /*settings*/, const BulletSettings& /*bullet*/,
                   WeaponAssaultStatus& status) override {
        status.MessageToSend.position = point;
    }
    Vector3 point;
};

TEST_F(ArmedHandsTest, EveryMuzzleIsCarriedByTheHeldWeaponAndPointsAtTheAim) {
    // The hero faces +Z; each row aims 10 m from its breast, turned `yaw` degrees about the vertical and
    // lowered `pitch` degrees, while the hero walks sideways, so a muzzle left where the hero was made
    // or at its rest heading fails.
    struct Case {
        const char* id;
        float yaw;
        float pitch;
    };
    const Case cases[] = {
        {"pw_assault", 0.0f, 0.0f},   {"pw_assault", 90.0f, 10.0f},   {"pw_assault", -60.0f, 0.0f},
        {"pw_sniper", 45.0f, 0.0f},   {"pw_shotgun", -90.0f, 15.0f},  {"pw_dual_uzi", 0.0f, 0.0f},
        {"pw_dual_uzi", 90.0f, 0.0f}, {"pw_dual_uzi", -45.0f, 10.0f}, {"pw_bazooka", 0.0f, 0.0f},
        {"pw_bazooka", -90.0f, 0.0f}, {"pw_bazooka", 135.0f, 0.0f}};
    // A muzzle sits a little ahead of and above the hand, off the line from the shoulder to the aim, and
    // the arm's torques hold a lowered aim several degrees short; a muzzle at its rest heading is off by
    // the whole turn.
    constexpr float MaxAngle = 12.0f;
    constexpr float MaxDistanceFromBreast = 1.0f;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " yaw " + std::to_string(c.yaw) + " pitch " +
                     std::to_string(c.pitch));
        const Vector3 feet(6.0f * static_cast<float>(1 + row % 4), 0.0f, 6.0f * static_cast<float>(row / 4));
        Character::Hero* hero = Fighter(static_cast<std::uint8_t>(row + 1), 1, feet);
        ++row;
        PaintWeapon* weapon = ArmWith(hero, c.id);
        ASSERT_NE(weapon, nullptr);
        auto* synchronizer = weapon->GetController<WeaponAssaultAimSynchronizer>();
        ASSERT_NE(synchronizer, nullptr);
        auto aim = std::make_shared<FixedAim>();
        synchronizer->SetController(aim);
        const Vector3 turn = Engine::Quaternion::Euler(c.pitch, c.yaw, 0.0f) * Vector3(0.0f, 0.0f, 10.0f);
        for (int frame = 0; frame < 75; ++frame) {
            aim->point = *hero->BreastPosition() + turn;
            hero->Input().move = Engine::Vector2(frame < 50 ? 1.0f : 0.0f, 0.0f);
            StepFor(Frame, Frame);
        }
        const Vector3 breast = *hero->BreastPosition();
        ASSERT_GT(Vector3::Distance(breast, feet + Vector3(0.0f, breast.y - feet.y, 0.0f)), 1.0f)
            << "the hero walked";
        const auto muzzles =
            weapon->gameObject()->GetComponentsInChildren<WeaponProjectileOriginProvider>(true);
        ASSERT_FALSE(muzzles.empty());
        for (const WeaponProjectileOriginProvider* held : muzzles) {
            SCOPED_TRACE(held->gameObject()->name());
            const Vector3 origin = held->GetOriginPosition();
            EXPECT_LT(Vector3::Distance(origin, breast), MaxDistanceFromBreast) << "carried with the hero";
            EXPECT_LT(Vector3::Angle(held->GetOriginDirection(0), (aim->point - origin).Normalized()),
                      MaxAngle)
                << "pointing at the aim";
        }
    }
}

TEST_F(ArmedHandsTest, TheAimedBarrelAndTheSkinMountAreCarriedByTheHeldPartAndTheBarrelFacesTheAim) {
    // As above: the hero walks sideways while aiming `yaw` degrees off its facing, lowered `pitch`. Only the
    // held part's pose reaches the pure clients, so whatever stays on the weapon's root is shown where the
    // hero was made; the barrel turns towards the aim only within its limit of its rest pose, so a rest
    // turned or rolled away from the arm's pose leaves it off the aim.
    struct Case {
        const char* id;
        float yaw;
        float pitch;
    };
    const Case cases[] = {{"pw_assault", 0.0f, 0.0f},    {"pw_assault", 90.0f, 10.0f},
                          {"pw_sniper", -60.0f, 0.0f},   {"pw_shotgun", 45.0f, 15.0f},
                          {"pw_dual_uzi", -90.0f, 0.0f}, {"pw_bazooka", 0.0f, 0.0f},
                          {"pw_bazooka", 135.0f, 0.0f},  {"pw_umbrella", 0.0f, 0.0f},
                          {"pw_umbrella", -90.0f, 0.0f}, {"pw_roller", 0.0f, 0.0f}};
    // The barrel sits at the muzzle, 0.8 m along the held part; the mount at its middle.
    constexpr float MaxAngle = 12.0f;
    constexpr float MaxFromHeld = 1.0f;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " yaw " + std::to_string(c.yaw) + " pitch " +
                     std::to_string(c.pitch));
        const Vector3 feet(6.0f * static_cast<float>(1 + row % 4), 0.0f, 6.0f * static_cast<float>(row / 4));
        Character::Hero* hero = Fighter(static_cast<std::uint8_t>(row + 1), 1, feet);
        ++row;
        PaintWeapon* weapon = ArmWith(hero, c.id);
        ASSERT_NE(weapon, nullptr);
        auto aim = std::make_shared<FixedAim>();
        if (auto* synchronizer = weapon->GetController<WeaponAssaultAimSynchronizer>()) {
            synchronizer->SetController(aim);
        }
        const Vector3 turn = Engine::Quaternion::Euler(c.pitch, c.yaw, 0.0f) * Vector3(0.0f, 0.0f, 10.0f);
        for (int frame = 0; frame < 75; ++frame) {
            aim->point = *hero->BreastPosition() + turn;
            hero->Input().move = Engine::Vector2(frame < 50 ? 1.0f : 0.0f, 0.0f);
            StepFor(Frame, Frame);
        }
        const Vector3 breast = *hero->BreastPosition();
        ASSERT_GT(Vector3::Distance(breast, feet + Vector3(0.0f, breast.y - feet.y, 0.0f)), 1.0f)
            << "the hero walked";
        const std::vector<const Engine::Transform*> replicated = Replicated(weapon);
        ASSERT_EQ(replicated.size(), 1u);
        const Engine::Transform* held = replicated.front();
        const auto carried = [&](const Engine::Transform& node) { return node.IsChildOf(held); };
        const auto mounts = weapon->gameObject()->GetComponentsInChildren<WeaponSkinTarget>(true);
        ASSERT_EQ(mounts.size(), 1u);
        EXPECT_TRUE(carried(*mounts.front()->transform())) << "the skin's mount";
        EXPECT_LT(Vector3::Distance(mounts.front()->transform()->position(), held->position()), MaxFromHeld);
        auto* barrel = weapon->GetController<WeaponElementRotateTowardsAim>();
        if (barrel == nullptr) {
            continue;
        }
        const Engine::Transform* element = barrel->transform();
        EXPECT_TRUE(carried(*element)) << "the barrel";
        EXPECT_LT(Vector3::Distance(element->position(), held->position()), MaxFromHeld);
        EXPECT_LT(Vector3::Angle(element->forward(), aim->point - element->position()), MaxAngle)
            << "facing the aim";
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

TEST_F(ArmedHandsTest, TheUmbrellasCanopyShieldsTheWalkingHeroFromARiflesHits) {
    // The hero walks `walk` for `frames` frames and stops; a rival's rifle then fires at its breast from
    // 6 m along the way it walked (so from the front), `lift` metres above the breast and `side` metres
    // across. A canopy left where the hero was made lets every shot reach the hero.
    struct Case {
        Engine::Vector2 walk;
        int frames;
        float lift;
        float side;
    };
    const Case cases[] = {{{0.0f, 1.0f}, 40, 0.0f, 0.0f},  {{1.0f, 0.0f}, 50, 0.0f, 0.0f},
                          {{-1.0f, 0.0f}, 50, 0.3f, 0.2f}, {{0.0f, -1.0f}, 60, 0.0f, -0.2f},
                          {{0.7f, 0.7f}, 50, -0.2f, 0.0f}, {{-0.7f, -0.7f}, 70, 0.2f, 0.3f}};
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row));
        const Vector3 feet(20.0f * static_cast<float>(row % 3) - 20.0f, 0.0f,
                           20.0f * static_cast<float>(row / 3) - 10.0f);
        Character::Hero* hero = Fighter(static_cast<std::uint8_t>(2 * row + 1), 1, feet);
        Character::Hero* rival =
            Fighter(static_cast<std::uint8_t>(2 * row + 2), 2, Vector3(feet.x, 0.0f, 30.0f + feet.z));
        ++row;
        auto* umbrella = dynamic_cast<UmbrellaPaintWeapon*>(ArmWith(hero, "pw_umbrella"));
        ASSERT_NE(umbrella, nullptr);
        PaintWeapon* rifle = ArmWith(rival, "pw_assault");
        ASSERT_NE(rifle, nullptr);
        auto* dealer = rifle->GetController<WeaponAssaultProjectileDamageDealer>();
        ASSERT_NE(dealer, nullptr);
        for (int frame = 0; frame < c.frames + 30; ++frame) {
            hero->Input().move = frame < c.frames ? c.walk : Engine::Vector2(0.0f, 0.0f);
            StepFor(Frame, Frame);
        }
        auto* canopy = umbrella->GetController<WeaponUmbrellaCanopy>();
        ASSERT_TRUE(StepUntil([&] { return canopy->IsOpen.Value; }, 20));
        StepFor(0.2f, Frame); // the canopy's visual grows in; its box stands at once
        const Vector3 breast = *hero->BreastPosition();
        ASSERT_GT(Vector3::Distance(breast, feet + Vector3(0.0f, breast.y, 0.0f)), 1.0f) << "the hero walked";
        const Vector3 ahead = Vector3(c.walk.x, 0.0f, c.walk.y).Normalized();
        const Vector3 across = Vector3::Cross(Vector3::up, ahead);
        const Vector3 from = breast + ahead * 6.0f + Vector3::up * c.lift + across * c.side;
        const Vector3 to = breast + Vector3::up * c.lift * 0.5f + across * c.side * 0.5f;
        Testing::DamageLog log;
        log.Watch(hero);
        // As the rifle's bullet casts its stretch of flight: its layers, its way with triggers.
        const BulletSettings bullet = rifle->GetController<PaintWeaponBulletSettingsProvider>()->Settings();
        for (int shot = 0; shot < 3; ++shot) {
            Engine::RaycastHit hit;
            ASSERT_TRUE(Engine::Physics::Raycast(from, (to - from).Normalized(), hit, 10.0f, bullet.layerMask,
                                                 bullet.queryTrigger))
                << "the shot meets something";
            BulletProjectile projectile;
            dealer->OnProjectileHit(projectile, hit);
        }
        EXPECT_EQ(umbrella->CanopyHealth(), 500 - 3 * 50) << "the canopy took the three hits";
        EXPECT_TRUE(log.hits.empty()) << "the hero behind it took none";
        const Engine::Collider* box = canopy->canopyColliders.front().Get();
        Engine::Rigidbody* held = box->attachedRigidbody();
        ASSERT_NE(held, nullptr) << "carried by the held part";
        const Vector3 centre = held->centerOfMass();
        canopy->SetCanopyState(false);
        EXPECT_LT(Vector3::Distance(held->centerOfMass(), centre), 1e-4f)
            << "the held part keeps its centre of mass";
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
