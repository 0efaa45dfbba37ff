/*
 * Keeps in one place the values that several hero modules must agree on. The layer functions ask
 * the engine at run time, while the names, numbers and vectors are constexpr and fixed at compile
 * time. The part and bone arrays are built for lookup by position as well as by name, so their
 * order is part of their meaning.
 */
#pragma once
// The hero's shared names and numbers: physics layers (resolved by name at first use), the names of the
// physics parts and render bones, timings and force vectors of the action modules, player-data keys.

#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vorn::Character::Constants {

// The plain functions give a layer index, the Shifted ones a bit mask. Both are std::int32_t, so
// the compiler does not notice a mix-up: index 8 passed as a mask would select layer 3.
struct Layers {
    static std::int32_t Hero();
    static std::int32_t IgnoreHero();
    static std::int32_t IgnoreAll();
    static std::int32_t Water();
    static std::int32_t HeroShifted();
    static std::int32_t DynamicShifted();
    static std::int32_t DynamicOnlyShifted();
    static std::int32_t EnvironmentShifted();
    static std::int32_t WaterShifted();
    /// The ground mask: "Dynamic", "Dynamic Only" and "Environment".
    static std::int32_t WalkableShifted();
};

struct HeroParts {
    static constexpr std::string_view PELVIS_COLLIDER = "pelvis_physics";
    static constexpr std::string_view LEFT_FEMUR_COLLIDER = "left_femur_physics";
    static constexpr std::string_view LEFT_KNEE_COLLIDER = "left_knee_physics";
    static constexpr std::string_view LEFT_FOOT_COLLIDER = "left_foot_physics";
    static constexpr std::string_view RIGHT_FEMUR_COLLIDER = "right_femur_physics";
    static constexpr std::string_view RIGHT_KNEE_COLLIDER = "right_knee_physics";
    static constexpr std::string_view RIGHT_FOOT_COLLIDER = "right_foot_physics";
    static constexpr std::string_view MIDDLE_COLLIDER = "middle_physics";
    static constexpr std::string_view BREAST_COLLIDER = "breast_physics";
    static constexpr std::string_view HEAD_COLLIDER = "head_physics";
    static constexpr std::string_view LEFT_SHOULDER_COLLIDER = "left_shoulder_physics";
    static constexpr std::string_view LEFT_ARM_COLLIDER = "left_arm_physics";
    static constexpr std::string_view LEFT_HAND_COLLIDER = "left_hand_physics";
    static constexpr std::string_view RIGHT_SHOULDER_COLLIDER = "right_shoulder_physics";
    static constexpr std::string_view RIGHT_ARM_COLLIDER = "right_arm_physics";
    static constexpr std::string_view RIGHT_HAND_COLLIDER = "right_hand_physics";
    static constexpr std::string_view ANCHOR_COLLIDER = "anchor_physics";
    static constexpr std::string_view ANCHOR_SPHERE_COLLIDER = "anchor_sphere_physics";

    // Pelvis and legs come first, then torso, head and arms, with the two anchors last. Positions
    // do not match those in Bones, which has no feet: index 3 is the left foot here but the right
    // femur there. The size is written by hand: a nineteenth name fails to compile, but a removed
    // one leaves an empty name at the end.
    static constexpr std::array<std::string_view, 18> Physics = {
        PELVIS_COLLIDER,        LEFT_FEMUR_COLLIDER,  LEFT_KNEE_COLLIDER,    LEFT_FOOT_COLLIDER,
        RIGHT_FEMUR_COLLIDER,   RIGHT_KNEE_COLLIDER,  RIGHT_FOOT_COLLIDER,   MIDDLE_COLLIDER,
        BREAST_COLLIDER,        HEAD_COLLIDER,        LEFT_SHOULDER_COLLIDER, LEFT_ARM_COLLIDER,
        LEFT_HAND_COLLIDER,     RIGHT_SHOULDER_COLLIDER, RIGHT_ARM_COLLIDER, RIGHT_HAND_COLLIDER,
        ANCHOR_COLLIDER,        ANCHOR_SPHERE_COLLIDER,
    };

    // These three are not bones, yet they close the Bones list at indices 16 to 18, behind the two
    // anchors. They must be declared above it, because a static member's initializer sees only
    // earlier members.
    static constexpr std::string_view TARGETING_SPHERE = "interactable_searcher";
    static constexpr std::string_view PHYSICS_PARENT = "physics";
    static constexpr std::string_view BONES_PARENT = "bones";

    /// No foot bones; the pose replication uses the first 14.
    static constexpr std::array<std::string_view, 19> Bones = {
        "pelvis_bone",     "left_femur_bone",    "left_knee_bone",  "right_femur_bone",
        "right_knee_bone", "middle_bone",        "breast_bone",     "head_bone",
        "left_shoulder_bone", "left_arm_bone",   "left_hand_bone",  "right_shoulder_bone",
        "right_arm_bone",  "right_hand_bone",    "anchor_bone",     "anchor_sphere_bone",
        TARGETING_SPHERE,  PHYSICS_PARENT,       BONES_PARENT,
    };
};

// Inside this namespace a plain Hero means this set of values, not the hero object that modules
// such as ControlState are built with.
struct Hero {
    static constexpr float JUMP_PERIOD = 0.4f;
    static constexpr float GRAB_PERIOD = 0.05f;
    static constexpr float WALK_CYCLE_DURATION = 0.11f;
    static constexpr float DOUBLE_JUMP_RECOVER_PERIOD = 0.8f;
    static constexpr float JUMP_LENGTH = 0.42f;

    // The digits in an UP or DOWN name are the length along world y, with UP05 standing for 0.5.
    // CounterForce and JumpForce point up as well.
    static constexpr Engine::Vector3 UP16{0.0f, 16.0f, 0.0f};
    static constexpr Engine::Vector3 UP10{0.0f, 10.0f, 0.0f};
    static constexpr Engine::Vector3 UP8{0.0f, 8.0f, 0.0f};
    static constexpr Engine::Vector3 UP4{0.0f, 4.0f, 0.0f};
    static constexpr Engine::Vector3 UP2{0.0f, 2.0f, 0.0f};
    static constexpr Engine::Vector3 UP05{0.0f, 0.5f, 0.0f};
    static constexpr Engine::Vector3 DOWN10{0.0f, -10.0f, 0.0f};
    static constexpr Engine::Vector3 CounterForce{0.0f, 10.7f, 0.0f};
    static constexpr Engine::Vector3 JumpForce{0.0f, 35.0f, 0.0f};

    // The text itself is the key, so data stored under the old text is no longer found once it
    // changes.
    static constexpr std::string_view Lvl = "hero_lvl";
    static constexpr std::string_view Trophy = "hero_trophy";
};

struct Player {
    static constexpr std::string_view Name = "player_name";
};

} // namespace Vorn::Character::Constants
