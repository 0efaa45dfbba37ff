// A hero's body on the authority: its parts' tuning, the pairs of parts that never touch, the part
// look-ups, the align torque and the hand joints' rules for what a hand may take.

#include "BodyWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyParts.h"
#include "hero/ChickenRegistry.h"
#include "hero/GrabAction.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/RagdollMaker.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::BodyOrgan;
using PhysicsUtility::InteractableObject;
using Priority = InteractableObject::Priority;

// Adds nothing to the shared fixture; it only names the group of tests that look at a built body
// or at a single part. Tests about holding things use HandTest instead, which prepares two heroes
// and records joints.
class BodyTest : public Testing::BodyWorld {};

// The pointer checks are ASSERTs because the following lines dereference them. The tuning loop
// covers every entry of Body.All, so a part added there must carry the same drag, solver and
// velocity settings.
TEST_F(BodyTest, PartsAreTunedForAnActiveRagdoll) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    const HumanoidRagdollPreset* preset =
        dynamic_cast<const HumanoidRagdollPreset*>(hero->GetComponent<RagdollMaker>()->preset.Get());
    ASSERT_NE(preset, nullptr);
    ASSERT_TRUE(hero->Body.IsBuilt());
    for (BodyPart* part : hero->Body.All) {
        ASSERT_NE(part->rigid, nullptr);
        SCOPED_TRACE(part->trans->gameObject()->name());
        EXPECT_EQ(part->rigid->drag(), 1.5f);
        EXPECT_EQ(part->rigid->angularDrag(), 1.0f);
        EXPECT_EQ(part->rigid->maxDepenetrationVelocity(), 0.01f);
        EXPECT_EQ(part->rigid->maxAngularVelocity(), 20.0f);
        EXPECT_EQ(part->rigid->solverIterations(), 20);
        EXPECT_EQ(part->rigid->solverVelocityIterations(), 20);
        EXPECT_TRUE(part->rigid->useGravity());
        EXPECT_EQ(part->rigid->collisionDetectionMode(), Engine::CollisionDetectionMode::Discrete);
        ASSERT_NE(part->controller, nullptr);
        // The group id comes from the hero's transform, so all parts of one hero share one id.
        EXPECT_EQ(part->controller->groupId, hero->transform()->GetInstanceID());
        EXPECT_EQ(part->controller->hero.Get(), hero);
    }

    // The same part built without the tuning has a tenth of the inertia.
    const std::pair<const BodyPartPreset*, BodyPart*> parts[] = {
        {&preset->head, &hero->Body.Head}, {&preset->pelvis, &hero->Body.Pelvis}, {&preset->left_knee, &hero->Body.LeftKnee}};
    // Each recipe is applied to a bare object, and the hero's part is compared with that result.
    // Comparing the ratio instead of fixed numbers keeps the check valid when a preset's mass or
    // size changes; only the factor of ten is pinned, on each axis separately.
    for (const auto& [recipe, part] : parts) {
        Engine::GameObject* plain = Engine::GameObject::Create("plain_physics");
        recipe->ApplyTo(plain->transform());
        const Vector3 untuned = plain->GetComponent<Engine::Rigidbody>()->inertiaTensor();
        const Vector3 tuned = part->rigid->inertiaTensor();
        EXPECT_NEAR(tuned.x, untuned.x * 10.0f, 1e-4f);
        EXPECT_NEAR(tuned.y, untuned.y * 10.0f, 1e-4f);
        EXPECT_NEAR(tuned.z, untuned.z * 10.0f, 1e-4f);
    }
}

// The four flags vary independently, so none can be derived from another. A hand strikes and
// grabs, the head and knees strike without grabbing, and the feet do neither although a kick is
// looked up as a foot.
TEST_F(BodyTest, StrikingAndGrabbingPartsAreChosenByOrgan) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    BodyParts& body = hero->Body;
    // One row per part. The first two flags are plain fields of the controller, while the last two
    // are property bits read through HasProperty.
    struct Case {
        BodyPart* part;
        bool strikes;
        bool grabs;
        bool cantHit;
        bool aimIgnores;
    };
    const Case cases[] = {
        {&body.Head, true, false, false, false},        {&body.LeftHand, true, true, false, true},
        {&body.RightHand, true, true, false, true},     {&body.LeftKnee, true, false, false, true},
        {&body.RightKnee, true, false, false, true},    {&body.LeftArm, false, false, true, false},
        {&body.RightArm, false, false, true, false},    {&body.LeftFoot, false, false, false, true},
        {&body.Breast, false, false, false, false},     {&body.Anchor, false, false, false, true},
        {&body.AnchorSphere, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part->trans->gameObject()->name());
        EXPECT_EQ(c.part->controller->takeDamage, c.strikes);
        EXPECT_EQ(c.part->controller->grabCheck, c.grabs);
        EXPECT_EQ(c.part->controller->HasProperty(InteractableObject::Property::CantHit), c.cantHit);
        EXPECT_EQ(c.part->controller->HasProperty(InteractableObject::Property::TargetingIgnore), c.aimIgnores);
    }
}

// The total catches a pair gained or lost anywhere in the body, and the four named checks below
// pin down which pairs are meant. Changing the ignore list on purpose means changing both.
TEST_F(BodyTest, TwentyTwoNeighbourPairsNeverTouch) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    BodyParts& body = hero->Body;
    int ignored = 0;
    for (std::size_t i = 0; i < body.All.size(); ++i) {
        // Starting at i + 1 visits each unordered pair once and leaves out a part paired with
        // itself. Running j from zero would count every ignored pair twice, giving at least 44
        // instead of 22.
        for (std::size_t j = i + 1; j < body.All.size(); ++j) {
            ignored +=
                Engine::Physics::GetIgnoreCollision(body.All[i]->coll.Get(), body.All[j]->coll.Get()) ? 1 : 0;
        }
    }
    EXPECT_EQ(ignored, 22);
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(body.LeftHand.coll.Get(), body.RightHand.coll.Get()));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(body.Middle.coll.Get(), body.RightHand.coll.Get()));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(body.Pelvis.coll.Get(), body.RightKnee.coll.Get()));
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(body.Head.coll.Get(), body.Pelvis.coll.Get()));
}

// GetBodyPart has three overloads, by organ, by object name and by damage type. Each answers null
// when nothing fits, so callers must check the result.
TEST_F(BodyTest, PartsAreFoundByOrganNameAndHit) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    BodyParts& body = hero->Body;
    // The organ has to match one part exactly. Head and Breast combined give null instead of the
    // first of the two, and AnchorSphere gives null here although the name look-up below does find
    // that part.
    const std::pair<BodyOrgan, BodyPart*> organs[] = {
        {BodyOrgan::Pelvis, &body.Pelvis},     {BodyOrgan::LeftFoot, &body.LeftFoot},
        {BodyOrgan::RightHand, &body.RightHand}, {BodyOrgan::Anchor, &body.Anchor},
        {BodyOrgan::AnchorSphere, nullptr},    {BodyOrgan::None, nullptr},
        {BodyOrgan::Empty, nullptr},
        {static_cast<BodyOrgan>(static_cast<int>(BodyOrgan::Head) | static_cast<int>(BodyOrgan::Breast)), nullptr},
    };
    for (const auto& [organ, part] : organs) {
        SCOPED_TRACE(static_cast<int>(organ));
        EXPECT_EQ(body.GetBodyPart(organ), part);
    }
    // Not every part answers to a bone name: the anchor sphere is found by both its physics and
    // its bone name, the left foot only by its physics name. A bare "physics" matches nothing, so
    // sharing a suffix is not enough.
    const std::pair<const char*, BodyPart*> names[] = {
        {"anchor_sphere_physics", &body.AnchorSphere}, {"anchor_sphere_bone", &body.AnchorSphere},
        {"left_foot_physics", &body.LeftFoot},         {"left_foot_bone", nullptr},
        {"breast_bone", &body.Breast},                 {"head_physics", &body.Head},
        {"physics", nullptr},                          {"bones", nullptr},
    };
    for (const auto& [name, part] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(body.GetBodyPart(std::string_view(name)), part);
    }
    // Punches lead to the hands and kicks to the feet, not the knees. A thrown object strikes with
    // no part of the body, hence null.
    const std::pair<DamageType, BodyPart*> hits[] = {
        {DamageType::Headbutt, &body.Head},       {DamageType::LeftPunch, &body.LeftHand},
        {DamageType::RightPunch, &body.RightHand}, {DamageType::LeftKick, &body.LeftFoot},
        {DamageType::RightKick, &body.RightFoot}, {DamageType::ThrownObject, nullptr},
    };
    for (const auto& [type, part] : hits) {
        EXPECT_EQ(body.GetBodyPart(type), part);
    }
    // The head's sphereColl is the same collider as its coll under a more specific type, not a
    // second one, so a change through either pointer affects both.
    EXPECT_NE(body.Head.sphereColl, nullptr);
    EXPECT_EQ(body.Head.sphereColl, body.Head.coll);
}

TEST_F(BodyTest, AlignTorqueLeadsTheSpinAndSkipsWhatIsNotANumber) {
    Engine::GameObject* object = Engine::GameObject::Create("part_physics");
    object->AddComponent<Engine::SphereCollider>();
    auto* rigid = object->AddComponent<Engine::Rigidbody>();
    rigid->SetUseGravity(false);
    BodyPart part;
    part.Setup(object->transform(), nullptr, BodyOrgan::Empty);
    rigid->SetAngularVelocity({0.0f, 2.0f, 0.0f});
    // Called after the spin is set, so that anything the part caches is taken from the state under
    // test.
    part.UpdateCaches();

    // 2 rad/s about Y at speed 2 looks 5.729578 degrees ahead: forward becomes (sin, 0, cos) of that.
    Vector3 torque;
    // The expected torque is 4 times the cross product of the led forward and the target. With
    // forward (0.0998, 0, 0.9950) and target (10, 0, 0) only Y is left: 4 * 10 * 0.9950 = 39.80.
    // The target is not normalised, so its length of 10 scales the result.
    ASSERT_TRUE(part.AlignTorque(Vector3::forward, {10.0f, 0.0f, 0.0f}, 2.0f, torque));
    const float angle = 5.729578f * 3.14159265f / 180.0f;
    EXPECT_NEAR(torque.x, 0.0f, 1e-4f);
    EXPECT_NEAR(torque.y, 4.0f * 10.0f * std::cos(angle), 1e-3f);
    EXPECT_NEAR(torque.z, -4.0f * 0.0f * std::sin(angle), 1e-4f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component at a time, so that a check which looks at a single axis would fail here.
    const Vector3 nanTargets[] = {{nan, 0.0f, 0.0f}, {0.0f, nan, 0.0f}, {0.0f, 0.0f, nan}};
    for (const Vector3& target : nanTargets) {
        EXPECT_FALSE(part.AlignTorque(Vector3::forward, target, 2.0f, torque));
        // On failure the output is overwritten with zero, not left at the 39.80 from the
        // successful call above. A caller that ignores the return value therefore adds no torque.
        EXPECT_EQ(torque, Vector3::zero);
    }
    const Vector3 before = rigid->angularVelocity();
    // The same bad target through the call that acts on the rigidbody. A NaN torque would spread
    // into the angular velocity and stay there, since arithmetic on NaN gives NaN again.
    part.ATV10(Vector3::forward, {nan, 0.0f, 0.0f}, 2.0f);
    Frame();
    EXPECT_FALSE(std::isnan(rigid->angularVelocity().x));
    // An upper bound and not an equality, because the spin may decay during the frame; it just
    // must not grow.
    EXPECT_LT(rigid->angularVelocity().Magnitude(), before.Magnitude() + 1e-4f) << "no torque was added";
}

TEST_F(BodyTest, CachedAxesAreReadOncePerStep) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    BodyPart& head = hero->Body.Head;
    const Vector3 up = head.Up();
    // A quarter turn about Z swings up from Y towards negative X, so a fresh read could not be
    // mistaken for the cached one. Moving the transform does not invalidate the cache.
    head.trans->SetEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_EQ(head.Up(), up) << "same step, cached";
    EXPECT_EQ(head.Up10(), up * 10.0f);
    // An explicit update rereads the axes even within the same step. Code that rotates a part and
    // then needs its new axes at once has to call this first.
    head.UpdateCaches();
    EXPECT_NE(head.Up(), up);
}

// Places two heroes four units apart and calls the holder's joint methods directly, so each test
// decides when a hand takes or releases. Attach events are collected in order for the tests to
// inspect.
class HandTest : public Testing::BodyWorld {
protected:
    void SetUp() override {
        BodyWorld::SetUp();
        holder = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        enemy = HeroAt(2, 2, {4.0f, 0.0f, 0.0f});
        // The hands are driven by hand here: the grab would let go of everything while Lift is up.
        holder->Movement.RemoveAction(holder->Movement.grabbing);
        // The hero argument is dropped, so a joint made by any hero would be recorded. The event
        // is static and the handler captures this fixture, which ties its lifetime to the Clear in
        // TearDown.
        BodyParts::OnJointAttached.Add([this](Hero*, HandSide side, InteractableObject* held) {
            attached.push_back({side, held});
        });
    }
    void TearDown() override {
        // Clearing must happen before the fixture is gone, or a later attach would write into a
        // destroyed vector. It removes every listener, not only the one added in SetUp.
        BodyParts::OnJointAttached.Clear();
        BodyWorld::TearDown();
    }

    // Goes straight to AttachJoint, bypassing the contact and target checks of CatchTouched, so
    // only the rules between the two hands apply. A null object is passed on with a null
    // rigidbody, which is how a test offers a hand nothing.
    void Take(HandSide side, InteractableObject* object) {
        BodyPart& hand = side == HandSide::Left ? holder->Body.LeftHand : holder->Body.RightHand;
        holder->Body.AttachJoint(side, hand.trans->gameObject(),
                                 object != nullptr ? object->rigid.Get() : nullptr, object);
    }
    // Works for a part of any hero, not just the enemy: the part's controller is itself the
    // interactable object that a hand holds.
    InteractableObject* EnemyPart(BodyPart& part) { return part.controller.Get(); }
    InteractableObject* LeftHeld() const { return holder->Body.leftGrabObject.Get(); }
    InteractableObject* RightHeld() const { return holder->Body.rightGrabObject.Get(); }

    Hero* holder = nullptr;
    Hero* enemy = nullptr;
    std::vector<std::pair<HandSide, InteractableObject*>> attached;
};

TEST_F(HandTest, AHandJointIsMadeOnceAndHoldsLocked) {
    InteractableObject* crate = Crate({0.0f, 3.0f, 2.0f}, Priority::Low);
    Take(HandSide::Left, crate);
    Engine::ConfigurableJoint* joint = holder->Body.leftGrabJoint.Get();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(holder->Body.hasLeftGrabJoint);
    EXPECT_EQ(joint->connectedBody(), crate->rigid);
    EXPECT_EQ(joint->breakForce(), 530000.0f);
    EXPECT_EQ(joint->xMotion(), Engine::ConfigurableJointMotion::Locked);
    EXPECT_EQ(joint->angularZMotion(), Engine::ConfigurableJointMotion::Locked);
    // What is stored depends on what is held: a plain prop gives its transform, a hero gives the
    // part's controller, and a registered chicken gives the component from its record.
    EXPECT_EQ(holder->Body.leftGrabComponent.Get(), crate->transform());
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].second, crate);

    // Detaching keeps the joint component but disconnects it and frees its motion. The raw pointer
    // taken above therefore stays valid and can be compared after the second take.
    holder->Body.DetachJoint(HandSide::Left);
    EXPECT_FALSE(holder->Body.hasLeftGrabJoint);
    EXPECT_EQ(joint->connectedBody(), nullptr);
    EXPECT_EQ(joint->xMotion(), Engine::ConfigurableJointMotion::Free);
    EXPECT_EQ(holder->Body.leftGrabComponent.Get(), nullptr);
    Take(HandSide::Left, crate);
    EXPECT_EQ(holder->Body.leftGrabJoint.Get(), joint) << "the hand's joint is reused";
    EXPECT_EQ(holder->Body.LeftHand.trans->gameObject()->GetComponents<Engine::ConfigurableJoint>().size(), 2u)
        << "the hand's own joint to the arm and its grab joint";
}

// In every row the left hand takes first and the right hand is then offered something. The outcome
// is one of three: both hold, the left lets go in favour of the right, or the right is refused.
TEST_F(HandTest, WhatTheOtherHandMayKeep) {
    struct Case {
        const char* name;
        // Factories instead of ready objects, so a row's crates are created only when that row
        // runs and do not lie around during earlier ones.
        std::function<InteractableObject*()> left;
        std::function<InteractableObject*()> right;
        bool leftKept;
        bool rightTaken;
    };
    // A hero goes before any prop: even a High crate is refused beside an enemy's arm, and an arm
    // makes the other hand drop its crate. Between two props priority decides: High replaces Low,
    // Low is refused beside High, and two Medium crates are both kept.
    const Case cases[] = {
        {"enemy arm releases a crate", [] { return Crate({0, 3, 2}, Priority::Low); },
         [this] { return EnemyPart(enemy->Body.RightArm); }, false, true},
        {"crate refused while holding an enemy", [this] { return EnemyPart(enemy->Body.LeftArm); },
         [] { return Crate({0, 3, 2}, Priority::High); }, true, false},
        {"both hands on one enemy", [this] { return EnemyPart(enemy->Body.LeftArm); },
         [this] { return EnemyPart(enemy->Body.Breast); }, true, true},
        {"equal props both held", [] { return Crate({0, 3, 2}, Priority::Medium); },
         [] { return Crate({0, 3, -2}, Priority::Medium); }, true, true},
        {"a better prop drops the worse", [] { return Crate({0, 3, 2}, Priority::Low); },
         [] { return Crate({0, 3, -2}, Priority::High); }, false, true},
        {"a worse prop is refused", [] { return Crate({0, 3, 2}, Priority::High); },
         [] { return Crate({0, 3, -2}, Priority::Low); }, true, false},
        {"nothing is refused beside a prop", [] { return Crate({0, 3, 2}, Priority::Low); },
         [] { return nullptr; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractableObject* left = c.left();
        InteractableObject* right = c.right();
        Take(HandSide::Left, left);
        Take(HandSide::Right, right);
        EXPECT_EQ(holder->Body.hasLeftGrabJoint, c.leftKept);
        EXPECT_EQ(LeftHeld(), c.leftKept ? left : nullptr);
        EXPECT_EQ(holder->Body.hasRightGrabJoint, c.rightTaken);
        if (c.rightTaken) {
            EXPECT_EQ(RightHeld(), right);
        }
        // Empties both hands, since a joint left over from one row would decide the outcome of the
        // next.
        holder->Body.ReleaseAll();
    }
}

TEST_F(HandTest, HeldHeroesRecordWhoCarriesThemAndWhoDroppedThem) {
    LiftedByInfo& lifted = enemy->Status()->LiftedBy;
    Take(HandSide::Left, EnemyPart(enemy->Body.LeftArm));
    Take(HandSide::Right, EnemyPart(enemy->Body.RightArm));
    EXPECT_EQ(lifted.CurrentlyPickedUpBy(), holder);
    // The sides are bit flags in one value, so holding with both hands reads as Left combined with
    // Right, and each release takes away its own bit.
    EXPECT_EQ(lifted.currentlyPickedUpBySide, HandSide::Left | HandSide::Right);
    EXPECT_EQ(holder->Body.leftGrabComponent.Get(), enemy->Body.LeftArm.controller.Get());

    // Time moves on before each release, so the two drops happen at different moments. The
    // timestamp checked at the end can then only match the right hand's release, the one that
    // ended the hold.
    Frame();
    holder->Body.DetachJoint(HandSide::Left);
    EXPECT_EQ(lifted.CurrentlyPickedUpBy(), holder) << "the right hand still holds";
    Frame();
    holder->Body.DetachJoint(HandSide::Right);
    EXPECT_EQ(lifted.CurrentlyPickedUpBy(), nullptr);
    EXPECT_EQ(lifted.PreviouslyDroppedUpBy(), holder);
    EXPECT_EQ(lifted.PrevDroppedTimestamp, Engine::Time::time());
}

// A holder that vanishes must not leave the enemy marked as carried. DestroyImmediate cleans up
// within the call, so the record is checked without stepping a frame.
TEST_F(HandTest, ADestroyedHolderDropsWithBothHands) {
    LiftedByInfo& lifted = enemy->Status()->LiftedBy;
    Take(HandSide::Left, EnemyPart(enemy->Body.LeftArm));
    Take(HandSide::Right, EnemyPart(enemy->Body.Breast));
    // Each hand's release is a drop: the first leaves the other hand holding, the second ends the hold.
    Engine::Object::DestroyImmediate(holder->gameObject());
    EXPECT_EQ(lifted.CurrentlyPickedUpBy(), nullptr);
    EXPECT_EQ(lifted.currentlyPickedUpBySide, HandSide::None);
    EXPECT_EQ(lifted.PrevDroppedTimestamp, Engine::Time::time());
}

// A chicken as the chicken mode registers it: its own carry record.
class FakeChicken : public IChicken {
public:
    explicit FakeChicken(Engine::Component* component) : component_(component) {}
    // Returns a reference, so pick-ups and drops are written straight into this object's record,
    // where the test reads them.
    LiftedByInfo& LiftedBy() override { return lifted; }
    Engine::Component* ChickenComponent() override { return component_; }
    LiftedByInfo lifted;

private:
    // Borrowed, not owned: it must outlive this object.
    Engine::Component* component_;
};

TEST_F(HandTest, ACarriedChickenRecordsItsCarrier) {
    InteractableObject* body = Crate({0.0f, 3.0f, 2.0f}, Priority::Medium);
    FakeChicken chicken(body);
    // The registry is keyed by the body's instance id and is given a pointer to a local variable,
    // so the entry has to be removed before the test returns. The checks in between are EXPECTs,
    // which do not return early, so Remove is reached even when one fails.
    ChickenRegistry::Add(body->InstanceID, &chicken);
    Take(HandSide::Right, body);
    EXPECT_EQ(chicken.lifted.CurrentlyPickedUpBy(), holder);
    // The same kind of crate would be stored by its transform if it were not registered; here the
    // chicken's component is stored, which in this test is the crate's interactable.
    EXPECT_EQ(holder->Body.rightGrabComponent.Get(), body);
    holder->Body.DetachJoint(HandSide::Right);
    EXPECT_EQ(chicken.lifted.CurrentlyPickedUpBy(), nullptr);
    EXPECT_EQ(chicken.lifted.PreviouslyDroppedUpBy(), holder);
    ChickenRegistry::Remove(body->InstanceID);
}

// The hand holds the pelvis while the toss is measured at the breast, so the push does not depend
// on which part was held.
TEST_F(HandTest, AnUnconsciousHeroIsTossedWhenDropped) {
    Hero* above = HeroAt(3, 2, {0.0f, 3.0f, 0.0f});
    above->Status()->SetHealthState(HealthState::Unconscious);
    Take(HandSide::Left, EnemyPart(above->Body.Pelvis));
    // Straight above the holder's breast: the toss goes straight up.
    above->Body.Breast.trans->SetPosition(holder->Body.Breast.trans->position() + Vector3(0.0f, 2.0f, 0.0f));
    // Starting from rest means the upward speed read later comes from the toss; gravity alone
    // would make it negative.
    above->Body.Breast.rigid->SetVelocity(Vector3::zero);
    holder->Body.DetachJoint(HandSide::Left);
    Frame();
    const Vector3 velocity = above->Body.Breast.rigid->velocity();
    EXPECT_GT(velocity.y, 10.0f);
    // The sideways speed gets a loose tolerance, as the breast is jointed to a body that was not
    // moved along with it and may tug at it.
    EXPECT_NEAR(velocity.x, 0.0f, 1.0f);
    EXPECT_NEAR(velocity.z, 0.0f, 1.0f);
}

// CatchTouched takes the contact, the grab target and the aimed-at object, in that order. Each
// refusal below breaks a single condition while the hand is still empty, so the reason for it is
// clear.
TEST_F(HandTest, AHandCatchesOnlyWhatItMayTake) {
    BodyPartController* hand = holder->Body.RightHand.controller.Get();
    // Fills in only the contact fields needed here, as if the physics had reported a touch with
    // the object.
    auto touch = [](InteractableObject* object) {
        Engine::Collision contact;
        contact.transform = object->transform();
        contact.rigidbody = object->rigid.Get();
        contact.collider = object->coll.Get();
        return contact;
    };
    InteractableObject* target = Crate({0.0f, 3.0f, 2.0f}, Priority::Medium);
    InteractableObject* other = Crate({0.0f, 3.0f, -2.0f}, Priority::Medium);
    InteractableObject* locked = Crate({2.0f, 3.0f, 0.0f}, Priority::Medium);
    locked->AddProperty(InteractableObject::Property::CantGrab);

    EXPECT_FALSE(hand->CatchTouched(touch(other), target, nullptr)) << "not the grab target";
    EXPECT_FALSE(hand->CatchTouched(touch(locked), locked, nullptr)) << "cannot be grabbed";
    EXPECT_FALSE(hand->CatchTouched(touch(holder->Body.LeftArm.controller.Get()),
                                    holder->Body.LeftArm.controller.Get(), nullptr))
        << "the own body";
    EXPECT_FALSE(hand->CatchTouched(touch(target), target, other)) << "outside the aimed-at group";
    EXPECT_TRUE(hand->CatchTouched(touch(target), target, target));
    EXPECT_EQ(RightHeld(), target);
    // Contact and target agree and nothing is aimed at, so the crate already held is the only
    // reason left to refuse.
    EXPECT_FALSE(hand->CatchTouched(touch(other), other, nullptr)) << "the hand is busy";

    // Without an aim target a body that is no interactable may be caught too (by a hand whose other hand
    // holds no interactable).
    holder->Body.DetachJoint(HandSide::Right);
    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    loose->transform()->SetPosition({-2.0f, 3.0f, 0.0f});
    loose->AddComponent<Engine::BoxCollider>();
    // The contact names a transform and a rigidbody but no collider, and the body has no
    // interactable. The joint can therefore be checked only through its connected body.
    Engine::Collision plain;
    plain.transform = loose->transform();
    plain.rigidbody = loose->AddComponent<Engine::Rigidbody>();
    BodyPartController* left = holder->Body.LeftHand.controller.Get();
    EXPECT_FALSE(left->CatchTouched(plain, nullptr, target)) << "an aim target needs its group";
    // An ASSERT, because the next line dereferences the joint that a successful catch creates.
    ASSERT_TRUE(left->CatchTouched(plain, nullptr, nullptr));
    EXPECT_EQ(holder->Body.leftGrabJoint.Get()->connectedBody(), plain.rigidbody);
}

// The grab target names one part, but a touch on another part of the same hero counts as well.
// Matching goes by the hero and not by the kind of part: the same organ on a bystander is refused.
TEST_F(HandTest, AnyPartOfTheTargetHerosBodyMayBeCaught) {
    BodyPartController* hand = holder->Body.RightHand.controller.Get();
    auto touch = [](BodyPart& part) {
        Engine::Collision contact;
        contact.transform = part.trans.Get();
        contact.rigidbody = part.rigid.Get();
        contact.collider = part.controller.Get()->coll.Get();
        return contact;
    };
    Hero* beside = HeroAt(3, 3, {-4.0f, 0.0f, 0.0f});
    InteractableObject* breast = EnemyPart(enemy->Body.Breast);
    EXPECT_FALSE(hand->CatchTouched(touch(beside->Body.Breast), breast, breast)) << "another hero's breast";
    EXPECT_FALSE(hand->CatchTouched(touch(beside->Body.Middle), breast, nullptr)) << "nor its belly";
    ASSERT_TRUE(hand->CatchTouched(touch(enemy->Body.Middle), breast, breast)) << "the target's own belly";
    // The hand holds the part it touched, the belly, and not the breast it was aiming for.
    EXPECT_EQ(RightHeld(), EnemyPart(enemy->Body.Middle));
}

// Exercises the carry record alone, without joints or hands. The Hero component serves just as the
// identity of the holder.
TEST(LiftedByInfoTest, TheDropIsRecordedWhenTheLastHandLetsGo) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject* object = Engine::GameObject::Create("holder");
    Hero* hero = object->AddComponent<Hero>();
    LiftedByInfo lifted;
    lifted.SetPickedUpBy(hero, HandSide::Left);
    // The clock moves from 0 to 0.1 between the two pick-ups. Had the second hand restarted the
    // hold, the timestamp would read 0.1 and not 0.
    Engine::Application::Step(0.1f);
    lifted.SetPickedUpBy(hero, HandSide::Right);
    EXPECT_EQ(lifted.CurrentPickUpTimestamp, 0.0f) << "the same holder keeps its pick-up time";
    // The left hand's release clears only its own side. The holder stays recorded because the
    // right side is still set.
    lifted.SetDroppedBy(nullptr, HandSide::Left);
    EXPECT_EQ(lifted.CurrentlyPickedUpBy(), hero);
    Engine::Application::Step(0.1f);
    lifted.SetDroppedBy(nullptr, HandSide::Right);
    EXPECT_EQ(lifted.CurrentlyPickedUpBy(), nullptr);
    EXPECT_EQ(lifted.PreviouslyDroppedUpBy(), hero) << "the holder, whoever calls";
    EXPECT_EQ(lifted.PrevDroppedTimestamp, Engine::Time::time());
    // Guards the equality above, which would also hold if both the clock and the stamp had stayed
    // at zero.
    EXPECT_GT(lifted.PrevDroppedTimestamp, 0.0f);
}

} // namespace
} // namespace Vorn::Character
