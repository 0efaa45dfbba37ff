/*
 * Turns eighteen part recipes into a working ragdoll in one of two ways. CreateRagdoll makes a
 * separate tree of physics objects under a root and equips each with its recipe;
 * CreateAttachedRagdoll equips the render bones directly and makes no objects of its own. Both
 * work in the same order: parts first, then the layers of the two anchor parts, then the joints,
 * which need both of their ends in place. Each way has its own counterpart for removal, and the
 * two must not be mixed, since one destroys the root object and the other strips single bones. The
 * preset itself is not changed by building, so one preset can serve many bodies.
 */
#include "hero/HumanoidRagdollPreset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace Vorn::Character {

namespace {

// Accepts null so that the builders can pass an anchor part that was not made without testing it
// first.
void SetLayer(Engine::Transform* part, const char* layerName) {
    if (part != nullptr) {
        part->gameObject()->SetLayer(Engine::LayerMask::NameToLayer(layerName));
    }
}

} // namespace

// Does nothing when either end is missing, which lets the builders list every link without checks.
// A part without a Joint is passed over as well. If the parent part has no Rigidbody, the joint is
// given a null connected body.
void HumanoidRagdollPreset::ConnectJoint(Engine::Transform* joint, Engine::Transform* rigidBody) {
    if (joint == nullptr || rigidBody == nullptr) {
        return;
    }
    auto* component = joint->GetComponent<Engine::Joint>();
    auto* body = rigidBody->GetComponent<Engine::Rigidbody>();
    if (component != nullptr) {
        component->SetConnectedBody(body);
    }
}

// Goes from the pelvis outwards, because each part needs its parent's transform at the moment it
// is made. Without a pelvis all the other parts come out null and the layer and joint steps do
// nothing. No reference to the parts is kept here; HumanoidBodyParts finds them later by their
// physics names.
void HumanoidRagdollPreset::CreateRagdoll(Engine::Transform* physicsRoot, Engine::Transform* bonesRoot) const {
    // Each part is equipped before the next one is made; a missing part leaves only its own subtree out.
    auto make = [&](const BodyPartPreset& recipe, const char* bone, const char* physics, Engine::Transform* parent) {
        Engine::Transform* part = CreatePart(bone, physics, parent, bonesRoot);
        // What the recipe returns, not the created part, becomes the parent for the next parts, so
        // a null from ApplyTo also leaves out the subtree.
        return part != nullptr ? recipe.ApplyTo(part) : nullptr;
    };
    // Feet have no render bone, so they are made from a physics name and a parent alone. The
    // parent is tested in here, which is why the two calls below need no condition of their own.
    auto makeFoot = [&](const BodyPartPresetExtended& recipe, const char* physics, Engine::Transform* parent) {
        Engine::Transform* part = parent != nullptr ? CreatePart(physics, parent) : nullptr;
        return part != nullptr ? recipe.ApplyTo(part) : nullptr;
    };
    Engine::Transform* pelvisPart = make(pelvis, "pelvis_bone", "pelvis_physics", physicsRoot);
    // For example, if the left femur is missing, the left knee and then the left foot are null
    // too, while the right leg and the trunk are still built.
    Engine::Transform* leftFemur = pelvisPart ? make(left_femur, "left_femur_bone", "left_femur_physics", pelvisPart) : nullptr;
    Engine::Transform* rightFemur = pelvisPart ? make(right_femur, "right_femur_bone", "right_femur_physics", pelvisPart) : nullptr;
    Engine::Transform* middlePart = pelvisPart ? make(middle, "middle_bone", "middle_physics", pelvisPart) : nullptr;
    Engine::Transform* anchorPart = pelvisPart ? make(anchor, "anchor_bone", "anchor_physics", pelvisPart) : nullptr;
    Engine::Transform* leftKnee = leftFemur ? make(left_knee, "left_knee_bone", "left_knee_physics", leftFemur) : nullptr;
    Engine::Transform* leftFoot = makeFoot(left_foot, "left_foot_physics", leftKnee);
    Engine::Transform* rightKnee = rightFemur ? make(right_knee, "right_knee_bone", "right_knee_physics", rightFemur) : nullptr;
    Engine::Transform* rightFoot = makeFoot(right_foot, "right_foot_physics", rightKnee);
    Engine::Transform* breastPart = middlePart ? make(breast, "breast_bone", "breast_physics", middlePart) : nullptr;
    Engine::Transform* headPart = breastPart ? make(head, "head_bone", "head_physics", breastPart) : nullptr;
    Engine::Transform* leftShoulder = breastPart ? make(left_shoulder, "left_shoulder_bone", "left_shoulder_physics", breastPart) : nullptr;
    Engine::Transform* leftArm = leftShoulder ? make(left_arm, "left_arm_bone", "left_arm_physics", leftShoulder) : nullptr;
    Engine::Transform* leftHand = leftArm ? make(left_hand, "left_hand_bone", "left_hand_physics", leftArm) : nullptr;
    Engine::Transform* rightShoulder = breastPart ? make(right_shoulder, "right_shoulder_bone", "right_shoulder_physics", breastPart) : nullptr;
    Engine::Transform* rightArm = rightShoulder ? make(right_arm, "right_arm_bone", "right_arm_physics", rightShoulder) : nullptr;
    Engine::Transform* rightHand = rightArm ? make(right_hand, "right_hand_bone", "right_hand_physics", rightArm) : nullptr;
    Engine::Transform* spherePart = anchorPart ? make(sphere, "anchor_sphere_bone", "anchor_sphere_physics", anchorPart) : nullptr;

    // Set after all recipes have been applied, so that these layers are the last ones given to the
    // two anchor parts here.
    SetLayer(anchorPart, "Ignore All");
    SetLayer(spherePart, "Ignore Hero");

    // Each part is linked to its parent in the tree, seventeen links for eighteen parts. The
    // pelvis is never the first argument: as the root body it has no parent to hang from. A new
    // part needs a link here as well as a make call above.
    ConnectJoint(leftFemur, pelvisPart);
    ConnectJoint(leftKnee, leftFemur);
    ConnectJoint(leftFoot, leftKnee);
    ConnectJoint(rightFemur, pelvisPart);
    ConnectJoint(rightKnee, rightFemur);
    ConnectJoint(rightFoot, rightKnee);
    ConnectJoint(middlePart, pelvisPart);
    ConnectJoint(breastPart, middlePart);
    ConnectJoint(headPart, breastPart);
    ConnectJoint(leftShoulder, breastPart);
    ConnectJoint(leftArm, leftShoulder);
    ConnectJoint(leftHand, leftArm);
    ConnectJoint(rightShoulder, breastPart);
    ConnectJoint(rightArm, rightShoulder);
    ConnectJoint(rightHand, rightArm);
    ConnectJoint(anchorPart, pelvisPart);
    ConnectJoint(spherePart, anchorPart);
}

// The root object itself is destroyed, not only the parts below it, so building again takes a new
// root.
void HumanoidRagdollPreset::DestroyRagdoll(Engine::Transform* physicsRoot) const {
    if (physicsRoot == nullptr) {
        return;
    }
    Engine::Object::Destroy(physicsRoot->gameObject());
}

// Equips sixteen bones; the foot recipes are not used because the feet have no bone. Each bone is
// looked up on its own from bonesRoot, so unlike in CreateRagdoll a missing bone does not stop the
// ones below it: without the left femur bone the left knee is still equipped, but its joint is not
// connected.
void HumanoidRagdollPreset::CreateAttachedRagdoll(Engine::Transform* bonesRoot) const {
    auto apply = [&](const BodyPartPreset& recipe, const char* bone) {
        Engine::Transform* found = GetBoneTransform(bone, bonesRoot);
        return found != nullptr ? recipe.ApplyTo(found) : nullptr;
    };
    Engine::Transform* pelvisBone = apply(pelvis, "pelvis_bone");
    Engine::Transform* leftFemur = apply(left_femur, "left_femur_bone");
    Engine::Transform* rightFemur = apply(right_femur, "right_femur_bone");
    Engine::Transform* middleBone = apply(middle, "middle_bone");
    Engine::Transform* anchorBone = apply(anchor, "anchor_bone");
    Engine::Transform* leftKnee = apply(left_knee, "left_knee_bone");
    Engine::Transform* rightKnee = apply(right_knee, "right_knee_bone");
    Engine::Transform* breastBone = apply(breast, "breast_bone");
    Engine::Transform* headBone = apply(head, "head_bone");
    Engine::Transform* leftShoulder = apply(left_shoulder, "left_shoulder_bone");
    Engine::Transform* leftArm = apply(left_arm, "left_arm_bone");
    Engine::Transform* leftHand = apply(left_hand, "left_hand_bone");
    Engine::Transform* rightShoulder = apply(right_shoulder, "right_shoulder_bone");
    Engine::Transform* rightArm = apply(right_arm, "right_arm_bone");
    Engine::Transform* rightHand = apply(right_hand, "right_hand_bone");
    Engine::Transform* sphereBone = apply(sphere, "anchor_sphere_bone");

    SetLayer(anchorBone, "Ignore All");
    SetLayer(sphereBone, "Ignore Hero");

    // The same links as in CreateRagdoll without the two feet, so fifteen for sixteen bones.
    ConnectJoint(leftFemur, pelvisBone);
    ConnectJoint(leftKnee, leftFemur);
    ConnectJoint(rightFemur, pelvisBone);
    ConnectJoint(rightKnee, rightFemur);
    ConnectJoint(middleBone, pelvisBone);
    ConnectJoint(breastBone, middleBone);
    ConnectJoint(headBone, breastBone);
    ConnectJoint(leftShoulder, breastBone);
    ConnectJoint(leftArm, leftShoulder);
    ConnectJoint(leftHand, leftArm);
    ConnectJoint(rightShoulder, breastBone);
    ConnectJoint(rightArm, rightShoulder);
    ConnectJoint(rightHand, rightArm);
    ConnectJoint(anchorBone, pelvisBone);
    ConnectJoint(sphereBone, anchorBone);
}

// The bones belong to the skeleton, so each recipe is asked to undo its work on its bone and the
// object is not destroyed. The list has to name the same recipe and bone pairs as
// CreateAttachedRagdoll; a part added only there would keep its components.
void HumanoidRagdollPreset::DestroyAttachedRagdoll(Engine::Transform* bonesRoot) const {
    const std::pair<const BodyPartPreset*, const char*> parts[] = {
        {&pelvis, "pelvis_bone"},         {&left_femur, "left_femur_bone"},   {&right_femur, "right_femur_bone"},
        {&middle, "middle_bone"},         {&anchor, "anchor_bone"},           {&left_knee, "left_knee_bone"},
        {&right_knee, "right_knee_bone"}, {&breast, "breast_bone"},           {&head, "head_bone"},
        {&left_shoulder, "left_shoulder_bone"}, {&left_arm, "left_arm_bone"}, {&left_hand, "left_hand_bone"},
        {&right_shoulder, "right_shoulder_bone"}, {&right_arm, "right_arm_bone"}, {&right_hand, "right_hand_bone"},
        {&sphere, "anchor_sphere_bone"},
    };
    for (const auto& [recipe, bone] : parts) {
        // Bones that cannot be found are skipped, just as they were when the recipes were applied.
        if (Engine::Transform* found = GetBoneTransform(bone, bonesRoot)) {
            recipe->DestroyFrom(found);
        }
    }
}

// The table is built on the first call and shared afterwards. A recipe added to the class also
// needs a row here to be listed among the designer fields.
const Engine::FieldTable& HumanoidRagdollPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("pelvis", &HumanoidRagdollPreset::pelvis)
                                  .Field("middle", &HumanoidRagdollPreset::middle)
                                  .Field("anchor", &HumanoidRagdollPreset::anchor)
                                  .Field("left_femur", &HumanoidRagdollPreset::left_femur)
                                  .Field("left_knee", &HumanoidRagdollPreset::left_knee)
                                  .Field("left_foot", &HumanoidRagdollPreset::left_foot)
                                  .Field("right_femur", &HumanoidRagdollPreset::right_femur)
                                  .Field("right_knee", &HumanoidRagdollPreset::right_knee)
                                  .Field("right_foot", &HumanoidRagdollPreset::right_foot)
                                  .Field("breast", &HumanoidRagdollPreset::breast)
                                  .Field("head", &HumanoidRagdollPreset::head)
                                  .Field("left_shoulder", &HumanoidRagdollPreset::left_shoulder)
                                  .Field("left_arm", &HumanoidRagdollPreset::left_arm)
                                  .Field("left_hand", &HumanoidRagdollPreset::left_hand)
                                  .Field("right_shoulder", &HumanoidRagdollPreset::right_shoulder)
                                  .Field("right_arm", &HumanoidRagdollPreset::right_arm)
                                  .Field("right_hand", &HumanoidRagdollPreset::right_hand)
                                  .Field("sphere", &HumanoidRagdollPreset::sphere);
    return table;
}

} // namespace Vorn::Character
