// The weapon in the hands on the authority: the hand pulled to the grip and snapped on once near and
// turned enough, the weapon placed at its organ, one joint reconnected across activations with the
// kinematic flags kept, colliders switched (at once or after their delay), contacts with chosen organs
// ignored, the shooting poses' hold-offs and their gate, and a pure client stripping the weapon's physics
// and these controllers when it is created.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ControlState.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkTransform.h"
#include "paint/kinds/KindsRegistration.h"
#include "paint/kinds/WeaponAttachBodyPart.h"
#include "paint/kinds/WeaponHeroPhysics.h"
#include "paint/kinds/WeaponRotateRigidTowardsAim.h"
#include "paint/kinds/WeaponSetUpAligner.h"
#include "paint/kinds/WeaponSetUpColliders.h"
#include "paint/kinds/WeaponSetUpIgnoreColliders.h"
#include "paint/kinds/WeaponSetUpRigidbody.h"
#include "paint/weapons/WeaponAimWorldPositionProvider.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using PhysicsUtility::SingleBodyOrgan;

// Exercises weapon controllers in a running world by building them on a template and watching the
// weapon made from it. A test adds controllers with Add, has ReadyWeapon give a hero the weapon,
// then fetches the made weapon's components with Of, because the pointers from Add still belong to
// the template. State switches between Idle and Active drive the controllers, and Step moves time
// on where the result needs it. The aim point is pinned here, so that the poses' look direction
// can be worked out exactly. Settings made on the template have to come before the weapon is made,
// and a loop that reuses the template removes its own components before the next case.
class PinnedAim : public WeaponAimWorldPositionProvider {
    ENGINE_TYPE("Tests.PinnedWeaponAim")
public:
    Vector3 AimWorldPosition() const override { return point; }
    Vector3 point;
};

// Holds the physics parts that the controllers under test share. The body starts kinematic and
// without gravity, so the weapon does not fall; a test that needs a dynamic body has to clear the
// flag itself.
class AttachmentTest : public Testing::WeaponWorld {
protected:
    // The base set-up runs first because weaponTemplate is used right after it, and the controller
    // types are registered before any test adds one.
    void SetUp() override {
        WeaponWorld::SetUp();
        RegisterPaintKindTypes();
        rigid = weaponTemplate->AddComponent<Engine::Rigidbody>();
        rigid->SetUseGravity(false);
        rigid->SetIsKinematic(true);
        collider = weaponTemplate->AddComponent<Engine::BoxCollider>();
        collider->SetSize({0.1f, 0.1f, 0.1f});
    }
    // Adds a controller to the template, not to a weapon already made, so it has to be called
    // before ReadyWeapon to have an effect on that weapon.
    template <class T>
    T* Add() {
        auto* added = weaponTemplate->AddComponent<T>();
        // Decided at compile time: a type with an accessible rigid member is pointed at the
        // template's body, and one without it still compiles and is returned as it is.
        if constexpr (requires { added->rigid; }) {
            added->rigid = rigid;
        }
        return added;
    }
    // Returns null when the weapon has no such component, which the client test relies on to show
    // that a collider or body is gone.
    template <class T>
    static T* Of(const PaintWeapon* weapon) {
        return weapon->gameObject()->GetComponent<T>();
    }
    // The lookup is dereferenced unchecked, so ask only for organs the hero has. AnchorSphere,
    // which the ignore test expects to be reported as missing, must not be passed here.
    static Character::BodyPart& Part(PaintWeapon* weapon, SingleBodyOrgan organ) {
        return *weapon->Hero()->Body.GetBodyPart(organ);
    }
    // Counts joint components whether or not they are connected, so a joint added by mistake
    // beside an idle one shows up as 2.
    static int Joints(const PaintWeapon* weapon) {
        return static_cast<int>(weapon->gameObject()->GetComponents<Engine::ConfigurableJoint>().size());
    }
    /// Restarts the weapon's Active state, as a dive and a surfacing would.
    static void Rearm(PaintWeapon* weapon) {
        // Idle comes first so that the second call is a real change of state even when the weapon
        // is already Active.
        weapon->SetState(Weapon::Idle);
        weapon->SetState(Weapon::Active);
    }

    Engine::Rigidbody* rigid = nullptr;
    Engine::BoxCollider* collider = nullptr;
};

TEST_F(AttachmentTest, TheHandIsPulledToTheGripAndSnapsOnOnceNearAndTurned) {
    // The offset is the grip's place relative to the hand in world space, and the turn is in
    // degrees about the hand's own vertical axis. The cases close in on both limits: 0.49 units
    // attaches and 0.51 does not, 29 degrees attaches and 35 does not. Both conditions have to
    // hold, so 0.05 units with 40 degrees still fails.
    struct Case {
        const char* name;
        Vector3 offset;
        float turn;
        bool attaches;
    };
    const Case cases[] = {
        {"1 unit away", {1.0f, 0.0f, 0.0f}, 0.0f, false},
        {"1 unit away, above", {0.0f, 1.0f, 0.0f}, 0.0f, false},
        {"just outside the distance", {0.0f, 0.0f, 0.51f}, 0.0f, false},
        {"within the distance and the angle", {0.0f, 0.49f, 0.0f}, 20.0f, true},
        {"near but turned too far", {0.3f, 0.0f, 0.0f}, 35.0f, false},
        {"nearly on the grip", {0.0f, 0.0f, -0.05f}, 29.0f, true},
        {"nearly on the grip but turned too far", {0.0f, -0.05f, 0.0f}, 40.0f, false},
    };
    auto* pull = Add<WeaponAttachBodyPart>();
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    // From here on pull is the made weapon's controller; changing the template's would no longer
    // reach this weapon.
    pull = Of<WeaponAttachBodyPart>(weapon);
    ASSERT_NE(pull, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going Idle lets go of a hand attached by the previous case, so the turned-too-far case
        // that follows a successful one starts unattached. It also means the target is changed
        // while no pull is wanted.
        weapon->SetState(Weapon::Idle);
        Character::BodyPart& hand = Part(weapon, SingleBodyOrgan::RightHand);
        const Vector3 organ = hand.trans->position();
        const Vector3 grip = organ + c.offset;
        const Quaternion gripRotation = hand.trans->rotation() * Quaternion::Euler(0.0f, c.turn, 0.0f);
        // The controller keeps its target in the weapon's local space, so the world grip is
        // converted using the weapon's present placement.
        pull->pull.targetLocalPosition = pull->trans->InverseTransformPoint(grip);
        // Multiplying by the inverse of the weapon's rotation on the left makes weapon rotation
        // times local rotation equal the wanted world rotation. The order matters, since
        // quaternion products do not commute.
        pull->pull.targetLocalRotation =
            (Quaternion::Inverse(pull->trans->rotation()) * gripRotation).EulerAngles();
        // There is no Step between this and the checks: the switch to Active itself has to run the
        // first pull, and snap the hand when it is close enough.
        weapon->SetState(Weapon::Active);
        const float distance = c.offset.Magnitude();
        // The pull's length is the distance capped at moveSpeed. With a speed of 0.1, an offset of
        // 1 along x gives (0.1, 0, 0), while 0.05 downwards gives the full 0.05. Each offset has
        // to be non-zero, because it is divided by its own length.
        const Vector3 step = c.offset / distance * std::min(distance, pull->pull.moveSpeed);
        if (!c.attaches) {
            EXPECT_NEAR((hand.rigid->velocity() - step).Magnitude(), 0.0f, 1e-4f)
                << "the step towards the grip, at most 0.1, as the velocity";
        }
        // A joint from an earlier case may still exist unconnected, so its presence alone proves
        // nothing; what counts is whether it holds this hand.
        EXPECT_EQ(pull->joint != nullptr && pull->joint->connectedBody() == hand.rigid.Get(), c.attaches);
        if (c.attaches) {
            EXPECT_NEAR((hand.trans->position() - pull->trans->TransformPoint(pull->pull.targetLocalPosition))
                            .Magnitude(),
                        0.0f, 1e-4f)
                << "snapped onto the grip";
            EXPECT_NEAR(Quaternion::Angle(hand.trans->rotation(), gripRotation), 0.0f, 0.1f);
        }
    }
}

TEST_F(AttachmentTest, AFarHandIsPulledEveryFrameAtTheSetSpeed) {
    auto* pull = Add<WeaponAttachBodyPart>();
    // Three units is far beyond the attach distance, so the hand stays out of reach for the whole
    // run and the speed cap applies in each frame.
    pull->pull.targetLocalPosition = {0.0f, 3.0f, 0.0f};
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    pull = Of<WeaponAttachBodyPart>(weapon);
    Character::BodyPart& hand = Part(weapon, SingleBodyOrgan::RightHand);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        // The grip is worked out again after each step, since the weapon and the hand may both
        // have moved. Only the direction varies; the length stays 0.1.
        const Vector3 grip = pull->trans->TransformPoint(pull->pull.targetLocalPosition);
        const Vector3 wanted = Vector3::Normalize(grip - hand.trans->position()) * 0.1f;
        EXPECT_NEAR((hand.rigid->velocity() - wanted).Magnitude(), 0.0f, 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(pull->joint, nullptr) << "never near enough: no joint yet";
    EXPECT_TRUE(pull->alignAndAttach.IsRunning());
    // The pull is checked after one more step, which gives it a frame in which to notice that its
    // controller is disabled.
    pull->SetEnabled(false);
    Step();
    EXPECT_FALSE(pull->alignAndAttach.IsRunning()) << "a disabled controller's pull has ended";
}

TEST_F(AttachmentTest, ReactivatingReconnectsTheSameJointOnceAndPlacesTheWeaponAgain) {
    auto* aligner = Add<WeaponSetUpAligner>();
    aligner->organLocalPos = {0.0f, 0.4f, 0.1f};
    aligner->organLocalRot = {0.0f, 90.0f, 0.0f};
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    aligner = Of<WeaponSetUpAligner>(weapon);
    Character::BodyPart& arm = Part(weapon, SingleBodyOrgan::RightArm);
    ASSERT_NE(aligner->joint, nullptr);
    // Kept to compare identity across the rounds: an equal count of one would not reveal a joint
    // that was destroyed and made anew.
    const Engine::ConfigurableJoint* first = aligner->joint.Get();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        weapon->SetState(Weapon::Idle);
        // Idle only disconnects the joint. The component stays, which is what lets the next
        // activation reuse it.
        EXPECT_EQ(aligner->joint->connectedBody(), nullptr);
        // Time passes while the weapon is unattached, so weapon and arm can drift apart and the
        // next activation has to place the weapon again.
        Step();
        weapon->SetState(Weapon::Active);
        EXPECT_EQ(aligner->joint.Get(), first);
        EXPECT_EQ(Joints(weapon), 1);
        EXPECT_EQ(aligner->joint->connectedBody(), arm.rigid.Get());
        EXPECT_NEAR(
            (weapon->transform()->position() - arm.trans->TransformPoint(aligner->organLocalPos)).Magnitude(),
            0.0f, 1e-4f);
        EXPECT_NEAR(Quaternion::Angle(weapon->transform()->rotation(),
                                      arm.trans->rotation() * Quaternion::Euler(aligner->organLocalRot)),
                    0.0f, 0.1f);
        aligner->AttachJoint();
        EXPECT_EQ(Joints(weapon), 1) << "a second attach while connected does nothing";
        Step();
    }
}

TEST_F(AttachmentTest, TheKinematicFlagsComeBackAfterTheSnap) {
    Add<WeaponSetUpAligner>();
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    Engine::Rigidbody* own = Of<Engine::Rigidbody>(weapon);
    Engine::Rigidbody* arm = Part(weapon, SingleBodyOrgan::RightArm).rigid.Get();
    for (const bool weaponKinematic : {false, true}) {
        for (const bool armKinematic : {false, true}) {
            SCOPED_TRACE(std::string(weaponKinematic ? "kinematic" : "dynamic") + " weapon, " +
                         (armKinematic ? "kinematic" : "dynamic") + " arm");
            weapon->SetState(Weapon::Idle);
            // Both flags are set while Idle, so the activation meets exactly this pair. Going
            // through all four pairs catches a snap that leaves either body with a fixed value or
            // with the other one's flag.
            own->SetIsKinematic(weaponKinematic);
            arm->SetIsKinematic(armKinematic);
            weapon->SetState(Weapon::Active);
            EXPECT_EQ(own->isKinematic(), weaponKinematic);
            EXPECT_EQ(arm->isKinematic(), armKinematic);
        }
    }
    // The last round leaves the arm kinematic, so it is made dynamic again before the test ends.
    arm->SetIsKinematic(false);
}

TEST_F(AttachmentTest, CollidersFollowTheStateAtOnceOrAfterTheirDelay) {
    struct Case {
        const char* name;
        bool delayed;
        /// Seconds after the switch to Active at which the weapon goes Idle; none when it stays.
        float idleAfter;
        /// Seconds after the switch at which the colliders first show enabled; never when negative.
        float enabledFrom;
    };
    const Case cases[] = {
        {"immediate", false, -1.0f, 0.0f},
        {"delayed, kept Active", true, -1.0f, 1.0f},
        {"delayed, back to Idle within the delay", true, 0.6f, -1.0f},
        {"delayed, back to Idle at once", true, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponSetUpColliders* setUp =
            c.delayed ? Add<WeaponSetUpDelayColliders>() : Add<WeaponSetUpColliders>();
        setUp->colliders = {collider};
        // The pointer difference is the case's index, so the heroes get the numbers 1 to 4. They
        // must differ because the loop destroys the weapon but not the hero.
        PaintWeapon* weapon = ReadyWeapon(Dragon(static_cast<std::uint8_t>(&c - cases + 1)));
        auto* box = Of<Engine::BoxCollider>(weapon);
        // ReadyWeapon may already have started a delay. Switching again makes the delay begin at
        // the time read on the next line.
        Rearm(weapon);
        const float start = Engine::Time::time();
        float firstEnabled = -1.0f;
        // Two seconds is twice the delay, long enough to see a late enabling. Each pass goes Idle
        // if due, then reads the collider, then steps. With idleAfter 0 the weapon is therefore
        // Idle before any time passes, and with 0.6 it goes Idle on the first frame at or after
        // 0.6, before the 1 second delay is over.
        while (Engine::Time::time() - start < 2.0f) {
            if (c.idleAfter >= 0.0f && Engine::Time::time() - start >= c.idleAfter &&
                weapon->State() == Weapon::Active) {
                weapon->SetState(Weapon::Idle);
            }
            // Only the first sighting is kept, and the negative start value doubles as the mark
            // for not seen at all.
            if (box->enabled() && firstEnabled < 0.0f) {
                firstEnabled = Engine::Time::time() - start;
            }
            Step();
        }
        if (c.enabledFrom < 0.0f) {
            EXPECT_LT(firstEnabled, 0.0f) << "never enabled";
        } else {
            EXPECT_GE(firstEnabled, c.enabledFrom - 1e-4f);
            // The state is sampled once a frame, so a delay of 1 second may show up to one frame
            // late but not early.
            EXPECT_LE(firstEnabled, c.enabledFrom + Frame + 1e-4f);
        }
        // The controller is taken off the template too; otherwise the next case's weapon would
        // carry both this one and its own.
        Engine::Object::DestroyImmediate(setUp);
        Engine::Object::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(AttachmentTest, ChosenOrgansIgnoreTheWeaponsColliders) {
    auto* ignore = Add<WeaponSetUpIgnoreColliders>();
    ignore->colliders = {collider};
    // The missing organ stands between the two hands on purpose: the left hand is ignored only if
    // the loop carries on after reporting it.
    ignore->ignoreBodyOrgans = {SingleBodyOrgan::RightHand, SingleBodyOrgan::AnchorSphere,
                                SingleBodyOrgan::LeftHand};
    // Capturing starts before the weapon is made, because the error is logged while ReadyWeapon
    // runs.
    Engine::Testing::LogCapture log;
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    const auto* box = Of<Engine::BoxCollider>(weapon);
    EXPECT_TRUE(
        Engine::Physics::GetIgnoreCollision(Part(weapon, SingleBodyOrgan::RightHand).coll.Get(), box));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(Part(weapon, SingleBodyOrgan::LeftHand).coll.Get(), box));
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(Part(weapon, SingleBodyOrgan::Head).coll.Get(), box));
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Unable to get body organ: AnchorSphere"), 1);
}

TEST_F(AttachmentTest, PosesHoldOffTheHerosOwnMovesUntilHalfASecondAfterTheLastArmedStep) {
    struct Case {
        const char* name;
        int pose;
        bool holdsJumpKick;
    };
    const Case cases[] = {{"dual", 0, false}, {"right-handed", 1, true}, {"right shoulder", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponHeroPhysics* pose =
            c.pose == 0   ? static_cast<WeaponHeroPhysics*>(Add<WeaponDualHeroPhysics>())
            : c.pose == 1 ? static_cast<WeaponHeroPhysics*>(Add<WeaponRightHandedHeroPhysics>())
                          : static_cast<WeaponHeroPhysics*>(Add<WeaponRightShoulderHeroPhysics>());
        auto* aim = weaponTemplate->AddComponent<PinnedAim>();
        pose->weaponAim = aim;
        Character::Hero* hero = Dragon(static_cast<std::uint8_t>(c.pose + 1));
        Character::Movement& moves = hero->Movement;
        ASSERT_NE(moves.walking, nullptr);
        ASSERT_NE(moves.punching, nullptr);
        ASSERT_NE(moves.grabbing, nullptr);
        auto* jumpKick = moves.GetAction<Character::JumpKickAction>();
        const float kickBefore = jumpKick != nullptr ? jumpKick->delayUntil : 0.0f;
        PaintWeapon* weapon = ReadyWeapon(hero);
        // The template's pose refers to the template's aim, but the point is set on the made
        // weapon's own copy. The look check below passes only if the made pose reads that copy.
        Of<PinnedAim>(weapon)->point = hero->transform()->position() + Vector3(0.0f, 1.0f, 5.0f);
        // Far later than any hold-off reached in this test, so it shows that a pose may lengthen a
        // delay but not shorten one.
        moves.grabbing->delayUntil = 1000.0f;
        for (int frame = 0; frame < 5; ++frame) {
            Step();
        }
        // Each armed step renews the hold-off, so the expected end counts from the last step, not
        // the first. With a hold-off of 0.5 and a last step at 2.0, the delays would end at 2.5.
        const float lastArmed = Engine::Time::fixedTime();
        const float until = lastArmed + WeaponHeroPhysics::HoldOff;
        EXPECT_FLOAT_EQ(moves.walking->directionAlignDelayUntil, until);
        EXPECT_FLOAT_EQ(moves.walking->leftHandDelayUntil, until);
        EXPECT_FLOAT_EQ(moves.walking->rightHandDelayUntil, until);
        EXPECT_FLOAT_EQ(moves.punching->delayUntil, until);
        EXPECT_FLOAT_EQ(moves.grabbing->delayUntil, 1000.0f) << "a longer delay stays";
        EXPECT_FLOAT_EQ(moves.control->delayLookDirectionUntil, until);
        const Vector3 look =
            Vector3::Normalize(Of<PinnedAim>(weapon)->point - hero->Body.Head.trans->position());
        EXPECT_LT(Vector3::Angle(moves.control->lookDirection, look), 5.0f);
        if (jumpKick != nullptr) {
            // The two checks together separate held from untouched: a pose that holds the kick
            // must give it the common end time, and the dual pose must leave the value read before
            // the weapon was made.
            EXPECT_EQ(jumpKick->delayUntil == until, c.holdsJumpKick);
            EXPECT_EQ(jumpKick->delayUntil == kickBefore, !c.holdsJumpKick);
        }
        hero->Status()->KnockOut(Character::DamageInfo(nullptr, Character::DamageType::KnockOutCollider,
                                                       Character::DamageFlags::None, 0.0f));
        // Read after the knock-out but before any step, so a hold-off renewed by a later step
        // would show as a difference. The twenty steps have to outlast the hold-off, which the
        // last check confirms.
        const float walkAlign = moves.walking->directionAlignDelayUntil;
        for (int frame = 0; frame < 20; ++frame) {
            Step();
        }
        EXPECT_FLOAT_EQ(moves.walking->directionAlignDelayUntil, walkAlign)
            << "no new hold-offs while knocked out";
        EXPECT_LE(walkAlign, Engine::Time::time()) << "the old ones have run out";
        Engine::Object::DestroyImmediate(pose);
        Engine::Object::DestroyImmediate(aim);
    }
}

TEST_F(AttachmentTest, AKnockedOutHeroGetsNoPoseTorque) {
    struct Case {
        const char* name;
        int pose;
    };
    const Case cases[] = {{"dual", 0}, {"right-handed", 1}, {"right shoulder", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponHeroPhysics* pose =
            c.pose == 0   ? static_cast<WeaponHeroPhysics*>(Add<WeaponDualHeroPhysics>())
            : c.pose == 1 ? static_cast<WeaponHeroPhysics*>(Add<WeaponRightHandedHeroPhysics>())
                          : static_cast<WeaponHeroPhysics*>(Add<WeaponRightShoulderHeroPhysics>());
        auto* aim = weaponTemplate->AddComponent<PinnedAim>();
        pose->weaponAim = aim;
        Character::Hero* hero = Dragon(static_cast<std::uint8_t>(c.pose + 1));
        PaintWeapon* weapon = ReadyWeapon(hero);
        Of<PinnedAim>(weapon)->point = hero->transform()->position() + Vector3(0.0f, 1.0f, 5.0f);
        // The breast's torques go to a free body far off, which nothing else moves: its spin after a step is
        // the torque the pose gave it.
        auto* probe = Engine::GameObject::Create("torque probe")->AddComponent<Engine::Rigidbody>();
        probe->transform()->SetPosition({0.0f, 500.0f, 0.0f});
        probe->SetUseGravity(false);
        // Without drag the spin from the pose's torque is not damped before it is read.
        probe->SetAngularDrag(0.0f);
        // The hero's real breast body is kept so that it can be put back before the probe is
        // destroyed.
        const Engine::Ref<Engine::Rigidbody> breast = hero->Body.Breast.rigid;
        hero->Body.Breast.rigid = probe;
        Step();
        EXPECT_GT(probe->angularVelocity().Magnitude(), 0.0f) << "armed, the pose turns the breast";
        hero->Status()->KnockOut(Character::DamageInfo(nullptr, Character::DamageType::KnockOutCollider,
                                                       Character::DamageFlags::None, 0.0f));
        for (int frame = 0; frame < 10; ++frame) {
            // The spin left from the armed step, which nothing damps, is cleared each frame, so
            // any spin seen after the step was added during that step.
            probe->SetAngularVelocity(Vector3::zero);
            Step();
            EXPECT_EQ(probe->angularVelocity(), Vector3::zero) << "no torque while knocked out";
        }
        hero->Body.Breast.rigid = breast;
        Engine::Object::DestroyImmediate(probe->gameObject());
        Engine::Object::DestroyImmediate(pose);
        Engine::Object::DestroyImmediate(aim);
    }
}

// For a process that is only a client. The client is disconnected before the base fixture takes
// the world down.
class PureClientAttachmentTest : public AttachmentTest {
protected:
    void TearDown() override {
        pure.Disconnect();
        AttachmentTest::TearDown();
    }
    Netcode::NetworkClient pure;
};

TEST_F(PureClientAttachmentTest, APureClientStripsTheWeaponsPhysicsAndItsControllersAtCreation) {
    struct Case {
        const char* name;
        ComponentAction colliders;
        RigidbodyAction body;
        // The enabled and kinematic values are compared only when the component stays, so in the
        // destroyed row they have no effect.
        bool colliderStays, colliderEnabled, bodyStays, bodyKinematic;
    };
    const Case cases[] = {
        {"destroyed", ComponentAction::Destroy, RigidbodyAction::Destroy, false, false, false, false},
        {"disabled, kinematic", ComponentAction::Disable, RigidbodyAction::MakeKinematic, true, false, true,
         true},
        {"left alone", ComponentAction::None, RigidbodyAction::None, true, true, true, false},
    };
    Add<WeaponSetUpAligner>();
    Add<WeaponAttachBodyPart>();
    auto* ignore = Add<WeaponSetUpIgnoreColliders>();
    ignore->colliders = {collider};
    Add<WeaponDualHeroPhysics>();
    Add<WeaponRightHandedHeroPhysics>();
    Add<WeaponRightShoulderHeroPhysics>();
    auto* colliders = Add<WeaponSetUpColliders>();
    // The null entry checks that a gap in the list does not stop the real collider from being
    // handled.
    colliders->colliders = {collider, nullptr};
    auto* body = Add<WeaponSetUpRigidbody>();
    auto* pose = weaponTemplate->AddComponent<Networking::NetworkTransform>();
    // The fixture's body is kinematic, which would hide the difference between making it kinematic
    // and leaving it alone.
    rigid->SetIsKinematic(false);
    // The server has to go first, so that the copies below are made in a process that runs a
    // client and no server.
    server.Shutdown();
    ASSERT_TRUE(pure.Connect("127.0.0.1", 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both actions are set on the template before copying, so each copy is created with its
        // case's choice.
        colliders->clientCollidersAction = c.colliders;
        body->rigidbodyClientAction = c.body;
        Engine::GameObject* copy = Engine::Instantiate(weaponTemplate);
        Step();
        EXPECT_TRUE(copy->GetComponents<WeaponController>().empty());
        // The joint's place comes from the authority instead: the client lists the same node it sends.
        const auto* copyPose = copy->GetComponent<Networking::NetworkTransform>();
        ASSERT_EQ(copyPose->targets.size(), 1u);
        EXPECT_EQ(copyPose->targets[0].target.Get(), copy->transform());
        auto* box = copy->GetComponent<Engine::BoxCollider>();
        auto* own = copy->GetComponent<Engine::Rigidbody>();
        ASSERT_EQ(box != nullptr, c.colliderStays);
        ASSERT_EQ(own != nullptr, c.bodyStays);
        if (box != nullptr) {
            EXPECT_EQ(box->enabled(), c.colliderEnabled);
        }
        if (own != nullptr) {
            EXPECT_EQ(own->isKinematic(), c.bodyKinematic);
        }
        Engine::Object::DestroyImmediate(copy);
    }
    // Each copy gained a target in its list, so this shows that the controllers changed the copy's
    // component and not the template's.
    EXPECT_TRUE(pose->targets.empty()) << "the template itself is left as it was";
}

// A process running the server beside a loopback client (a test's, or a tool's) holds the client's copies
// too: the process-wide server flag is set for them, yet they are the client's.
TEST_F(AttachmentTest, AClientsCopyBesideItsServerStripsItsPhysicsAndControllersAsAPureClientDoes) {
    Add<WeaponSetUpAligner>();
    Add<WeaponAttachBodyPart>();
    Add<WeaponSetUpIgnoreColliders>()->colliders = {collider};
    Add<WeaponDualHeroPhysics>();
    Add<WeaponRightHandedHeroPhysics>();
    Add<WeaponRightShoulderHeroPhysics>();
    auto* colliders = Add<WeaponSetUpColliders>();
    colliders->colliders = {collider};
    colliders->clientCollidersAction = ComponentAction::Destroy;
    Add<WeaponSetUpDelayColliders>();
    Add<WeaponSetUpRigidbody>()->rigidbodyClientAction = RigidbodyAction::Destroy;
    // The client joins before the weapon is made, so it is there to receive its copy when the
    // weapon appears.
    Connect(a);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    PaintWeapon* copy = nullptr;
    // The condition stores the copy as it tests for it, so copy is set once the wait succeeds. The
    // assertion stops the test before a null copy could be used.
    ASSERT_TRUE(StepUntil([&] { return (copy = CopyOn<PaintWeapon>(a, weapon->netId())) != nullptr; }, 30));
    Step();
    // Nine is the number of controllers added above. Stripping the client's copy must not touch
    // the authority's weapon, although both live in one process.
    EXPECT_EQ(weapon->gameObject()->GetComponents<WeaponController>().size(), 9u) << "the authority's";
    EXPECT_EQ(Joints(weapon), 1);
    EXPECT_TRUE(copy->gameObject()->GetComponents<WeaponController>().empty());
    EXPECT_EQ(Of<Engine::BoxCollider>(copy), nullptr);
    EXPECT_EQ(Of<Engine::Rigidbody>(copy), nullptr);
    EXPECT_EQ(Joints(copy), 0);
}

TEST_F(AttachmentTest, TheAuthorityKeepsEveryController) {
    Add<WeaponSetUpAligner>();
    Add<WeaponAttachBodyPart>();
    Add<WeaponSetUpIgnoreColliders>();
    Add<WeaponDualHeroPhysics>();
    Add<WeaponRightHandedHeroPhysics>();
    Add<WeaponRightShoulderHeroPhysics>();
    Add<WeaponSetUpColliders>();
    Add<WeaponSetUpDelayColliders>();
    Add<WeaponSetUpRigidbody>();
    Add<WeaponRotateRigidTowardsAim>();
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    Step();
    EXPECT_EQ(weapon->gameObject()->GetComponents<WeaponController>().size(), 10u);
    // The component search and the weapon's own list have to agree, so a controller that is
    // present but not listed would fail here. Adding a controller above means raising both
    // numbers.
    EXPECT_EQ(weapon->Controllers().size(), 10u);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
