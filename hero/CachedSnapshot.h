#pragma once
// One recorded pose of a hero's render bones, kept for a possible afterimage: the pelvis in world space,
// eleven bones' local poses, the three popping bones' local scales and the game time of the recording
// (0 once used, or when never recorded).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "hero/HeroRenderBones.h"

#include <array>
#include <utility>

namespace Vorn::Character {

struct CachedSnapshot {
    Engine::Vector3 pelvisPos;
    Engine::Quaternion pelvisRot = Engine::Quaternion::identity;
    Engine::Vector3 leftFemurPos;
    Engine::Quaternion leftFemurRot = Engine::Quaternion::identity;
    Engine::Vector3 leftKneePos;
    Engine::Quaternion leftKneeRot = Engine::Quaternion::identity;
    Engine::Vector3 rightFemurPos;
    Engine::Quaternion rightFemurRot = Engine::Quaternion::identity;
    Engine::Vector3 rightKneePos;
    Engine::Quaternion rightKneeRot = Engine::Quaternion::identity;
    Engine::Vector3 middlePos;
    Engine::Quaternion middleRot = Engine::Quaternion::identity;
    Engine::Vector3 breastPos;
    Engine::Quaternion breastRot = Engine::Quaternion::identity;
    Engine::Vector3 headPos;
    Engine::Quaternion headRot = Engine::Quaternion::identity;
    Engine::Vector3 leftShoulderPos;
    Engine::Quaternion leftShoulderRot = Engine::Quaternion::identity;
    Engine::Vector3 leftArmPos;
    Engine::Quaternion leftArmRot = Engine::Quaternion::identity;
    Engine::Vector3 rightShoulderPos;
    Engine::Quaternion rightShoulderRot = Engine::Quaternion::identity;
    Engine::Vector3 rightArmPos;
    Engine::Quaternion rightArmRot = Engine::Quaternion::identity;
    Engine::Vector3 headScale = Engine::Vector3::one;
    Engine::Vector3 leftHandScale = Engine::Vector3::one;
    Engine::Vector3 rightHandScale = Engine::Vector3::one;
    float timestamp = 0.0f;

    /// Records the bones' pose and stamps the current game time.
    CachedSnapshot& CopyFrom(const HeroRenderBones& target);

    /// A bone whose local position and rotation a pose carries, with where they are kept.
    struct LocalBone {
        HeroRenderBones::Bone bone;
        Engine::Vector3 CachedSnapshot::*pos;
        Engine::Quaternion CachedSnapshot::*rot;
    };
    /// The eleven bones posed by their local values, in recording order.
    static const std::array<LocalBone, 11>& LocalBones();
    /// The bones posed by their local scale (the pops show in afterimages).
    static const std::array<std::pair<HeroRenderBones::Bone, Engine::Vector3 CachedSnapshot::*>, 3>&
    ScaledBones();
};

} // namespace Vorn::Character
