#pragma once
// Value types that describe joint limits, springs and drives.

#include "engine/math/Mathf.h"

#include <cstdint>

namespace Engine {

enum class ConfigurableJointMotion : std::int32_t { Locked = 0, Limited = 1, Free = 2 };
enum class RotationDriveMode : std::int32_t { XYAndZ = 0, Slerp = 1 };
enum class JointProjectionMode : std::int32_t { None = 0, PositionAndRotation = 1 };

/// A spring towards a target: force = positionSpring * offset + positionDamper * relative speed, at most
/// maximumForce. Springs of 0 and dampers of 0 switch the drive off.
struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = Mathf::Infinity;
    bool useAcceleration = false;
};

/// A limit: distance (metres) or angle (degrees) from the rest pose, with bounce.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

/// A spring of 0 makes the limit hard; above 0 the limit pulls back like this spring.
struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

/// Hinge limits in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
};

/// A hinge spring towards `targetPosition` degrees.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

/// A hinge motor: `targetVelocity` degrees per second with at most `force`.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
};

} // namespace Engine
