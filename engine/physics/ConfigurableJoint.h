#pragma once
// A joint whose six degrees of freedom (three moves, three turns in the joint frame) are each locked,
// limited or free, with soft limits and position and rotation drives.
//
// Angles are measured as the turn of this body relative to the connected one, in the joint frame,
// decomposed X then Y then Z. The rotation drives pull that turn towards Inverse(targetRotation) (a
// target of identity holds the rest pose); the linear drives pull the anchor's offset towards
// targetPosition. The slerp drive is one spring about the axis of the rotation still to make (so the
// body turns straight towards its target); the X and YZ drives act on the three angles.

#include "engine/math/Quaternion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace Engine {

class ConfigurableJoint : public Joint {
    ENGINE_TYPE("Engine.ConfigurableJoint")
public:
    ConfigurableJoint() = default;
    ConfigurableJoint& operator=(const ConfigurableJoint& other) = default;

    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& axis);

    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void SetXMotion(ConfigurableJointMotion m) { SetMotion(0, m); }
    void SetYMotion(ConfigurableJointMotion m) { SetMotion(1, m); }
    void SetZMotion(ConfigurableJointMotion m) { SetMotion(2, m); }
    void SetAngularXMotion(ConfigurableJointMotion m) { SetMotion(3, m); }
    void SetAngularYMotion(ConfigurableJointMotion m) { SetMotion(4, m); }
    void SetAngularZMotion(ConfigurableJointMotion m) { SetMotion(5, m); }
    /// All six at once.
    void SetAllMotions(ConfigurableJointMotion m);

#define VORN_JOINT_FIELD(Type, name, Setter)                                                                 \
    const Type& name() const {                                                                               \
        return name##_;                                                                                      \
    }                                                                                                        \
    void Setter(const Type& value) {                                                                         \
        name##_ = value;                                                                                     \
        SettingsChanged();                                                                                   \
    }
    VORN_JOINT_FIELD(SoftJointLimitSpring, linearLimitSpring, SetLinearLimitSpring)
    VORN_JOINT_FIELD(SoftJointLimit, linearLimit, SetLinearLimit)
    VORN_JOINT_FIELD(SoftJointLimitSpring, angularXLimitSpring, SetAngularXLimitSpring)
    VORN_JOINT_FIELD(SoftJointLimit, lowAngularXLimit, SetLowAngularXLimit)
    VORN_JOINT_FIELD(SoftJointLimit, highAngularXLimit, SetHighAngularXLimit)
    VORN_JOINT_FIELD(SoftJointLimitSpring, angularYZLimitSpring, SetAngularYZLimitSpring)
    VORN_JOINT_FIELD(SoftJointLimit, angularYLimit, SetAngularYLimit)
    VORN_JOINT_FIELD(SoftJointLimit, angularZLimit, SetAngularZLimit)
    VORN_JOINT_FIELD(Vector3, targetPosition, SetTargetPosition)
    VORN_JOINT_FIELD(Vector3, targetVelocity, SetTargetVelocity)
    VORN_JOINT_FIELD(JointDrive, xDrive, SetXDrive)
    VORN_JOINT_FIELD(JointDrive, yDrive, SetYDrive)
    VORN_JOINT_FIELD(JointDrive, zDrive, SetZDrive)
    VORN_JOINT_FIELD(Quaternion, targetRotation, SetTargetRotation)
    VORN_JOINT_FIELD(Vector3, targetAngularVelocity, SetTargetAngularVelocity)
    VORN_JOINT_FIELD(RotationDriveMode, rotationDriveMode, SetRotationDriveMode)
    VORN_JOINT_FIELD(JointDrive, angularXDrive, SetAngularXDrive)
    VORN_JOINT_FIELD(JointDrive, angularYZDrive, SetAngularYZDrive)
    VORN_JOINT_FIELD(JointDrive, slerpDrive, SetSlerpDrive)
#undef VORN_JOINT_FIELD

    // Projection: after each step, a joint whose error passes projectionDistance (metres, on its locked
    // and limited moves) or projectionAngle (degrees, when its turns are locked) has the connected body
    // (its own body when the connected one cannot move) put back to that distance or angle, about the
    // joint, and stripped of the speed that would carry it away again.
    JointProjectionMode projectionMode() const {
        return projectionMode_;
    }
    void SetProjectionMode(JointProjectionMode mode) {
        projectionMode_ = mode;
    }
    float projectionDistance() const {
        return projectionDistance_;
    }
    void SetProjectionDistance(float distance) {
        projectionDistance_ = distance;
    }
    float projectionAngle() const {
        return projectionAngle_;
    }
    void SetProjectionAngle(float angle) {
        projectionAngle_ = angle;
    }
    bool configuredInWorldSpace() const {
        return worldSpace_;
    }
    void SetConfiguredInWorldSpace(bool value);
    bool swapBodies() const {
        return swapBodies_;
    }
    void SetSwapBodies(bool value);

protected:
    Vector3 FrameSecondaryAxis() const override {
        return secondaryAxis_;
    }
    void Describe(Detail::JointSetup& setup) const override;
    bool SwapBodies() const override {
        return swapBodies_;
    }
    bool Projection(float& distance, float& angle) const override;

private:
    void SetMotion(int index, ConfigurableJointMotion motion);

    Vector3 secondaryAxis_ = Vector3::up;
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimitSpring linearLimitSpring_;
    SoftJointLimit linearLimit_;
    SoftJointLimitSpring angularXLimitSpring_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimitSpring angularYZLimitSpring_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    Vector3 targetPosition_;
    Vector3 targetVelocity_;
    JointDrive xDrive_;
    JointDrive yDrive_;
    JointDrive zDrive_;
    Quaternion targetRotation_ = Quaternion::identity;
    Vector3 targetAngularVelocity_;
    RotationDriveMode rotationDriveMode_ = RotationDriveMode::XYAndZ;
    JointDrive angularXDrive_;
    JointDrive angularYZDrive_;
    JointDrive slerpDrive_;
    JointProjectionMode projectionMode_ = JointProjectionMode::None;
    float projectionDistance_ = 0.1f;
    float projectionAngle_ = 180.0f;
    bool worldSpace_ = false;
    bool swapBodies_ = false;
};

} // namespace Engine
