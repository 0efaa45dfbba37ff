#pragma once
// The preset of a humanoid hero: eighteen part recipes, built into a "physics" hierarchy shaped like the
// skeleton with the pelvis as its root body, or applied onto the render bones.

#include "hero/BodyPartPreset.h"
#include "hero/RagdollPreset.h"

namespace Vorn::Character {

class HumanoidRagdollPreset : public RagdollPreset {
    ENGINE_TYPE("Vorn.Character.HumanoidRagdollPreset")
public:
    HumanoidRagdollPreset() = default;

    BodyPartPreset pelvis;
    BodyPartPreset middle;
    BodyPartPreset anchor;
    BodyPartPreset left_femur;
    BodyPartPreset left_knee;
    BodyPartPresetExtended left_foot;
    BodyPartPreset right_femur;
    BodyPartPreset right_knee;
    BodyPartPresetExtended right_foot;
    BodyPartPreset breast;
    BodyPartPreset head;
    BodyPartPreset left_shoulder;
    BodyPartPreset left_arm;
    BodyPartPreset left_hand;
    BodyPartPreset right_shoulder;
    BodyPartPreset right_arm;
    BodyPartPreset right_hand;
    /// The anchor sphere.
    BodyPartPreset sphere;

    void CreateRagdoll(Engine::Transform* physicsRoot, Engine::Transform* bonesRoot) const override;
    void DestroyRagdoll(Engine::Transform* physicsRoot) const override;
    void CreateAttachedRagdoll(Engine::Transform* bonesRoot) const override;
    void DestroyAttachedRagdoll(Engine::Transform* bonesRoot) const override;

    /// Connects the joint on `joint` to the rigid body on `rigidBody`.
    static void ConnectJoint(Engine::Transform* joint, Engine::Transform* rigidBody);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Character
