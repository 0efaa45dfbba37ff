// Recipes of physics components: reading a live component and writing it onto a fresh one keeps every
// setting, each level of the family in turn.

#include "RagdollWorld.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPartController.h"
#include "hero/BodyPartPreset.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Vorn::PhysicsUtility {
namespace {

using Engine::Vector3;

// A recipe takes its values from a live component through CopyFrom and gives them back through
// PasteTo, onto an existing component, or AddTo, which makes a new one. BodyPartPreset gathers
// such recipes for a whole part, each with a flag that says whether the part has that kind. The
// tests go from single recipes, through copying, applying and destroying a part, to the contents
// of the heroes' preset. Only the last test reads from the world member; the others just run while
// it exists.
class Recipes : public ::testing::Test {
protected:
    Character::Testing::RagdollWorld world;
};

// The acceleration flag is left out on purpose: pasting turns it off, which
// PastedDrivesHaveTheAccelerationFlagOff checks by itself. Exact equality is right for the rest,
// since the values are copied and not computed.
void ExpectSame(const Engine::JointDrive& a, const Engine::JointDrive& b) {
    EXPECT_EQ(a.positionSpring, b.positionSpring);
    EXPECT_EQ(a.positionDamper, b.positionDamper);
    EXPECT_EQ(a.maximumForce, b.maximumForce);
}
// Low, high, y and z angular limits and the linear limit all pass through here, so a failure names
// the member that differs.
void ExpectSame(const Engine::SoftJointLimit& a, const Engine::SoftJointLimit& b) {
    EXPECT_EQ(a.limit, b.limit);
    EXPECT_EQ(a.bounciness, b.bounciness);
    EXPECT_EQ(a.contactDistance, b.contactDistance);
}
void ExpectSame(const Engine::SoftJointLimitSpring& a, const Engine::SoftJointLimitSpring& b) {
    EXPECT_EQ(a.spring, b.spring);
    EXPECT_EQ(a.damper, b.damper);
}

// Each case sets every field of one kind away from its default on a source component, copies it into a
// recipe, pastes the recipe onto a fresh component and compares every field.
struct RoundTrip {
    // Goes into the trace, so a failed comparison says which component it belongs to.
    std::string kind;
    // Hides the recipe and component types behind one signature, which lets rows of different
    // kinds share an array.
    std::function<void(Engine::GameObject& source, Engine::GameObject& target)> run;
};

// Recipe and C must belong together: CopyFrom has to accept a C, and AddTo has to return one.
// Callers name both types explicitly, which lets their lambdas convert to the std::function
// parameters; the compiler could not deduce C from a lambda.
template <class Recipe, class C>
void CopyPaste(Engine::GameObject& source, Engine::GameObject& target, const std::function<void(C&)>& configure,
               const std::function<void(const C&, const C&)>& compare) {
    C* original = source.AddComponent<C>();
    configure(*original);
    Recipe recipe;
    // The recipe is the sole link between the two objects, so a setting it fails to carry arrives
    // at the target as a default and differs from the source.
    recipe.CopyFrom(*original);
    C* copy = recipe.AddTo(&target);
    // ASSERT_NE returns from this helper alone, so the loop in the test still goes on to the next
    // kind. It also requires the helper to return void.
    ASSERT_NE(copy, nullptr);
    compare(*original, *copy);
}

// A new setting needs two lines here: a setter with a value other than the default and a
// comparison. With the comparison alone, a recipe that drops the setting would pass, because both
// sides would hold the default.
TEST_F(Recipes, CopyThenPasteKeepsEveryField) {
    // One material serves both collider rows, captured by value so that each lambda shares
    // ownership. The copy is expected to refer to this same material, not to a duplicate.
    auto material = std::make_shared<Engine::PhysicMaterial>();
    const RoundTrip cases[] = {
        {"rigid body",
         [](Engine::GameObject& s, Engine::GameObject& t) {
             CopyPaste<RigidbodyComponent, Engine::Rigidbody>(
                 s, t,
                 [](Engine::Rigidbody& c) {
                     c.SetMass(3.5f);
                     c.SetDrag(0.7f);
                     c.SetAngularDrag(2.5f);
                     c.SetUseGravity(false);
                     c.SetIsKinematic(true);
                     c.SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
                     c.SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
                     // One position flag and one rotation flag together, so a recipe that kept
                     // just a single constraint would fail.
                     c.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                                      Engine::RigidbodyConstraints::FreezeRotationX);
                 },
                 [](const Engine::Rigidbody& a, const Engine::Rigidbody& b) {
                     EXPECT_EQ(a.mass(), b.mass());
                     EXPECT_EQ(a.drag(), b.drag());
                     EXPECT_EQ(a.angularDrag(), b.angularDrag());
                     EXPECT_EQ(a.useGravity(), b.useGravity());
                     EXPECT_EQ(a.isKinematic(), b.isKinematic());
                     EXPECT_EQ(a.interpolation(), b.interpolation());
                     EXPECT_EQ(a.collisionDetectionMode(), b.collisionDetectionMode());
                     EXPECT_EQ(a.constraints(), b.constraints());
                 });
         }},
        {"sphere collider",
         [material](Engine::GameObject& s, Engine::GameObject& t) {
             CopyPaste<SphereColliderComponent, Engine::SphereCollider>(
                 s, t,
                 [material](Engine::SphereCollider& c) {
                     c.SetIsTrigger(true);
                     c.SetSharedMaterial(material);
                     // A disabled source shows that the enabled state is part of the recipe. The
                     // capsule row compares the state too but leaves it as created.
                     c.SetEnabled(false);
                     // Three different components, so exchanged axes would be noticed.
                     c.SetCenter(Vector3(0.1f, 0.2f, 0.3f));
                     c.SetRadius(0.25f);
                 },
                 [](const Engine::SphereCollider& a, const Engine::SphereCollider& b) {
                     EXPECT_EQ(a.isTrigger(), b.isTrigger());
                     EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
                     EXPECT_EQ(a.enabled(), b.enabled());
                     EXPECT_EQ(a.center(), b.center());
                     EXPECT_EQ(a.radius(), b.radius());
                 });
         }},
        {"capsule collider",
         [material](Engine::GameObject& s, Engine::GameObject& t) {
             CopyPaste<CapsuleColliderComponent, Engine::CapsuleCollider>(
                 s, t,
                 [material](Engine::CapsuleCollider& c) {
                     c.SetIsTrigger(true);
                     c.SetSharedMaterial(material);
                     c.SetCenter(Vector3(-0.1f, 0.4f, 0.0f));
                     // Radius and height differ, so writing one into the other cannot go unseen.
                     c.SetRadius(0.15f);
                     c.SetHeight(0.9f);
                     c.SetDirection(2);
                 },
                 [](const Engine::CapsuleCollider& a, const Engine::CapsuleCollider& b) {
                     EXPECT_EQ(a.isTrigger(), b.isTrigger());
                     EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
                     EXPECT_EQ(a.enabled(), b.enabled());
                     EXPECT_EQ(a.center(), b.center());
                     EXPECT_EQ(a.radius(), b.radius());
                     EXPECT_EQ(a.height(), b.height());
                     EXPECT_EQ(a.direction(), b.direction());
                 });
         }},
        {"configurable joint",
         [](Engine::GameObject& s, Engine::GameObject& t) {
             // The connected body is neither set nor compared: this row covers the joint's
             // settings, not which body it holds.
             CopyPaste<ConfigurableJointComponent, Engine::ConfigurableJoint>(
                 s, t,
                 [](Engine::ConfigurableJoint& c) {
                     c.SetAnchor(Vector3(0.1f, 0.2f, 0.3f));
                     c.SetAxis(Vector3(0.0f, 0.0f, 1.0f));
                     // Switched off before the connected anchor is set, so that the anchor is an
                     // explicit value and not one the joint works out.
                     c.SetAutoConfigureConnectedAnchor(false);
                     c.SetConnectedAnchor(Vector3(1.0f, 2.0f, 3.0f));
                     // Force and torque get different values, as do the two mass scales below,
                     // because each pair is easy to cross when copying.
                     c.SetBreakForce(900.0f);
                     c.SetBreakTorque(800.0f);
                     c.SetEnableCollision(true);
                     c.SetEnablePreprocessing(false);
                     c.SetMassScale(2.0f);
                     c.SetConnectedMassScale(0.5f);
                     c.SetSecondaryAxis(Vector3(1.0f, 0.0f, 0.0f));
                     // No axis is Free, since that is what an unfilled recipe pastes: a forgotten
                     // axis would show as Free. Neighbours alternate between Locked and Limited,
                     // so a shift by one axis shows as well.
                     c.SetXMotion(Engine::ConfigurableJointMotion::Locked);
                     c.SetYMotion(Engine::ConfigurableJointMotion::Limited);
                     c.SetZMotion(Engine::ConfigurableJointMotion::Locked);
                     c.SetAngularXMotion(Engine::ConfigurableJointMotion::Limited);
                     c.SetAngularYMotion(Engine::ConfigurableJointMotion::Locked);
                     c.SetAngularZMotion(Engine::ConfigurableJointMotion::Limited);
                     c.SetLinearLimitSpring({10.0f, 1.0f});
                     c.SetLinearLimit({0.2f, 0.1f, 0.01f});
                     c.SetAngularXLimitSpring({20.0f, 2.0f});
                     // Low and high limits have opposite signs and different sizes, so neither a
                     // swap nor a lost sign can pass.
                     c.SetLowAngularXLimit({-40.0f, 0.2f, 1.0f});
                     c.SetHighAngularXLimit({50.0f, 0.3f, 2.0f});
                     c.SetAngularYZLimitSpring({30.0f, 3.0f});
                     c.SetAngularYLimit({25.0f, 0.4f, 3.0f});
                     c.SetAngularZLimit({35.0f, 0.5f, 4.0f});
                     c.SetTargetPosition(Vector3(0.0f, 0.5f, 0.0f));
                     c.SetTargetVelocity(Vector3(1.0f, 0.0f, 0.0f));
                     // The numbers tell the drives apart: springs run from 100 for x through 600
                     // for slerp, with dampers from 1 to 6 and forces from 1000 to 6000. If y
                     // received the z drive, it would show 300 instead of 200. The last member
                     // stays false because pasting does not carry it.
                     c.SetXDrive({100.0f, 1.0f, 1000.0f, false});
                     c.SetYDrive({200.0f, 2.0f, 2000.0f, false});
                     c.SetZDrive({300.0f, 3.0f, 3000.0f, false});
                     c.SetTargetRotation(Engine::Quaternion::Euler(Vector3(10.0f, 20.0f, 30.0f)));
                     c.SetTargetAngularVelocity(Vector3(0.0f, 2.0f, 0.0f));
                     // Slerp mode is chosen, yet the separate angular drives are filled in as
                     // well: the recipe has to keep every drive, whatever the mode.
                     c.SetRotationDriveMode(Engine::RotationDriveMode::Slerp);
                     c.SetAngularXDrive({400.0f, 4.0f, 4000.0f, false});
                     c.SetAngularYZDrive({500.0f, 5.0f, 5000.0f, false});
                     c.SetSlerpDrive({600.0f, 6.0f, 6000.0f, false});
                     c.SetProjectionMode(Engine::JointProjectionMode::PositionAndRotation);
                     c.SetProjectionDistance(0.3f);
                     // An unfilled recipe pastes 180 here, so 45 shows that the angle came from
                     // the source.
                     c.SetProjectionAngle(45.0f);
                     c.SetConfiguredInWorldSpace(true);
                     c.SetSwapBodies(true);
                 },
                 [](const Engine::ConfigurableJoint& a, const Engine::ConfigurableJoint& b) {
                     EXPECT_EQ(a.anchor(), b.anchor());
                     EXPECT_EQ(a.axis(), b.axis());
                     EXPECT_EQ(a.autoConfigureConnectedAnchor(), b.autoConfigureConnectedAnchor());
                     EXPECT_EQ(a.connectedAnchor(), b.connectedAnchor());
                     EXPECT_EQ(a.breakForce(), b.breakForce());
                     EXPECT_EQ(a.breakTorque(), b.breakTorque());
                     EXPECT_EQ(a.enableCollision(), b.enableCollision());
                     EXPECT_EQ(a.enablePreprocessing(), b.enablePreprocessing());
                     EXPECT_EQ(a.massScale(), b.massScale());
                     EXPECT_EQ(a.connectedMassScale(), b.connectedMassScale());
                     EXPECT_EQ(a.secondaryAxis(), b.secondaryAxis());
                     EXPECT_EQ(a.xMotion(), b.xMotion());
                     EXPECT_EQ(a.yMotion(), b.yMotion());
                     EXPECT_EQ(a.zMotion(), b.zMotion());
                     EXPECT_EQ(a.angularXMotion(), b.angularXMotion());
                     EXPECT_EQ(a.angularYMotion(), b.angularYMotion());
                     EXPECT_EQ(a.angularZMotion(), b.angularZMotion());
                     // Struct values go through ExpectSame, which compares member by member and so
                     // can leave out a drive's acceleration flag.
                     ExpectSame(a.linearLimitSpring(), b.linearLimitSpring());
                     ExpectSame(a.linearLimit(), b.linearLimit());
                     ExpectSame(a.angularXLimitSpring(), b.angularXLimitSpring());
                     ExpectSame(a.lowAngularXLimit(), b.lowAngularXLimit());
                     ExpectSame(a.highAngularXLimit(), b.highAngularXLimit());
                     ExpectSame(a.angularYZLimitSpring(), b.angularYZLimitSpring());
                     ExpectSame(a.angularYLimit(), b.angularYLimit());
                     ExpectSame(a.angularZLimit(), b.angularZLimit());
                     EXPECT_EQ(a.targetPosition(), b.targetPosition());
                     EXPECT_EQ(a.targetVelocity(), b.targetVelocity());
                     ExpectSame(a.xDrive(), b.xDrive());
                     ExpectSame(a.yDrive(), b.yDrive());
                     ExpectSame(a.zDrive(), b.zDrive());
                     EXPECT_EQ(a.targetRotation(), b.targetRotation());
                     EXPECT_EQ(a.targetAngularVelocity(), b.targetAngularVelocity());
                     EXPECT_EQ(a.rotationDriveMode(), b.rotationDriveMode());
                     ExpectSame(a.angularXDrive(), b.angularXDrive());
                     ExpectSame(a.angularYZDrive(), b.angularYZDrive());
                     ExpectSame(a.slerpDrive(), b.slerpDrive());
                     EXPECT_EQ(a.projectionMode(), b.projectionMode());
                     EXPECT_EQ(a.projectionDistance(), b.projectionDistance());
                     EXPECT_EQ(a.projectionAngle(), b.projectionAngle());
                     EXPECT_EQ(a.configuredInWorldSpace(), b.configuredInWorldSpace());
                     EXPECT_EQ(a.swapBodies(), b.swapBodies());
                 });
         }},
        {"body part controller",
         [](Engine::GameObject& s, Engine::GameObject& t) {
             CopyPaste<BodyPartControllerComponent, Character::BodyPartController>(
                 s, t,
                 [](Character::BodyPartController& c) {
                     c.category = InteractableObject::Category::Body;
                     c.priority = InteractableObject::Priority::High;
                     // Two property flags are combined, so the whole mask has to survive and not
                     // just one bit.
                     c.property = InteractableObject::Property::CantGrab | InteractableObject::Property::Harmfull;
                     c.radius = 0.4f;
                     c.groupId = 77;
                     // The organ is reached through a setter and a getter, unlike the plain fields
                     // around it, so the recipe has to treat it separately.
                     c.SetOrgan(BodyOrgan::LeftKnee);
                     c.groundCheckDistance = 0.6f;
                 },
                 [](const Character::BodyPartController& a, const Character::BodyPartController& b) {
                     EXPECT_EQ(a.category, b.category);
                     EXPECT_EQ(a.priority, b.priority);
                     EXPECT_EQ(a.property, b.property);
                     EXPECT_EQ(a.radius, b.radius);
                     EXPECT_EQ(a.groupId, b.groupId);
                     EXPECT_EQ(a.Organ(), b.Organ());
                     EXPECT_EQ(a.groundCheckDistance, b.groundCheckDistance);
                 });
         }},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new pair for each kind keeps the components of earlier rows off the objects.
        Engine::GameObject* source = Engine::GameObject::Create("source");
        Engine::GameObject* target = Engine::GameObject::Create("target");
        c.run(*source, *target);
    }
}

// The joint is first made breakable and locked, so the values found afterwards must have been
// written by the paste and cannot be leftovers.
TEST_F(Recipes, FreshJointRecipeGivesAnUnbreakableFreeJoint) {
    Engine::GameObject* object = Engine::GameObject::Create("part");
    auto* joint = object->AddComponent<Engine::ConfigurableJoint>();
    joint->SetBreakForce(10.0f);
    joint->SetBreakTorque(10.0f);
    joint->SetAllMotions(Engine::ConfigurableJointMotion::Locked);
    // A temporary recipe that never saw a CopyFrom, so what it writes are its own initial values.
    ConfigurableJointComponent().PasteTo(*joint);
    EXPECT_EQ(joint->breakForce(), Engine::Mathf::Infinity);
    EXPECT_EQ(joint->breakTorque(), Engine::Mathf::Infinity);
    // All six axes must come out Free, although SetAllMotions had locked them.
    for (auto motion : {joint->xMotion(), joint->yMotion(), joint->zMotion(), joint->angularXMotion(),
                        joint->angularYMotion(), joint->angularZMotion()}) {
        EXPECT_EQ(motion, Engine::ConfigurableJointMotion::Free);
    }
    EXPECT_EQ(joint->secondaryAxis(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(joint->projectionAngle(), 180.0f);
}

// The flag is dropped on the way through a recipe, even when the source drive had it set.
TEST_F(Recipes, PastedDrivesHaveTheAccelerationFlagOff) {
    Engine::GameObject* object = Engine::GameObject::Create("part");
    auto* joint = object->AddComponent<Engine::ConfigurableJoint>();
    joint->SetSlerpDrive({100.0f, 1.0f, 50.0f, true});
    ConfigurableJointComponent recipe;
    recipe.CopyFrom(*joint);
    // Pasting back onto the source is enough: the joint held true a moment ago, so false can only
    // come from the paste.
    recipe.PasteTo(*joint);
    EXPECT_FALSE(joint->slerpDrive().useAcceleration);
    // The force of 50 is still there, so the drive was written with its values and not simply
    // reset.
    EXPECT_EQ(joint->slerpDrive().maximumForce, 50.0f);
}

TEST_F(Recipes, PartRecipeCopiesWhatThePartCarries) {
    Engine::GameObject* part = Engine::GameObject::Create("hand_physics");
    part->AddComponent<Engine::Rigidbody>()->SetMass(2.0f);
    part->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    Character::BodyPartPreset recipe;
    // Plants a leftover capsule recipe that the part does not have. CopyFrom must clear both the
    // flag and the stored recipe, otherwise a preset used twice would add colliders from the
    // earlier part.
    recipe.hasCapsuleCollider = true;
    recipe.capsuleCollider.emplace();
    recipe.CopyFrom(part->transform());
    EXPECT_TRUE(recipe.hasRigidbody);
    EXPECT_TRUE(recipe.hasSphereCollider);
    EXPECT_FALSE(recipe.hasCapsuleCollider);
    EXPECT_FALSE(recipe.capsuleCollider.has_value());
    EXPECT_FALSE(recipe.hasConfigurableJoint);
    EXPECT_FALSE(recipe.hasBodyPartController);

    // The target starts bare, so any physics component found on it was added by ApplyTo.
    Engine::GameObject* copy = Engine::GameObject::Create("copy_physics");
    recipe.ApplyTo(copy->transform());
    ASSERT_NE(copy->GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Engine::Rigidbody>()->mass(), 2.0f);
    EXPECT_EQ(copy->GetComponent<Engine::SphereCollider>()->radius(), 0.2f);
    // Kinds without a flag are left out, so no joint appears on the copy.
    EXPECT_EQ(copy->GetComponent<Engine::ConfigurableJoint>(), nullptr);
}

// Flag and recipe are separate members and can disagree. Here the flag is set while the optional
// stays empty, and both ApplyTo and DestroyFrom must report that and carry on.
TEST_F(Recipes, FlaggedKindWithoutRecipeIsReportedAndSkipped) {
    Engine::GameObject* part = Engine::GameObject::Create("knee_physics");
    Character::BodyPartPreset recipe;
    recipe.hasRigidbody = true;
    Engine::Testing::LogCapture log;
    recipe.ApplyTo(part->transform());
    EXPECT_EQ(part->GetComponent<Engine::Rigidbody>(), nullptr);
    // The message is a plain log entry, not an error, and ends with the name of the part.
    EXPECT_EQ(log.Messages(Engine::LogType::Log), std::vector<std::string>{"Can't add component knee_physics"});
    // Emptied so that the next list holds the message from DestroyFrom alone.
    log.Clear();
    recipe.DestroyFrom(part->transform());
    EXPECT_EQ(log.Messages(Engine::LogType::Log), std::vector<std::string>{"Can't destroy component knee_physics"});
}

// Records whether its body was still there when it went.
class ProbeJoint : public Engine::ConfigurableJoint {
    ENGINE_TYPE("Vorn.Testing.ProbeJoint")
public:
    // Three states: -1 while no probe has been destroyed, 0 when the body was already gone, 1 when
    // it was still there. The value is static because the test reads it after the joint has been
    // destroyed, so a test must reset it before use.
    static inline int destroyedWithBody = -1;

protected:
    void OnDestroy() override {
        // The lookup comes before the base class cleanup, while the joint can still query its own
        // object.
        destroyedWithBody = GetComponent<Engine::Rigidbody>() != nullptr ? 1 : 0;
        ConfigurableJoint::OnDestroy();
    }
};

// A joint acts on the body of its own object, so the body has to outlast it during removal.
TEST_F(Recipes, DestroyFromRemovesTheJointBeforeTheBody) {
    // The connected body sits on a second object that the recipe never touches, so the probe's
    // answer depends on the part's own body alone.
    Engine::GameObject* other = Engine::GameObject::Create("pelvis_physics");
    other->AddComponent<Engine::Rigidbody>();
    Engine::GameObject* part = Engine::GameObject::Create("femur_physics");
    part->AddComponent<Engine::Rigidbody>();
    part->AddComponent<Engine::CapsuleCollider>();
    // The probe takes the place of an ordinary joint; the recipe has to recognise it through its
    // base class.
    part->AddComponent<ProbeJoint>()->SetConnectedBody(other->GetComponent<Engine::Rigidbody>());
    Character::BodyPartPreset recipe;
    recipe.CopyFrom(part->transform());
    // Without this flag DestroyFrom would have no reason to remove the joint, and the order could
    // not be observed.
    ASSERT_TRUE(recipe.hasConfigurableJoint);
    // Clears any result left by an earlier probe, so a 1 below must come from this call.
    ProbeJoint::destroyedWithBody = -1;
    recipe.DestroyFrom(part->transform());
    EXPECT_EQ(ProbeJoint::destroyedWithBody, 1);
    // No engine step runs in between, so the components must be gone as soon as DestroyFrom
    // returns.
    EXPECT_EQ(part->GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_EQ(part->GetComponent<Engine::Collider>(), nullptr);
    EXPECT_EQ(part->GetComponent<Engine::Joint>(), nullptr);
}

TEST_F(Recipes, HeroPresetHoldsEveryPart) {
    Character::HumanoidRagdollPreset* preset = world.Preset();
    ASSERT_NE(preset, nullptr);
    // Holds addresses and not copies, which lets the loop recognise the pelvis by comparing
    // pointers. The 18 entries match the number of parts that the construction test counts.
    const Character::BodyPartPreset* parts[] = {
        &preset->pelvis,    &preset->middle,        &preset->anchor,    &preset->left_femur, &preset->left_knee,
        &preset->left_foot, &preset->right_femur,   &preset->right_knee, &preset->right_foot, &preset->breast,
        &preset->head,      &preset->left_shoulder, &preset->left_arm,  &preset->left_hand,  &preset->right_shoulder,
        &preset->right_arm, &preset->right_hand,    &preset->sphere,
    };
    for (const Character::BodyPartPreset* part : parts) {
        // Flag and recipe are checked together because a flag without a recipe is skipped when the
        // preset is applied, which would leave the part without a body.
        EXPECT_TRUE(part->hasRigidbody && part->rigidbody.has_value());
        EXPECT_TRUE(part->hasBodyPartController && part->bodyPartController.has_value());
        // On two bools inequality means exactly one is set, so a part with both colliders fails
        // just like a part with none.
        EXPECT_NE(part->hasSphereCollider, part->hasCapsuleCollider) << "one collider per part";
        // The right side is false for the pelvis alone, the root of the joint chain, so the other
        // 17 parts must each bring a joint.
        EXPECT_EQ(part->hasConfigurableJoint, part != &preset->pelvis);
    }
}

} // namespace
} // namespace Vorn::PhysicsUtility
