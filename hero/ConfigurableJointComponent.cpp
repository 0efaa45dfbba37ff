/*
 * Turns a live configurable joint into a recipe of plain values and back.
 * ConfigurableJointComponent reads and writes the joint as a whole and passes the nested limits,
 * limit springs and drives through three small recipe types, each with a CreateFrom for reading
 * and a Convert for writing. CopyFrom, PasteTo and DesignerFields go through the same settings in
 * the same order, so a setting added to one belongs in all three. The JointComponent base handles
 * its own part before the settings here.
 */
#include "hero/ConfigurableJointComponent.h"

namespace Vorn::PhysicsUtility {

SoftJointLimitSpringRecipe SoftJointLimitSpringRecipe::CreateFrom(const Engine::SoftJointLimitSpring& value) {
    // The values go in by position, so their order has to follow what the recipe expects. Swapped
    // numbers would still compile, and a spring of 50 with a damper of 2 would come back as 2 and
    // 50.
    return {value.spring, value.damper};
}

// The way back assigns by name, so the order of these lines does not matter. Each call builds a
// new struct, and changing the result leaves the recipe as it was.
Engine::SoftJointLimitSpring SoftJointLimitSpringRecipe::Convert() const {
    Engine::SoftJointLimitSpring value;
    value.spring = spring;
    value.damper = damper;
    return value;
}

const Engine::FieldTable& SoftJointLimitSpringRecipe::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("spring", &SoftJointLimitSpringRecipe::spring)
                                  .Field("damper", &SoftJointLimitSpringRecipe::damper);
    return table;
}

SoftJointLimitRecipe SoftJointLimitRecipe::CreateFrom(const Engine::SoftJointLimit& value) {
    // Positional again: a limit of 30, a bounciness of 0.1 and a contact distance of 5 have to
    // arrive in this order for Convert to return the same three numbers.
    return {value.limit, value.bounciness, value.contactDistance};
}

Engine::SoftJointLimit SoftJointLimitRecipe::Convert() const {
    Engine::SoftJointLimit value;
    value.limit = limit;
    value.bounciness = bounciness;
    value.contactDistance = contactDistance;
    return value;
}

const Engine::FieldTable& SoftJointLimitRecipe::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("limit", &SoftJointLimitRecipe::limit)
                                  .Field("bounciness", &SoftJointLimitRecipe::bounciness)
                                  .Field("contactDistance", &SoftJointLimitRecipe::contactDistance);
    return table;
}

// Keeps three numbers of the drive and drops its acceleration flag. A drive with spring 100,
// damper 5 and maximum force 1000 gets these back from Convert, but with the flag off even if it
// was on before.
JointDriveRecipe JointDriveRecipe::CreateFrom(const Engine::JointDrive& value) {
    return {value.positionSpring, value.positionDamper, value.maximumForce};
}

Engine::JointDrive JointDriveRecipe::Convert() const {
    // From a zeroed drive: the acceleration flag is not carried.
    Engine::JointDrive value{0.0f, 0.0f, 0.0f, false};
    value.positionSpring = positionSpring;
    value.positionDamper = positionDamper;
    value.maximumForce = maximumForce;
    return value;
}

const Engine::FieldTable& JointDriveRecipe::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("positionSpring", &JointDriveRecipe::positionSpring)
                                  .Field("positionDamper", &JointDriveRecipe::positionDamper)
                                  .Field("maximumForce", &JointDriveRecipe::maximumForce);
    return table;
}

// Overwrites each field below, so a recipe that held another joint keeps nothing of it in them.
// The joint itself is only read.
void ConfigurableJointComponent::CopyFrom(const Engine::ConfigurableJoint& c) {
    JointComponent::CopyFrom(c);
    secondaryAxis = c.secondaryAxis();
    xMotion = c.xMotion();
    yMotion = c.yMotion();
    zMotion = c.zMotion();
    angularXMotion = c.angularXMotion();
    angularYMotion = c.angularYMotion();
    angularZMotion = c.angularZMotion();
    // Limits, springs and drives are stored as recipe types, which bring their own field tables
    // for the designer data.
    linearLimitSpring = SoftJointLimitSpring::CreateFrom(c.linearLimitSpring());
    linearLimit = SoftJointLimit::CreateFrom(c.linearLimit());
    angularXLimitSpring = SoftJointLimitSpring::CreateFrom(c.angularXLimitSpring());
    // The X axis has separate low and high limits under one spring. Y and Z have a single limit
    // each and share the spring that follows.
    lowAngularXLimit = SoftJointLimit::CreateFrom(c.lowAngularXLimit());
    highAngularXLimit = SoftJointLimit::CreateFrom(c.highAngularXLimit());
    angularYZLimitSpring = SoftJointLimitSpring::CreateFrom(c.angularYZLimitSpring());
    angularYLimit = SoftJointLimit::CreateFrom(c.angularYLimit());
    angularZLimit = SoftJointLimit::CreateFrom(c.angularZLimit());
    targetPosition = c.targetPosition();
    targetVelocity = c.targetVelocity();
    xDrive = JointDrive::CreateFrom(c.xDrive());
    yDrive = JointDrive::CreateFrom(c.yDrive());
    zDrive = JointDrive::CreateFrom(c.zDrive());
    targetRotation = c.targetRotation();
    targetAngularVelocity = c.targetAngularVelocity();
    rotationDriveMode = c.rotationDriveMode();
    // The three rotation drives are read whatever rotationDriveMode says, so the recipe also holds
    // the values of a drive the mode does not use.
    angularXDrive = JointDrive::CreateFrom(c.angularXDrive());
    angularYZDrive = JointDrive::CreateFrom(c.angularYZDrive());
    slerpDrive = JointDrive::CreateFrom(c.slerpDrive());
    projectionMode = c.projectionMode();
    projectionDistance = c.projectionDistance();
    projectionAngle = c.projectionAngle();
    configuredInWorldSpace = c.configuredInWorldSpace();
    swapBodies = c.swapBodies();
}

// Leaves the recipe untouched, so one recipe can be pasted onto several joints. There is no notion
// of an unset field: a drive that is 0 in the recipe is written as 0 and replaces whatever the
// joint had.
void ConfigurableJointComponent::PasteTo(Engine::ConfigurableJoint& c) const {
    JointComponent::PasteTo(c);
    c.SetSecondaryAxis(secondaryAxis);
    c.SetXMotion(xMotion);
    c.SetYMotion(yMotion);
    c.SetZMotion(zMotion);
    c.SetAngularXMotion(angularXMotion);
    c.SetAngularYMotion(angularYMotion);
    c.SetAngularZMotion(angularZMotion);
    // The setters take whole engine structs, so the numbers of a limit or spring are replaced
    // together and none of the joint's earlier ones survive.
    c.SetLinearLimitSpring(linearLimitSpring.Convert());
    c.SetLinearLimit(linearLimit.Convert());
    c.SetAngularXLimitSpring(angularXLimitSpring.Convert());
    c.SetLowAngularXLimit(lowAngularXLimit.Convert());
    c.SetHighAngularXLimit(highAngularXLimit.Convert());
    c.SetAngularYZLimitSpring(angularYZLimitSpring.Convert());
    c.SetAngularYLimit(angularYLimit.Convert());
    c.SetAngularZLimit(angularZLimit.Convert());
    c.SetTargetPosition(targetPosition);
    c.SetTargetVelocity(targetVelocity);
    // These drives and the rotation drives further down arrive with the acceleration flag off,
    // whatever the receiving joint had before.
    c.SetXDrive(xDrive.Convert());
    c.SetYDrive(yDrive.Convert());
    c.SetZDrive(zDrive.Convert());
    c.SetTargetRotation(targetRotation);
    c.SetTargetAngularVelocity(targetAngularVelocity);
    c.SetRotationDriveMode(rotationDriveMode);
    c.SetAngularXDrive(angularXDrive.Convert());
    c.SetAngularYZDrive(angularYZDrive.Convert());
    c.SetSlerpDrive(slerpDrive.Convert());
    c.SetProjectionMode(projectionMode);
    c.SetProjectionDistance(projectionDistance);
    c.SetProjectionAngle(projectionAngle);
    c.SetConfiguredInWorldSpace(configuredInWorldSpace);
    c.SetSwapBodies(swapBodies);
}

const Engine::FieldTable& ConfigurableJointComponent::DesignerFields() {
    using C = ConfigurableJointComponent;
    // Starting from the base's table keeps the base's fields next to these. The table is built on
    // the first call and shared by later ones. The names are strings of their own, so renaming a
    // member does not rename its field.
    static const auto table = Engine::FieldTable(&JointComponent::DesignerFields())
                                  .Field("secondaryAxis", &C::secondaryAxis)
                                  .Field("xMotion", &C::xMotion)
                                  .Field("yMotion", &C::yMotion)
                                  .Field("zMotion", &C::zMotion)
                                  .Field("angularXMotion", &C::angularXMotion)
                                  .Field("angularYMotion", &C::angularYMotion)
                                  .Field("angularZMotion", &C::angularZMotion)
                                  .Field("linearLimitSpring", &C::linearLimitSpring)
                                  .Field("linearLimit", &C::linearLimit)
                                  .Field("angularXLimitSpring", &C::angularXLimitSpring)
                                  .Field("lowAngularXLimit", &C::lowAngularXLimit)
                                  .Field("highAngularXLimit", &C::highAngularXLimit)
                                  .Field("angularYZLimitSpring", &C::angularYZLimitSpring)
                                  .Field("angularYLimit", &C::angularYLimit)
                                  .Field("angularZLimit", &C::angularZLimit)
                                  .Field("targetPosition", &C::targetPosition)
                                  .Field("targetVelocity", &C::targetVelocity)
                                  .Field("xDrive", &C::xDrive)
                                  .Field("yDrive", &C::yDrive)
                                  .Field("zDrive", &C::zDrive)
                                  .Field("targetRotation", &C::targetRotation)
                                  .Field("targetAngularVelocity", &C::targetAngularVelocity)
                                  .Field("rotationDriveMode", &C::rotationDriveMode)
                                  .Field("angularXDrive", &C::angularXDrive)
                                  .Field("angularYZDrive", &C::angularYZDrive)
                                  .Field("slerpDrive", &C::slerpDrive)
                                  .Field("projectionMode", &C::projectionMode)
                                  .Field("projectionDistance", &C::projectionDistance)
                                  .Field("projectionAngle", &C::projectionAngle)
                                  .Field("configuredInWorldSpace", &C::configuredInWorldSpace)
                                  .Field("swapBodies", &C::swapBodies);
    return table;
}

} // namespace Vorn::PhysicsUtility
