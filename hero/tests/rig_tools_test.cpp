// The rig tools: a render rig over a copied skeleton (renamed so it is never taken for the hero's own),
// taking over the hero's role or mirroring its pose; a hero kind's rest pose; stored rig poses; and the
// display bones that follow physics transforms.

#include "HeroSandbox.h"
#include "engine/core/Testing.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/HeroRig.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/PhysicsBone.h"
#include "hero/RagdollMaker.h"
#include "hero/RigPose.h"
#include "hero/RigPreset.h"
#include "netplay/NetworkTransform.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;
using Testing::HeroSandbox;

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_LT((a - b).Magnitude(), tolerance) << what;
}

// Sets a spawned hero beside the template it was made from. The tests turn, scatter or replace the
// hero's render bones and leave the template's skeleton untouched, so it can serve both as the
// measure of the rest pose and as the source of the copies.
class RigToolsTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        syncher = hero->Syncher();
        ASSERT_NE(syncher, nullptr);
        templateBones = heroTemplate->transform()->Find("bones");
        ASSERT_NE(templateBones, nullptr);
    }

    /// A copy of the template's skeleton, standing 3 m aside.
    Engine::Transform* CopySkeleton() {
        Engine::Transform* copy = Engine::Instantiate(templateBones->gameObject())->transform();
        // Off to the side, so that a rig which fails to take over the hero's root position is
        // noticed.
        copy->SetPosition({3.0f, 0.0f, 0.0f});
        return copy;
    }

    Hero* hero = nullptr;
    HeroTransformSyncher* syncher = nullptr;
    Engine::Transform* templateBones = nullptr;
};

// The constructor finds the bones by name and only then renames them, so the pointers it holds are
// the one way left to reach them. A second rig could not be built over the same copy by name.
TEST_F(RigToolsTest, ARigOverACopyFindsItsBonesThenRenamesEveryNodeBelowTheRoot) {
    Engine::Transform* copy = CopySkeleton();
    const std::string rootName = copy->gameObject()->name();
    const HeroRig rig(copy);
    for (Engine::Transform* bone : rig.All()) {
        ASSERT_NE(bone, nullptr);
    }
    EXPECT_EQ(rig.pelvis->gameObject()->name(), "p");
    EXPECT_EQ(rig.leftHand->gameObject()->name(), "l");
    EXPECT_EQ(rig.rightShoulder->gameObject()->name(), "r");
    EXPECT_EQ(copy->gameObject()->name(), rootName);
    EXPECT_EQ(SharedUtility::Tools::FindTransformViaName(copy, "anchor_sphere_bone"), nullptr)
        << "the bones outside the fourteen are renamed too";
    // The render skeleton has no foot bones, so callers must expect null for some organs.
    EXPECT_EQ(rig.GetBodyPart(PhysicsUtility::BodyOrgan::LeftFoot), nullptr);
    EXPECT_EQ(rig.GetBodyPart(PhysicsUtility::BodyOrgan::Head), rig.head.Get());
}

TEST_F(RigToolsTest, ARigThatReplacesTheHerosSkeletonTakesItsPoseAndItsTargets) {
    // A turned arm and an enlarged head differ from the copy's own pose, so finding them on the
    // rig shows that the pose was carried over.
    syncher->leftArm->SetLocalRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f));
    syncher->head->SetLocalScale({1.5f, 1.5f, 1.5f});
    // Taken before Replace, because All() returns the rig's bones afterwards. The old bones still
    // exist then and serve as the reference for the local positions.
    const auto before = syncher->All();
    const Vector3 root = syncher->bonesRoot->position();
    HeroRig rig(CopySkeleton());
    rig.Replace(*syncher);

    EXPECT_EQ(syncher->bonesRoot.Get(), rig.bonesRoot.Get());
    ExpectNear(rig.bonesRoot->position(), root, "root placement");
    const auto& targets = hero->GetComponent<Networking::NetworkTransform>()->targets;
    const auto bones = rig.All();
    for (std::size_t i = 0; i < HeroBones::Count; ++i) {
        EXPECT_EQ(syncher->All()[i], bones[i]) << i;
        // The network targets follow the same order as All(). A target left on an old bone would
        // keep moving the skeleton that was replaced.
        EXPECT_EQ(targets[i].target.Get(), bones[i]) << i;
        ExpectNear(bones[i]->localPosition(), before[i]->localPosition(), "bone " + std::to_string(i));
    }
    EXPECT_LT(Quaternion::Angle(rig.leftArm->localRotation(), Quaternion::Euler(10.0f, 20.0f, 30.0f)), 0.01f);
    EXPECT_EQ(rig.head->localScale().x, 1.5f);
}

TEST_F(RigToolsTest, SyncTransformsCopiesTheLimbsAndPopsButNotTheHandsRotations) {
    const HeroRig source(*syncher);
    HeroRig mirror(CopySkeleton());
    const Quaternion turned = Quaternion::Euler(0.0f, 40.0f, 15.0f);
    for (Engine::Transform* bone :
         {syncher->leftFemur.Get(), syncher->rightArm.Get(), syncher->leftHand.Get()}) {
        bone->SetLocalRotation(turned);
    }
    syncher->head->SetLocalScale({1.6f, 1.6f, 1.6f});
    syncher->rightHand->SetLocalScale({2.5f, 2.5f, 2.5f});
    // The hand on the source has been turned, so the mirror keeping this rotation proves that
    // hands are skipped, while their scale is still copied.
    const Quaternion handBefore = mirror.leftHand->localRotation();

    mirror.SyncTransforms(source);
    EXPECT_LT(Quaternion::Angle(mirror.leftFemur->localRotation(), turned), 0.01f);
    EXPECT_LT(Quaternion::Angle(mirror.rightArm->localRotation(), turned), 0.01f);
    EXPECT_EQ(mirror.leftHand->localRotation(), handBefore);
    EXPECT_EQ(mirror.head->localScale().x, 1.6f);
    EXPECT_EQ(mirror.rightHand->localScale().x, 2.5f);
    ExpectNear(mirror.bonesRoot->position(), syncher->bonesRoot->position(), "root");
    ExpectNear(mirror.pelvis->localPosition(), syncher->pelvis->localPosition(), "pelvis");
}

TEST_F(RigToolsTest, TheRestPoseIsMeasuredOncePerHeroKindAndPutsTheBonesBack) {
    const RigPreset& preset = RigPreset::Get("h_alien");
    // Both calls return the same object, so the pose is shared by all heroes of a kind.
    EXPECT_EQ(&RigPreset::Get("h_alien"), &preset);

    // Turn and scatter the render bones, then pose them again around a turned pelvis.
    const Quaternion facing = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // The pelvis is the frame the preset poses around: it is turned first and left out of the
    // scattering below, since Apply takes its placement as given.
    syncher->pelvis->SetRotation(facing);
    for (Engine::Transform* bone : syncher->All()) {
        if (bone != syncher->pelvis.Get()) {
            bone->SetPosition(bone->position() + Vector3(0.3f, -0.2f, 0.1f));
            bone->SetRotation(Quaternion::Euler(33.0f, 12.0f, 5.0f));
        }
    }
    preset.Apply(*syncher);
    const Engine::Transform* restPelvis =
        SharedUtility::Tools::FindTransformViaName(templateBones, "pelvis_bone");
    for (const char* name : {"left_knee_bone", "head_bone", "right_hand_bone", "breast_bone"}) {
        const Engine::Transform* rest = SharedUtility::Tools::FindTransformViaName(templateBones, name);
        const Engine::Transform* bone =
            SharedUtility::Tools::FindTransformViaName(syncher->bonesRoot.Get(), name);
        // The expected offset is the template's offset from its pelvis, turned by the same 90
        // degrees. Comparing offsets leaves out where the two skeletons stand.
        ExpectNear(bone->position() - syncher->pelvis->position(),
                   facing * (rest->position() - restPelvis->position()), name);
        EXPECT_LT(Quaternion::Angle(bone->rotation(), facing), 0.5f) << name; // degrees, float noise
    }

    // The physics body: each foot sits on its knee as the preset's foot recipe says.
    const auto* humanoid =
        dynamic_cast<const HumanoidRagdollPreset*>(hero->GetComponent<RagdollMaker>()->preset.Get());
    ASSERT_NE(humanoid, nullptr);
    // Both parts are moved metres away, so only Apply can bring them back.
    hero->Body.LeftFoot.trans->SetPosition({5.0f, 5.0f, 5.0f});
    hero->Body.Head.trans->SetPosition({-5.0f, 5.0f, 5.0f});
    preset.Apply(hero->Body);
    // With no foot bone to measure, the foot is placed from the knee by the ragdoll preset's local
    // position, which makes it depend on the knee being posed already.
    ExpectNear(hero->Body.LeftFoot.trans->position(),
               hero->Body.LeftKnee.trans->TransformPoint(humanoid->left_foot.localPos), "left foot");
    // The head rests 0.7 above the pelvis along the pelvis's own up axis, so the offset is turned
    // with the pelvis.
    ExpectNear(hero->Body.Head.trans->position() - hero->Body.Pelvis.trans->position(),
               hero->Body.Pelvis.trans->rotation() * Vector3(0.0f, 0.7f, 0.0f), "head", 1e-3f);
}

// An unknown kind still yields a usable reference, but to a preset without bones. Applying it
// changes nothing, so callers need no check of their own.
TEST_F(RigToolsTest, AnUnknownHeroKindIsReportedAndPosesNothing) {
    Engine::Testing::LogCapture log;
    const RigPreset& preset = RigPreset::Get("h_nobody");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_FALSE(preset.head.has_value());
    const Vector3 head = syncher->head->position();
    preset.Apply(*syncher);
    EXPECT_EQ(syncher->head->position(), head);
}

// The snap drops a tiny excess away from zero: 2.0000005 becomes 2 and -3.0000005 becomes -3. A
// value just short of a whole number, such as 1.9999995, is kept as it is.
TEST(RigPoseTest, BonesSnapValuesAHairAboveAWholeNumber) {
    Engine::Testing::EngineScope engine;
    Engine::Transform* trans = Engine::GameObject::Create("arm")->transform();
    trans->SetLocalPosition({2.0000005f, 1.9999995f, -3.0000005f});
    trans->SetLocalScale({1.0000004f, 0.5f, 0.0000005f});
    // The flags stand for position, rotation and scale, in that order.
    const RigPose::Bone bone(*trans, true, false, true);
    EXPECT_EQ(bone.name, "arm");
    EXPECT_EQ(bone.pos, Vector3(2.0f, 1.9999995f, -3.0f));
    EXPECT_EQ(bone.scale, Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_TRUE(bone.setPos);
    EXPECT_FALSE(bone.setRot);
}

TEST(RigPoseTest, APoseAppliesByNameAndRefusesAnotherNamesBone) {
    Engine::Testing::EngineScope engine;
    Engine::Transform* root = Engine::GameObject::Create("root")->transform();
    Engine::Transform* arm = Engine::GameObject::Create("arm", root)->transform();
    Engine::Transform* hand = Engine::GameObject::Create("hand", arm)->transform();
    hand->gameObject()->SetActive(false);
    arm->SetLocalPosition({1.0f, 0.0f, 0.0f});
    hand->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});

    RigPose* pose = Engine::ScriptableObject::CreateInstance<RigPose>();
    // Nodes are stored parents first, which gives root, arm, hand. Scale is left out here, so
    // applying the pose must not touch it.
    pose->CreateFrom(*root, true, true, false);
    ASSERT_EQ(pose->rig.size(), 3u) << "inactive nodes too";
    EXPECT_EQ(pose->rig[0].name, "root");
    EXPECT_EQ(pose->rig[2].name, "hand");
    // The result points at the stored entry itself, not at a copy.
    EXPECT_EQ(pose->GetBone("arm"), &pose->rig[1]);
    EXPECT_EQ(pose->GetBone("leg"), nullptr);

    arm->SetLocalPosition({7.0f, 7.0f, 7.0f});
    hand->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    hand->SetLocalScale({3.0f, 3.0f, 3.0f});
    Engine::GameObject::Create("extra", root); // no bone: left as it is
    pose->ApplyTo(*root);
    EXPECT_EQ(arm->localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(hand->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(hand->localScale(), Vector3(3.0f, 3.0f, 3.0f)) << "scale was not stored as set";

    Engine::Testing::LogCapture log;
    // The arm's stored rotation is zero, so if the refusal came too late the hand would lose its
    // 90 degrees.
    pose->rig[1].ApplyTo(*hand);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Bone names do not match arm != hand"});
    EXPECT_NEAR(hand->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST(PhysicsBoneTest, TheBoneFollowsItsPhysicsTransform) {
    Engine::Testing::EngineScope engine;
    Engine::Transform* physics = Engine::GameObject::Create("physics")->transform();
    Engine::Transform* part = Engine::GameObject::Create("head_physics", physics)->transform();
    // Posed before the bone is made, so that the sync done by the constructor has something to
    // copy.
    part->SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    Engine::Transform* bones = Engine::GameObject::Create("bones")->transform();
    Engine::Transform* head = Engine::GameObject::Create("head_bone", bones)->transform();

    PhysicsBone bone(physics, "head_physics", bones, "head_bone");
    EXPECT_EQ(head->position(), Vector3(1.0f, 2.0f, 3.0f)) << "synced once when made";
    part->SetPositionAndRotation({4.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Takes over the rotation alone; the position waits for the full Sync.
    bone.SyncRotation();
    EXPECT_EQ(head->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_LT(Quaternion::Angle(head->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.01f);
    bone.Sync();
    EXPECT_EQ(head->position(), Vector3(4.0f, 0.0f, 0.0f));

    Engine::Testing::LogCapture log;
    // A null physics root is accepted without a message: the one error concerns the display bone
    // that was not found.
    const PhysicsBone missing(nullptr, "head_physics", bones, "tail_bone");
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"tail_bone transform not found"});
    EXPECT_FALSE(missing.physicsTrans);
}

} // namespace
} // namespace Vorn::Character
