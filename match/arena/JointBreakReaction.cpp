#include "match/arena/JointBreakReaction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

JointBreakReaction& JointBreakReaction::operator=(const JointBreakReaction& other) {
    Behaviour::operator=(other);
    return *this;
}

bool JointBreakReaction::FindJoint(const char* owner) {
    joint = GetComponent<Engine::Joint>();
    if (!joint) {
        Leave(std::string(owner) + ": Joint is not found");
        return false;
    }
    return true;
}

void JointBreakReaction::Leave(const std::string& error) {
    Engine::Debug::LogError(error);
    done_ = true;
    Engine::Object::Destroy(this);
}

void JointBreakReaction::Update() {
    // A broken joint is destroyed only at the end of the frame: it counts as gone already.
    if (done_ || (joint && !joint->broken())) {
        return;
    }
    done_ = true;
    Engine::Object::Destroy(this);
    OnJointGone();
}
