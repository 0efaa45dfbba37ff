#pragma once
// The names of the physics enumerations for designer files (ragdoll presets and other recipes of physics
// components), so those files can name a joint motion or a detection mode instead of its number.

#include "engine/core/FieldTable.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

const EnumTable& DescribeEnum(ConfigurableJointMotion);
const EnumTable& DescribeEnum(RotationDriveMode);
const EnumTable& DescribeEnum(JointProjectionMode);
const EnumTable& DescribeEnum(RigidbodyInterpolation);
const EnumTable& DescribeEnum(CollisionDetectionMode);
const EnumTable& DescribeEnum(RigidbodyConstraints);

} // namespace Engine
