#pragma once
// A joint that holds two bodies (or a body and the world) in their present relative pose.

#include "engine/physics/Joint.h"

namespace Engine {

class FixedJoint : public Joint {
    ENGINE_TYPE("Engine.FixedJoint")
public:
    FixedJoint() = default;
    FixedJoint& operator=(const FixedJoint& other) = default;

protected:
    void Describe(Detail::JointSetup& setup) const override;
};

} // namespace Engine
