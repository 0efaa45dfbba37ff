#pragma once
// A joint that lets the body turn only about `axis` through the anchor, with optional limits (degrees),
// a spring towards a target angle and a motor.

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace Engine {

class HingeJoint : public Joint {
    ENGINE_TYPE("Engine.HingeJoint")
public:
    HingeJoint() = default;
    HingeJoint& operator=(const HingeJoint& other) = default;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool use);
    const JointSpring& spring() const { return spring_; }
    void SetSpring(const JointSpring& spring);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& motor);

    /// The present angle about the axis from the rest pose, in degrees.
    float angle() const;

protected:
    Vector3 FrameSecondaryAxis() const override;
    void Describe(Detail::JointSetup& setup) const override;

private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};

} // namespace Engine
