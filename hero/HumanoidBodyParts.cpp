/*
 * Binds the named physics objects of a ragdoll to eighteen fixed part members and answers lookups
 * for them. Initialize comes first, once the physics hierarchy exists: it fills the parts, marks
 * some with properties and switches off contacts between parts that overlap. From then on
 * FixedUpdate goes over the parts once per physics step, while the three GetBodyPart overloads
 * turn an organ, a name or a damage type into one of the same members. Their results point into
 * this object, so they must not outlive it.
 */
#include "hero/HumanoidBodyParts.h"

#include "engine/physics/Physics.h"
#include "hero/BodyPartController.h"

#include <utility>

namespace Vorn::Character {

using PhysicsUtility::BodyOrgan;
using Property = PhysicsUtility::InteractableObject::Property;

// All points at this object's own members, so it is filled once here and stays valid however often
// Initialize runs. A copied array would still point into the source object, which is why the class
// cannot be copied.
HumanoidBodyParts::HumanoidBodyParts()
    : All{&Head,      &Breast,        &Middle,   &Pelvis,    &LeftShoulder, &LeftArm,
          &LeftHand,  &LeftFemur,     &LeftKnee, &LeftFoot,  &RightShoulder, &RightArm,
          &RightHand, &RightFemur,    &RightKnee, &RightFoot, &AnchorSphere, &Anchor} {}

// Parts are bound by object name, so these strings must stay equal to the physics names
// HumanoidRagdollPreset::CreateRagdoll gives its parts. The Create calls come before the two loops
// below because those read each part's controller and collider.
void HumanoidBodyParts::Initialize(Engine::Transform* physicsParent) {
    PhysicsParent = physicsParent;
    Head.Create("head_physics", physicsParent, BodyOrgan::Head);
    Breast.Create("breast_physics", physicsParent, BodyOrgan::Breast);
    Middle.Create("middle_physics", physicsParent, BodyOrgan::Middle);
    Pelvis.Create("pelvis_physics", physicsParent, BodyOrgan::Pelvis);
    LeftShoulder.Create("left_shoulder_physics", physicsParent, BodyOrgan::LeftShoulder);
    LeftArm.Create("left_arm_physics", physicsParent, BodyOrgan::LeftArm);
    LeftHand.Create("left_hand_physics", physicsParent, BodyOrgan::LeftHand);
    LeftFemur.Create("left_femur_physics", physicsParent, BodyOrgan::LeftFemur);
    LeftKnee.Create("left_knee_physics", physicsParent, BodyOrgan::LeftKnee);
    LeftFoot.Create("left_foot_physics", physicsParent, BodyOrgan::LeftFoot);
    RightShoulder.Create("right_shoulder_physics", physicsParent, BodyOrgan::RightShoulder);
    RightArm.Create("right_arm_physics", physicsParent, BodyOrgan::RightArm);
    RightHand.Create("right_hand_physics", physicsParent, BodyOrgan::RightHand);
    RightFemur.Create("right_femur_physics", physicsParent, BodyOrgan::RightFemur);
    RightKnee.Create("right_knee_physics", physicsParent, BodyOrgan::RightKnee);
    RightFoot.Create("right_foot_physics", physicsParent, BodyOrgan::RightFoot);
    AnchorSphere.Create("anchor_sphere_physics", physicsParent, BodyOrgan::AnchorSphere);
    Anchor.Create("anchor_physics", physicsParent, BodyOrgan::Anchor);

    // Arms are never punch targets; hands, legs and the anchors never aim targets.
    const std::pair<BodyPart*, Property> flags[] = {
        {&LeftArm, Property::CantHit},          {&RightArm, Property::CantHit},
        {&LeftHand, Property::TargetingIgnore}, {&RightHand, Property::TargetingIgnore},
        {&LeftKnee, Property::TargetingIgnore}, {&RightKnee, Property::TargetingIgnore},
        {&LeftFoot, Property::TargetingIgnore}, {&RightFoot, Property::TargetingIgnore},
        {&AnchorSphere, Property::TargetingIgnore}, {&Anchor, Property::TargetingIgnore},
    };
    // A part without a controller is skipped, so an incomplete body still gets its other flags.
    // The femurs are not listed and gain no property here.
    for (const auto& [part, flag] : flags) {
        if (part->controller != nullptr) {
            part->controller->AddProperty(flag);
        }
    }

    // Neighbours overlap at their joints; touching there would push the body apart.
    const std::pair<BodyPart*, BodyPart*> ignored[] = {
        {&Breast, &Head},         {&Breast, &LeftShoulder},  {&Breast, &LeftArm},     {&Breast, &RightShoulder},
        {&Breast, &RightArm},     {&Breast, &Middle},        {&Pelvis, &Breast},      {&Pelvis, &Middle},
        {&Pelvis, &LeftFemur},    {&Pelvis, &LeftKnee},      {&Pelvis, &RightFemur},  {&Pelvis, &RightKnee},
        {&LeftArm, &LeftShoulder}, {&LeftArm, &LeftHand},    {&LeftShoulder, &LeftHand}, {&Middle, &LeftHand},
        {&RightArm, &RightShoulder}, {&RightArm, &RightHand}, {&Middle, &RightHand}, {&RightShoulder, &RightHand},
        {&LeftFemur, &LeftKnee},  {&RightFemur, &RightKnee},
    };
    // The list goes past direct joints: pelvis with knees, shoulder with hand and middle with
    // hands are in it too. Pairs left out, such as the two femurs, are not touched. The setting is
    // made on the collider objects themselves, so a body rebuilt with new colliders needs
    // Initialize again.
    for (const auto& [a, b] : ignored) {
        if (a->coll != nullptr && b->coll != nullptr) {
            Engine::Physics::IgnoreCollision(a->coll.Get(), b->coll.Get(), true);
        }
    }
}

void HumanoidBodyParts::FixedUpdate() {
    for (BodyPart* part : All) {
        part->UpdateCaches();
    }
}

// Matches one exact value, not single bits: LeftHand (16384) together with RightHand (131072) is
// 147456, which equals no case and gives null.
BodyPart* HumanoidBodyParts::GetBodyPart(BodyOrgan organ) {
    switch (organ) {
    case BodyOrgan::Pelvis: return &Pelvis;
    case BodyOrgan::LeftFemur: return &LeftFemur;
    case BodyOrgan::LeftKnee: return &LeftKnee;
    case BodyOrgan::LeftFoot: return &LeftFoot;
    case BodyOrgan::RightFemur: return &RightFemur;
    case BodyOrgan::RightKnee: return &RightKnee;
    case BodyOrgan::RightFoot: return &RightFoot;
    case BodyOrgan::Middle: return &Middle;
    case BodyOrgan::Breast: return &Breast;
    case BodyOrgan::Head: return &Head;
    case BodyOrgan::LeftShoulder: return &LeftShoulder;
    case BodyOrgan::LeftArm: return &LeftArm;
    case BodyOrgan::LeftHand: return &LeftHand;
    case BodyOrgan::RightShoulder: return &RightShoulder;
    case BodyOrgan::RightArm: return &RightArm;
    case BodyOrgan::RightHand: return &RightHand;
    case BodyOrgan::Anchor: return &Anchor;
    default: return nullptr;
    }
}

// Compares the whole name, case included, row by row. The table holds pointers to this instance's
// members, so it is local to the call and cannot be made static.
BodyPart* HumanoidBodyParts::GetBodyPart(std::string_view name) {
    // Physics name, render bone name (the feet have no bone).
    const struct {
        std::string_view physics;
        std::string_view bone;
        BodyPart* part;
    } names[] = {
        {"pelvis_physics", "pelvis_bone", &Pelvis},
        {"left_femur_physics", "left_femur_bone", &LeftFemur},
        {"left_knee_physics", "left_knee_bone", &LeftKnee},
        {"left_foot_physics", {}, &LeftFoot},
        {"right_femur_physics", "right_femur_bone", &RightFemur},
        {"right_knee_physics", "right_knee_bone", &RightKnee},
        {"right_foot_physics", {}, &RightFoot},
        {"middle_physics", "middle_bone", &Middle},
        {"breast_physics", "breast_bone", &Breast},
        {"head_physics", "head_bone", &Head},
        {"left_shoulder_physics", "left_shoulder_bone", &LeftShoulder},
        {"left_arm_physics", "left_arm_bone", &LeftArm},
        {"left_hand_physics", "left_hand_bone", &LeftHand},
        {"right_shoulder_physics", "right_shoulder_bone", &RightShoulder},
        {"right_arm_physics", "right_arm_bone", &RightArm},
        {"right_hand_physics", "right_hand_bone", &RightHand},
        {"anchor_physics", "anchor_bone", &Anchor},
        {"anchor_sphere_physics", "anchor_sphere_bone", &AnchorSphere},
    };
    for (const auto& entry : names) {
        // The feet have an empty bone name; without the emptiness test an empty search name would
        // match the left foot's row.
        if (name == entry.physics || (!entry.bone.empty() && name == entry.bone)) {
            return entry.part;
        }
    }
    return nullptr;
}

// The result is the address of a member, so for these five kinds it is non-null even before
// Initialize has run. Callers still have to check the references inside the part.
BodyPart* HumanoidBodyParts::GetBodyPart(DamageType type) {
    switch (type) {
    case DamageType::Headbutt: return &Head;
    case DamageType::LeftPunch: return &LeftHand;
    case DamageType::RightPunch: return &RightHand;
    case DamageType::LeftKick: return &LeftFoot;
    case DamageType::RightKick: return &RightFoot;
    default: return nullptr;
    }
}

} // namespace Vorn::Character
