/*
 * Stores a configurable joint as plain values, which can be read from one engine joint and written
 * to another. The small recipe structs stand for the engine's limit spring, limit and drive, each
 * converting in both directions through CreateFrom and Convert. The component combines them with
 * motions, targets and projection settings, on top of what JointComponent brings. CopyFrom only
 * reads its joint and PasteTo leaves the component unchanged, so one component can be pasted onto
 * several joints.
 */
#pragma once
// The recipe of a ragdoll part's configurable joint: the joint fields, then its motions, limits, drives
// and projection. A pasted drive always has the engine's acceleration flag off.

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsEnumTables.h"
#include "hero/ObjectComponent.h"

namespace Vorn::PhysicsUtility {

struct SoftJointLimitSpringRecipe {
    float spring = 0.0f;
    float damper = 0.0f;

    static SoftJointLimitSpringRecipe CreateFrom(const Engine::SoftJointLimitSpring& value);
    Engine::SoftJointLimitSpring Convert() const;
    static const Engine::FieldTable& DesignerFields();
};

struct SoftJointLimitRecipe {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    static SoftJointLimitRecipe CreateFrom(const Engine::SoftJointLimit& value);
    Engine::SoftJointLimit Convert() const;
    static const Engine::FieldTable& DesignerFields();
};

// The engine's acceleration flag has no field here, so copying a joint that has it on and pasting
// it back does not restore it.
struct JointDriveRecipe {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    // Starts at zero, so a recipe that sets only the spring still carries a maximum force of zero.
    float maximumForce = 0.0f;

    static JointDriveRecipe CreateFrom(const Engine::JointDrive& value);
    Engine::JointDrive Convert() const;
    static const Engine::FieldTable& DesignerFields();
};

class ConfigurableJointComponent : public JointComponent<Engine::ConfigurableJoint> {
public:
    using SoftJointLimitSpring = SoftJointLimitSpringRecipe;
    using SoftJointLimit = SoftJointLimitRecipe;
    using JointDrive = JointDriveRecipe;
    using Motion = Engine::ConfigurableJointMotion;

    Engine::Vector3 secondaryAxis = Engine::Vector3(0.0f, 1.0f, 0.0f);
    // With untouched fields all six axes are Free, so the joint restrains nothing until motions
    // are set.
    Motion xMotion = Motion::Free;
    Motion yMotion = Motion::Free;
    Motion zMotion = Motion::Free;
    Motion angularXMotion = Motion::Free;
    Motion angularYMotion = Motion::Free;
    Motion angularZMotion = Motion::Free;
    SoftJointLimitSpring linearLimitSpring;
    SoftJointLimit linearLimit;
    // Angular X has its own spring and separate low and high limits, so its range may be lopsided.
    // Y and Z have one limit each and share one spring.
    SoftJointLimitSpring angularXLimitSpring;
    SoftJointLimit lowAngularXLimit;
    SoftJointLimit highAngularXLimit;
    SoftJointLimitSpring angularYZLimitSpring;
    SoftJointLimit angularYLimit;
    SoftJointLimit angularZLimit;
    Engine::Vector3 targetPosition;
    Engine::Vector3 targetVelocity;
    JointDrive xDrive;
    JointDrive yDrive;
    JointDrive zDrive;
    // Identity is the target without a turn; four zeros would not be a valid rotation.
    Engine::Quaternion targetRotation = Engine::Quaternion::identity;
    Engine::Vector3 targetAngularVelocity;
    Engine::RotationDriveMode rotationDriveMode = Engine::RotationDriveMode::XYAndZ;
    JointDrive angularXDrive;
    JointDrive angularYZDrive;
    JointDrive slerpDrive;
    Engine::JointProjectionMode projectionMode = Engine::JointProjectionMode::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180.0f;
    bool configuredInWorldSpace = false;
    bool swapBodies = false;

    // A new field has to be handled in CopyFrom and PasteTo alike, or it gets lost on the way from
    // joint to joint.
    void CopyFrom(const Engine::ConfigurableJoint& c) override;
    void PasteTo(Engine::ConfigurableJoint& c) const override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::PhysicsUtility
