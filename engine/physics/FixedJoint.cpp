#include "engine/physics/FixedJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void FixedJoint::Describe(Detail::JointSetup& setup) const {
    for (auto& dof : setup.dof) {
        dof.motion = ConfigurableJointMotion::Locked;
    }
}

} // namespace Engine
