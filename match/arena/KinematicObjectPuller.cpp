/*
 * Drags a body by moving a kinematic puller that is fixed to it. StartPulling places the puller on
 * the body, records the path and the time span, and connects the joint; Update then advances the
 * puller each frame, applies the player action and checks for the end. StopPulling releases the
 * body and resets the puller, and Update calls it on completion or when the joint is lost.
 */
#include "match/arena/KinematicObjectPuller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPartController.h"
#include "hero/InteractableObject.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& KinematicObjectPuller::DesignerFields() {
    using P = KinematicObjectPuller;
    static const auto table = Engine::FieldTable(&DeadlyCollider::DesignerFields())
                                  .Field("startPoint", &P::startPoint)
                                  .Field("endPoint", &P::endPoint)
                                  .Field("duration", &P::duration)
                                  .Field("breakForce", &P::breakForce)
                                  .Field("breakTorque", &P::breakTorque)
                                  .Field("distanceToReachFoPlayerAction", &P::distanceToReachFoPlayerAction);
    return table;
}

// Only the settings are copied; a running pull, its connected objects and the joint stay with
// their owner.
KinematicObjectPuller& KinematicObjectPuller::operator=(const KinematicObjectPuller& other) {
    DeadlyCollider::operator=(other);
    startPoint = other.startPoint;
    endPoint = other.endPoint;
    duration = other.duration;
    breakForce = other.breakForce;
    breakTorque = other.breakTorque;
    distanceToReachFoPlayerAction = other.distanceToReachFoPlayerAction;
    return *this;
}

void KinematicObjectPuller::Awake() {
    DeadlyCollider::Awake();
    if (rigid != nullptr) {
        // A kinematic body is moved by code alone, so the weight of the pulled body can't drag the
        // puller off its path.
        rigid->SetIsKinematic(true);
    }
    FixedJoint()->SetConnectedBody(nullptr);
}

Engine::FixedJoint* KinematicObjectPuller::FixedJoint() {
    if (!m_FixedJoint) {
        m_FixedJoint = GetComponent<Engine::FixedJoint>();
    }
    // The break limits apply only to a joint added here; one already on the object keeps its own.
    // Once a broken joint has been destroyed, the next call comes here and adds a new one.
    if (!m_FixedJoint) {
        Engine::FixedJoint* joint = gameObject()->AddComponent<Engine::FixedJoint>();
        joint->SetBreakForce(breakForce);
        joint->SetBreakTorque(breakTorque);
        m_FixedJoint = joint;
    }
    return m_FixedJoint.Get();
}

void KinematicObjectPuller::StartPulling(Character::BodyPartController& bodyPart) {
    // Update needs the body part for the player action, so a pull started with a plain
    // interactable object doesn't set it.
    ConnectedBodyPart = &bodyPart;
    ConnectedInteractableObject = &bodyPart;
    StartPulling(bodyPart.rigid.Get(), startPoint, endPoint, duration);
}

void KinematicObjectPuller::StartPulling(PhysicsUtility::InteractableObject& interactableObject) {
    ConnectedInteractableObject = &interactableObject;
    StartPulling(interactableObject.rigid.Get(), startPoint, endPoint, duration);
}

void KinematicObjectPuller::StartPulling(Engine::Rigidbody* body, const Engine::Vector3& start,
                                         const Engine::Vector3& end, float pullDuration) {
    if (body == nullptr) {
        Engine::Debug::LogError("Rigidbody is null");
        return;
    }
    IsPulling = true;
    // The puller must be at the body before the joint connects, because a fixed joint holds the
    // relative pose the two have at that moment.
    MoveTo(body->position());
    currentStartPoint = start;
    currentEndPoint = end;
    startTimestamp = Engine::Time::time();
    endTimestamp = startTimestamp + pullDuration;
    FixedJoint()->SetConnectedBody(body);
}

void KinematicObjectPuller::StopPulling() {
    IsPulling = false;
    // The body is released before the puller jumps back; otherwise the joint would yank it along
    // to startPoint.
    FixedJoint()->SetConnectedBody(nullptr);
    MoveTo(startPoint);
    ConnectedBodyPart = nullptr;
    ConnectedInteractableObject = nullptr;
}

void KinematicObjectPuller::Update() {
    if (!IsPulling) {
        return;
    }
    // The share of the pull by time: started at 10 s with a duration of 2 s, it is 0.25 at 10.5 s.
    const float span = endTimestamp - startTimestamp;
    const float u =
        span != 0.0f ? Engine::Mathf::Clamp01((Engine::Time::time() - startTimestamp) / span) : 0.0f;
    Character::BodyPartController* part = ConnectedBodyPart.Get();
    // The status change is the authority's; it affects a hero only once, so repeating it is harmless.
    if (OnPlayerEntered != Character::HeroStatusAction::None && u >= distanceToReachFoPlayerAction &&
        part != nullptr && Netcode::NetworkServer::Active() != nullptr) {
        // Comes before the end check, so a frame that both passes the threshold and completes the
        // pull still applies the action.
        PerformPlayerAction(*part);
    }
    // Read directly and not through FixedJoint(), which would add a new joint in place of a broken
    // one.
    const Engine::FixedJoint* joint = m_FixedJoint.Get();
    if (u >= CompleteAt || joint == nullptr || joint->connectedBody() == nullptr) {
        StopPulling();
        return;
    }
    const Engine::Vector3 here = rigid != nullptr ? rigid->position() : transform()->position();
    const Engine::Vector3 point = currentStartPoint + (currentEndPoint - currentStartPoint) * u;
    // The step towards the path point is scaled by u again, which eases the puller from the body's
    // position onto the path. On a path from 0 to 10 with the puller at 0 and u = 0.5, the point
    // is 5 and the puller moves to 2.5; near u = 1 it nearly meets the point.
    const Engine::Vector3 next = here + (point - here) * u;
    if (rigid != nullptr) {
        rigid->MovePosition(next);
    } else {
        transform()->SetPosition(next);
    }
}

// Sets the body and the transform together so that both show the new place at once, unlike
// MovePosition, which takes effect in the physics step.
void KinematicObjectPuller::MoveTo(const Engine::Vector3& position) {
    if (rigid != nullptr) {
        rigid->SetPosition(position);
    }
    transform()->SetPosition(position);
}

} // namespace Vorn::Gameplay
