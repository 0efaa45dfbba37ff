/*
 * Keeps a door's physical lock and what bots know about it in step. Init collects the bodies
 * behind the joints and applies the lock through OnLockedUpdated, which also opens the nav links
 * and hides the state. A bot entering calls Reveal, which closes the links of a locked door, may
 * start a timer and then tells the listeners. Update hides the state again once that timer has run
 * out. Code that writes m_isLocked directly has to call OnLockedUpdated afterwards.
 */
#include "bots/markup/AI_RaceDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Gameplay {
namespace {

template <class J>
void SetBreakLimits(const std::vector<Engine::Ref<J>>& joints, float force, float torque) {
    for (const auto& joint : joints) {
        // A broken joint is gone.
        if (J* live = joint.Get()) {
            live->SetBreakForce(force);
            live->SetBreakTorque(torque);
        }
    }
}

// Looks for the body on the joint's own object, not the one it is connected to. An object with
// several joints is listed once per joint, which merely sets the same flag on it again.
template <class J>
void CollectBodies(const std::vector<Engine::Ref<J>>& joints, std::vector<Engine::Ref<Engine::Rigidbody>>& out) {
    for (const auto& joint : joints) {
        if (J* live = joint.Get()) {
            if (auto* body = live->template GetComponent<Engine::Rigidbody>()) {
                out.emplace_back(body);
            }
        }
    }
}

} // namespace

// Copies the lock flag without applying it; bodies, joints and links follow when Init or
// OnLockedUpdated runs. The collected bodies, the reveal state, the timer and the listeners are
// not copied.
AI_RaceDoor& AI_RaceDoor::operator=(const AI_RaceDoor& other) {
    AI_VolumeTrigger::operator=(other);
    fixedJoints = other.fixedJoints;
    hingeJoints = other.hingeJoints;
    navLinks = other.navLinks;
    m_isLocked = other.m_isLocked;
    setKinematicWhenLocked = other.setKinematicWhenLocked;
    setJointBreakForces = other.setJointBreakForces;
    unlockedBreakForce = other.unlockedBreakForce;
    unlockedBreakTorque = other.unlockedBreakTorque;
    reEnableNavMesh = other.reEnableNavMesh;
    reEnableNavMeshTimer = other.reEnableNavMeshTimer;
    return *this;
}

const Engine::FieldTable& AI_RaceDoor::DesignerFields() {
    static const auto table = Engine::FieldTable(&AI_VolumeTrigger::DesignerFields())
                                  .Field("fixedJoints", &AI_RaceDoor::fixedJoints)
                                  .Field("hingeJoints", &AI_RaceDoor::hingeJoints)
                                  .Field("navLinks", &AI_RaceDoor::navLinks)
                                  .Field("m_isLocked", &AI_RaceDoor::m_isLocked)
                                  .Field("setKinematicWhenLocked", &AI_RaceDoor::setKinematicWhenLocked)
                                  .Field("setJointBreakForces", &AI_RaceDoor::setJointBreakForces)
                                  .Field("unlockedBreakForce", &AI_RaceDoor::unlockedBreakForce)
                                  .Field("unlockedBreakTorque", &AI_RaceDoor::unlockedBreakTorque)
                                  .Field("reEnableNavMesh", &AI_RaceDoor::reEnableNavMesh)
                                  .Field("reEnableNavMeshTimer", &AI_RaceDoor::reEnableNavMeshTimer);
    return table;
}

void AI_RaceDoor::Awake() {
    AI_VolumeTrigger::Awake();
    Init();
}

void AI_RaceDoor::Init() {
    // Once bodies are held, a further call changes nothing, so it cannot reset a reveal in
    // progress. A door without bodies applies its state on each call.
    if (!rigids.empty()) {
        return;
    }
    CollectBodies(fixedJoints, rigids);
    CollectBodies(hingeJoints, rigids);
    OnLockedUpdated();
}

void AI_RaceDoor::SetIsLocked(bool locked) {
    // Setting the value it already has must not hide a revealed state or cancel a pending timer,
    // as OnLockedUpdated would.
    if (locked == m_isLocked) {
        return;
    }
    m_isLocked = locked;
    OnLockedUpdated();
}

void AI_RaceDoor::OnLockedUpdated() {
    if (setKinematicWhenLocked) {
        for (const auto& body : rigids) {
            if (Engine::Rigidbody* live = body.Get()) {
                live->SetIsKinematic(m_isLocked);
            }
        }
    }
    if (setJointBreakForces) {
        // An infinite limit keeps a locked joint from breaking under any load; unlocking puts back
        // the designer's values, 1000 by default.
        const float force = m_isLocked ? Engine::Mathf::Infinity : unlockedBreakForce;
        const float torque = m_isLocked ? Engine::Mathf::Infinity : unlockedBreakTorque;
        SetBreakLimits(fixedJoints, force, torque);
        SetBreakLimits(hingeJoints, force, torque);
    }
    // The links open for a locked door too, since bots are not to know the new state before one of
    // them reaches the door.
    SetLinksEnabled(true);
    isStateRevealed_ = false;
    enableNavMeshTimestamp = NoReEnable;
}

void AI_RaceDoor::OnVolumeEnter(AI_Controller* ai) {
    AI_VolumeTrigger::OnVolumeEnter(ai);
    Reveal(true);
}

void AI_RaceDoor::Reveal(bool sendNotification) {
    if (isStateRevealed_) {
        return;
    }
    if (m_isLocked) {
        SetLinksEnabled(false);
        enableNavMeshTimestamp = reEnableNavMesh ? Engine::Time::time() + reEnableNavMeshTimer : NoReEnable;
    }
    // Set before the event because a listener may call Reveal on this same door, as the door group
    // does, and has to find it done. The links are closed by then too, so paths recalculated by
    // listeners already avoid a locked door.
    isStateRevealed_ = true;
    if (sendNotification) {
        SharedUtility::Tools::SafeInvoke(OnStateRevealed, this);
    }
}

void AI_RaceDoor::Update() {
    AI_VolumeTrigger::Update();
    // NoReEnable is the largest float, so the test fails while nothing is pending. A locked door
    // revealed at 100 with a timer of 20 reopens its links in the first Update after 120; it stays
    // locked, and the next bot to enter reveals it again.
    if (Engine::Time::time() > enableNavMeshTimestamp) {
        enableNavMeshTimestamp = NoReEnable;
        isStateRevealed_ = false;
        SetLinksEnabled(true);
    }
}

void AI_RaceDoor::SetLinksEnabled(bool enabled) {
    for (const auto& link : navLinks) {
        if (Engine::OffMeshLink* live = link.Get()) {
            live->SetEnabled(enabled);
        }
    }
}

} // namespace Vorn::Gameplay
