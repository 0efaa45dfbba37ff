/*
 * Supplies the reaction that rewrites an interactable object's flags when the base class's Update
 * finds the joint gone.
 */
#include "match/arena/JointBrakeUpdateIO.h"

#include "engine/core/GameObject.h"

JointBrakeUpdateIO& JointBrakeUpdateIO::operator=(const JointBrakeUpdateIO& other) {
    JointBreakReaction::operator=(other);
    setProperty = other.setProperty;
    property = other.property;
    return *this;
}

const Engine::FieldTable& JointBrakeUpdateIO::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("setProperty", &JointBrakeUpdateIO::setProperty);
    return table;
}

void JointBrakeUpdateIO::Awake() {
    FindJoint("JointBrakeUpdateIO");
    // Both parts are looked for, so a prop missing both is reported for both.
    io = GetComponent<Vorn::PhysicsUtility::InteractableObject>();
    // Leave also marks the reaction as done, so Update never reaches OnJointGone.
    if (!io) {
        Leave("JointBrakeUpdateIO: InteractableObject is not found");
    }
}

void JointBrakeUpdateIO::OnJointGone() {
    // The object may have been destroyed since Awake, hence the second check. The assignment
    // replaces the whole set of flags and doesn't add to it.
    if (setProperty && io) {
        io->property = property;
    }
}
