#include "match/arena/JointBrakeUpdateIO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

JointBrakeUpdateIO& JointBrakeUpdateIO::operator=(const JointBrakeUpdateIO& other) {
    Behaviour::operator=(other);
    setProperty = other.setProperty;
    property = other.property;
    return *this;
}

const Engine::FieldTable& JointBrakeUpdateIO::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("setProperty", &JointBrakeUpdateIO::setProperty);
    return table;
}

void JointBrakeUpdateIO::Awake() {
    joint = GetComponent<Engine::Joint>();
    if (!joint) {
        Engine::Debug::LogError("JointBrakeUpdateIO: Joint is not found");
        done_ = true;
        Engine::Object::Destroy(this);
    }
    io = GetComponent<Vorn::PhysicsUtility::InteractableObject>();
    if (!io) {
        Engine::Debug::LogError("JointBrakeUpdateIO: InteractableObject is not found");
        done_ = true;
        Engine::Object::Destroy(this);
    }
}

void JointBrakeUpdateIO::Update() {
    // A broken joint is destroyed only at the end of the frame: it counts as gone already.
    if (done_ || (joint && !joint->broken())) {
        return;
    }
    done_ = true;
    Engine::Object::Destroy(this);
    if (setProperty && io) {
        io->property = property;
    }
}
