#include "engine/physics/PhysicsEnumTables.h"

namespace Engine {

const EnumTable& DescribeEnum(ConfigurableJointMotion) {
    static const EnumTable table{{{"Locked", 0}, {"Limited", 1}, {"Free", 2}}, false};
    return table;
}

const EnumTable& DescribeEnum(RotationDriveMode) {
    static const EnumTable table{{{"XYAndZ", 0}, {"Slerp", 1}}, false};
    return table;
}

const EnumTable& DescribeEnum(JointProjectionMode) {
    static const EnumTable table{{{"None", 0}, {"PositionAndRotation", 1}}, false};
    return table;
}

const EnumTable& DescribeEnum(RigidbodyInterpolation) {
    static const EnumTable table{{{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}}, false};
    return table;
}

const EnumTable& DescribeEnum(CollisionDetectionMode) {
    static const EnumTable table{
        {{"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2}, {"ContinuousSpeculative", 3}}, false};
    return table;
}

const EnumTable& DescribeEnum(RigidbodyConstraints) {
    static const EnumTable table{{{"None", 0},
                                  {"FreezePositionX", 2},
                                  {"FreezePositionY", 4},
                                  {"FreezePositionZ", 8},
                                  {"FreezePosition", 14},
                                  {"FreezeRotationX", 16},
                                  {"FreezeRotationY", 32},
                                  {"FreezeRotationZ", 64},
                                  {"FreezeRotation", 112},
                                  {"FreezeAll", 126}},
                                 true};
    return table;
}

} // namespace Engine
