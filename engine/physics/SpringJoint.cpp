#include "engine/physics/SpringJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void SpringJoint::SetSpring(float spring) {
    spring_ = spring;
    SettingsChanged();
}

void SpringJoint::SetDamper(float damper) {
    damper_ = damper;
    SettingsChanged();
}

void SpringJoint::SetMinDistance(float distance) {
    minDistance_ = distance;
    SettingsChanged();
}

void SpringJoint::SetMaxDistance(float distance) {
    maxDistance_ = distance;
    SettingsChanged();
}

void SpringJoint::Describe(Detail::JointSetup& setup) const {
    // Each axis of the anchor's offset springs back towards the rest distance; turning is free.
    for (int i = 0; i < 3; ++i) {
        auto& d = setup.dof[i];
        d.motion = ConfigurableJointMotion::Free;
        d.stiffness = spring_;
        d.damping = damper_;
        d.maxForce = Mathf::Infinity;
        d.target = 0.0f;
    }
}

} // namespace Engine
