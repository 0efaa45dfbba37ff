/*
 * Records a hero's current pose by walking two tables that pair a bone with the struct members
 * keeping its values. The pelvis is read in world space and places the pose, and the other bones
 * follow by local values. CopyFrom overwrites the whole pose and then stamps the time.
 */
#include "hero/CachedSnapshot.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vorn::Character {

using Bone = HeroRenderBones::Bone;

const std::array<CachedSnapshot::LocalBone, 11>& CachedSnapshot::LocalBones() {
    // Pointers to members let one shared table serve every snapshot. A bone added to the struct
    // also needs an entry here, or it is not recorded.
    static const std::array<LocalBone, 11> bones{{
        {Bone::LeftFemur, &CachedSnapshot::leftFemurPos, &CachedSnapshot::leftFemurRot},
        {Bone::LeftKnee, &CachedSnapshot::leftKneePos, &CachedSnapshot::leftKneeRot},
        {Bone::RightFemur, &CachedSnapshot::rightFemurPos, &CachedSnapshot::rightFemurRot},
        {Bone::RightKnee, &CachedSnapshot::rightKneePos, &CachedSnapshot::rightKneeRot},
        {Bone::Middle, &CachedSnapshot::middlePos, &CachedSnapshot::middleRot},
        {Bone::Breast, &CachedSnapshot::breastPos, &CachedSnapshot::breastRot},
        {Bone::Head, &CachedSnapshot::headPos, &CachedSnapshot::headRot},
        {Bone::LeftShoulder, &CachedSnapshot::leftShoulderPos, &CachedSnapshot::leftShoulderRot},
        {Bone::LeftArm, &CachedSnapshot::leftArmPos, &CachedSnapshot::leftArmRot},
        {Bone::RightShoulder, &CachedSnapshot::rightShoulderPos, &CachedSnapshot::rightShoulderRot},
        {Bone::RightArm, &CachedSnapshot::rightArmPos, &CachedSnapshot::rightArmRot},
    }};
    return bones;
}

const std::array<std::pair<Bone, Engine::Vector3 CachedSnapshot::*>, 3>& CachedSnapshot::ScaledBones() {
    // The hands appear only in this table, so their local position and rotation are not kept; the
    // head is in both.
    static const std::array<std::pair<Bone, Engine::Vector3 CachedSnapshot::*>, 3> bones{{
        {Bone::Head, &CachedSnapshot::headScale},
        {Bone::LeftHand, &CachedSnapshot::leftHandScale},
        {Bone::RightHand, &CachedSnapshot::rightHandScale},
    }};
    return bones;
}

CachedSnapshot& CachedSnapshot::CopyFrom(const HeroRenderBones& target) {
    // The bones are used without a null check, so target must have the pelvis and every bone of
    // both tables.
    const Engine::Transform* pelvis = target[Bone::Pelvis];
    pelvisPos = pelvis->position();
    pelvisRot = pelvis->rotation();
    for (const LocalBone& local : LocalBones()) {
        const Engine::Transform* bone = target[local.bone];
        this->*local.pos = bone->localPosition();
        this->*local.rot = bone->localRotation();
    }
    for (const auto& [bone, scale] : ScaledBones()) {
        this->*scale = target[bone]->localScale();
    }
    timestamp = Engine::Time::time();
    return *this;
}

} // namespace Vorn::Character
