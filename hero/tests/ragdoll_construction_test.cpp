// Building a hero's physics ragdoll from its preset beside the render bones, and the part-making steps'
// refusals.

#include "RagdollWorld.h"

#include "engine/core/Testing.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPartController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Testing::LogCapture;

// The fixture supplies a world from which a test takes a RagdollMaker and the preset that
// describes the parts. Some tests run the whole build with CreateRagdoll and then walk the tree
// under PhysicsRoot, while others call the preset's CreatePart directly to see a single step.
// Expected refusals are read from a LogCapture opened just before the call under test. GoogleTest
// makes a new fixture object for each test, so the world is constructed and torn down around each
// one.
class RagdollConstruction : public ::testing::Test {
protected:
    Testing::RagdollWorld world;
};

// Null means no match, which the missing-bone test relies on. Callers pass the name with its
// suffix because the search takes fragments: a bare "anchor" would fit both anchor_physics and
// anchor_sphere_physics.
Engine::Transform* Part(Engine::Transform* root, const std::string& name) {
    return RagdollPreset::FindByFragment(root, name);
}

// Walks a table of the expected tree, then counts joints and bodies to catch what a row-by-row
// check would miss.
TEST_F(RagdollConstruction, PresetBuildsEighteenPartsJointedToTheirParents) {
    RagdollMaker* maker = world.Owner();
    maker->CreateRagdoll();
    Engine::Transform* root = maker->PhysicsRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "physics");
    EXPECT_EQ(root->parent(), maker->transform());
    EXPECT_EQ(root->gameObject()->GetComponentAt(0), root) << "the physics root carries nothing but its transform";

    struct Expected {
        const char* part;
        const char* parent;
        const char* layer;
    };
    // The parent column describes the transform tree and, through the connected-body check below,
    // the joint chain as well. The two anchor parts leave the Hero layer, each for a different
    // one.
    const Expected parts[] = {
        {"pelvis_physics", "physics", "Hero"},
        {"left_femur_physics", "pelvis_physics", "Hero"},
        {"left_knee_physics", "left_femur_physics", "Hero"},
        {"left_foot_physics", "left_knee_physics", "Hero"},
        {"right_femur_physics", "pelvis_physics", "Hero"},
        {"right_knee_physics", "right_femur_physics", "Hero"},
        {"right_foot_physics", "right_knee_physics", "Hero"},
        {"middle_physics", "pelvis_physics", "Hero"},
        {"breast_physics", "middle_physics", "Hero"},
        {"head_physics", "breast_physics", "Hero"},
        {"left_shoulder_physics", "breast_physics", "Hero"},
        {"left_arm_physics", "left_shoulder_physics", "Hero"},
        {"left_hand_physics", "left_arm_physics", "Hero"},
        {"right_shoulder_physics", "breast_physics", "Hero"},
        {"right_arm_physics", "right_shoulder_physics", "Hero"},
        {"right_hand_physics", "right_arm_physics", "Hero"},
        {"anchor_physics", "pelvis_physics", "Ignore All"},
        {"anchor_sphere_physics", "anchor_physics", "Ignore Hero"},
    };
    int joints = 0;
    for (const Expected& expected : parts) {
        SCOPED_TRACE(expected.part);
        Engine::Transform* part = Part(root, expected.part);
        ASSERT_NE(part, nullptr);
        // The lookup accepts a longer name, so the exact name is compared separately.
        EXPECT_EQ(part->gameObject()->name(), expected.part);
        ASSERT_NE(part->parent(), nullptr);
        EXPECT_EQ(part->parent()->gameObject()->name(), expected.parent);
        EXPECT_EQ(part->gameObject()->layer(), Engine::LayerMask::NameToLayer(expected.layer));
        EXPECT_NE(part->GetComponent<Engine::Rigidbody>(), nullptr);
        EXPECT_NE(part->GetComponent<BodyPartController>(), nullptr);
        auto* joint = part->GetComponent<Engine::ConfigurableJoint>();
        // The pelvis hangs under the physics root, which has no body to joint to. Skipping it
        // before the counter leaves 18 - 1 = 17 joints.
        if (std::string(expected.part) == "pelvis_physics") {
            EXPECT_EQ(joint, nullptr) << "the pelvis is the root body";
            continue;
        }
        ASSERT_NE(joint, nullptr);
        // A joint must hold the body of its transform parent, otherwise hierarchy and joint chain
        // would describe different skeletons.
        EXPECT_EQ(joint->connectedBody(), part->parent()->GetComponent<Engine::Rigidbody>());
        ++joints;
    }
    EXPECT_EQ(joints, 17);
    // The table proves that the listed parts exist; the total of 18 also rules out a body on the
    // root or on an unlisted part.
    EXPECT_EQ(root->gameObject()->GetComponentsInChildren<Engine::Rigidbody>(true).size(), 18u);
}

TEST_F(RagdollConstruction, PartsStartAtTheirBones) {
    // The owner stands away from the origin, so parts left at world zero, or placed without the
    // owner's offset, would miss their bones by about 3.6 units.
    RagdollMaker* maker = world.Owner("hero", Engine::Vector3(3.0f, 0.0f, -2.0f));
    maker->CreateRagdoll();
    // Samples the trunk, a leg, the end of an arm and the end of the anchor chain, so an offset
    // that builds up along a chain would show.
    for (const char* name : {"pelvis", "left_knee", "breast", "right_hand", "anchor_sphere"}) {
        SCOPED_TRACE(name);
        Engine::Transform* bone = Part(maker->BonesRoot(), std::string(name) + "_bone");
        Engine::Transform* part = Part(maker->PhysicsRoot(), std::string(name) + "_physics");
        ASSERT_NE(bone, nullptr);
        ASSERT_NE(part, nullptr);
        // World positions are compared within a tolerance because bone and part reach the same
        // point through different parent chains, each with its own rounding.
        EXPECT_LT((bone->position() - part->position()).Magnitude(), 1e-5f);
    }
}

TEST_F(RagdollConstruction, SecondBuildIsRefusedAndLeavesTheFirst) {
    RagdollMaker* maker = world.Owner();
    maker->CreateRagdoll();
    Engine::Transform* first = maker->PhysicsRoot();
    // Opened after the first build, so the list below holds what the second call logs and nothing
    // earlier.
    LogCapture log;
    maker->CreateRagdoll();
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Ragdoll is already created."});
    EXPECT_EQ(maker->PhysicsRoot(), first);
    // The pelvis is the root's one direct child, so a second child would mean that the refused
    // build had still added parts.
    EXPECT_EQ(first->childCount(), 1);
}

TEST_F(RagdollConstruction, TemplateHoldingPhysicsCountsAsBuilt) {
    RagdollMaker* maker = world.Owner();
    // A bare child with the right name is enough to count as a ragdoll: no body or part has to be
    // under it.
    Engine::GameObject::Create("physics", maker->transform());
    LogCapture log;
    maker->CreateRagdoll();
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Ragdoll is already created."});
    ASSERT_NE(maker->PhysicsRoot(), nullptr);
    // PhysicsRoot returns the hand-made object, and its zero children show that the refusal came
    // before any part was made.
    EXPECT_EQ(maker->PhysicsRoot()->childCount(), 0);
}

TEST_F(RagdollConstruction, DestroyRemovesTheHierarchyAndIsHarmlessWithout) {
    RagdollMaker* maker = world.Owner();
    LogCapture log;
    // Nothing has been built yet, and the call must pass without a log entry of any type, not
    // merely without an error.
    maker->DestroyRagdoll();
    EXPECT_TRUE(log.Entries().empty());
    maker->CreateRagdoll();
    maker->DestroyRagdoll();
    // The step comes before the query, so a destroy that completes with the frame is accepted as
    // well as an immediate one.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(maker->PhysicsRoot(), nullptr);
}

// Each row spoils one input and keeps the others valid, so the message identifies the check that
// refused it.
TEST_F(RagdollConstruction, PartMakingRefusesWrongInput) {
    HumanoidRagdollPreset* preset = world.Preset();
    ASSERT_NE(preset, nullptr);
    RagdollMaker* maker = world.Owner();
    // Init runs alone because the test needs the bones root but no finished ragdoll.
    maker->Init();
    Engine::Transform* bones = maker->BonesRoot();
    ASSERT_NE(bones, nullptr);
    Engine::Transform* parent = maker->transform();
    struct Case {
        const char* bone;
        const char* physics;
        bool withParent;
        const char* error;
    };
    // In order: a bone name without its _bone suffix, a physics name without _physics, a valid
    // pair with no parent, and a valid pair whose bone the skeleton lacks.
    const Case cases[] = {
        {"pelvis", "pelvis_physics", true, "Wrong Bone, Physics pair : pelvis, pelvis_physics"},
        {"pelvis_bone", "pelvis", true, "Wrong Bone, Physics pair : pelvis_bone, pelvis"},
        {"pelvis_bone", "pelvis_physics", false, "Physics Parent is Null"},
        {"tail_bone", "tail_physics", true, "Bone is not found! : tail_bone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new capture per row keeps messages apart, and comparing the whole list demands exactly
        // one error.
        LogCapture log;
        EXPECT_EQ(preset->CreatePart(c.bone, c.physics, c.withParent ? parent : nullptr, bones), nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{c.error});
    }
}

// The requested "pelvis_bone" has to match "Pelvis_Bone_01", which differs in case and carries a
// suffix.
TEST_F(RagdollConstruction, BoneSearchIgnoresCaseAndFindsLongerNames) {
    HumanoidRagdollPreset* preset = world.Preset();
    Engine::GameObject* bones = Engine::GameObject::Create("bones");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hips", bones->transform());
    Engine::GameObject* pelvis = Engine::GameObject::Create("Pelvis_Bone_01", hidden->transform());
    // With its parent inactive the bone is inactive in the hierarchy too, so the search has to go
    // through disabled objects.
    hidden->SetActive(false);
    Engine::GameObject* physics = Engine::GameObject::Create("physics");
    Engine::Transform* part = preset->CreatePart("pelvis_bone", "pelvis_physics", physics->transform(), bones->transform());
    ASSERT_NE(part, nullptr);
    // The part takes the requested name, not the bone's, and hangs under the given physics parent
    // although the bone sits below Hips.
    EXPECT_EQ(part->gameObject()->name(), "pelvis_physics");
    EXPECT_EQ(part->parent(), physics->transform());
    EXPECT_EQ(preset->GetBoneTransform("pelvis_bone", bones->transform()), pelvis->transform());
}

TEST_F(RagdollConstruction, BonelessPartsTakeColliderNamesAndReturnExistingOnes) {
    HumanoidRagdollPreset* preset = world.Preset();
    Engine::GameObject* parent = Engine::GameObject::Create("knee");
    Engine::Transform* made = preset->CreatePart("extra_collider", parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->layer(), Engine::LayerMask::NameToLayer("Hero"));
    LogCapture log;
    // The repeat asks for a position of one. Getting the same transform back, still at zero, shows
    // that an existing part is returned without being moved.
    EXPECT_EQ(preset->CreatePart("extra_collider", parent->transform(), Engine::Vector3::one,
                                 Engine::Quaternion::identity, Engine::Vector3::one),
              made);
    EXPECT_EQ(made->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(preset->CreatePart("extra", parent->transform()), nullptr);
    // Both refusals share one capture, so their order matters: the duplicate first, then the name
    // without "collider" in it.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Physics part is already created : extra_collider", "Wrong Physics name : extra"}));
}

TEST_F(RagdollConstruction, FootWithoutPlacementSitsAtTheKneeOrigin) {
    HumanoidRagdollPreset* preset = world.Preset();
    // Only the left foot loses its placement flags; its stored values stay, so the build has to
    // obey the flags rather than the values.
    preset->left_foot.hasLocalPos = false;
    preset->left_foot.hasLocalRot = false;
    preset->left_foot.hasLocalScale = false;
    RagdollMaker* maker = world.Owner();
    // Turning the owner by 90 degrees separates local from world rotation, so a foot left
    // unrotated in world space would not pass as locally unrotated.
    maker->transform()->SetEulerAngles(Engine::Vector3(0.0f, 90.0f, 0.0f));
    maker->CreateRagdoll();
    Engine::Transform* foot = Part(maker->PhysicsRoot(), "left_foot_physics");
    Engine::Transform* knee = Part(maker->PhysicsRoot(), "left_knee_physics");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->parent(), knee);
    EXPECT_EQ(foot->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(foot->localRotation(), Engine::Quaternion::identity);
    EXPECT_EQ(foot->localScale(), Engine::Vector3::one);

    // The right foot keeps its flags and serves as the control.
    Engine::Transform* right = Part(maker->PhysicsRoot(), "right_foot_physics");
    EXPECT_EQ(right->localPosition(), preset->right_foot.localPos) << "the preset's placement applies";
}

TEST_F(RagdollConstruction, MissingBoneLeavesOnlyItsSubtreeOut) {
    RagdollMaker* maker = world.Owner();
    // Init makes the bones reachable before the build, so one can be renamed first.
    maker->Init();
    Engine::Transform* arm = Part(maker->BonesRoot(), "left_arm_bone");
    ASSERT_NE(arm, nullptr);
    // The new name no longer contains "left_arm_bone", while the hand bone below it stays in
    // place.
    arm->gameObject()->SetName("left_elbow");
    LogCapture log;
    maker->CreateRagdoll();
    // One error for two absent parts: the hand is not attempted once its parent part is missing.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Bone is not found! : left_arm_bone"});
    EXPECT_EQ(Part(maker->PhysicsRoot(), "left_arm_physics"), nullptr);
    EXPECT_EQ(Part(maker->PhysicsRoot(), "left_hand_physics"), nullptr);
    EXPECT_NE(Part(maker->PhysicsRoot(), "right_hand_physics"), nullptr);
    // Arm and hand are gone, so 18 - 2 = 16 bodies remain.
    EXPECT_EQ(maker->PhysicsRoot()->gameObject()->GetComponentsInChildren<Engine::Rigidbody>(true).size(), 16u);
}

} // namespace
} // namespace Vorn::Character
