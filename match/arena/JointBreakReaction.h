#pragma once
// The common part of the reactions to a prop's joint breaking: the joint on the same object, watched
// each frame; on the first frame it is gone (destroyed, or broken and about to be) the component
// removes itself and reacts once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Joint.h"

#include <string>

class JointBreakReaction : public Engine::Behaviour {
public:
    /// Found at creation.
    Engine::Ref<Engine::Joint> joint;

protected:
    JointBreakReaction() = default;
    JointBreakReaction& operator=(const JointBreakReaction& other);

    /// Finds the joint; without one logs "<owner>: Joint is not found", leaves and gives false.
    bool FindJoint(const char* owner);
    /// Logs the error and removes the component; it no longer reacts.
    void Leave(const std::string& error);
    /// Once, in the frame the joint is gone, after the removal was asked for.
    virtual void OnJointGone() = 0;

    void Update() override;

private:
    bool done_ = false;
};
