#pragma once
// A kinematic hazard that grabs a body with a fixed joint and drags it from startPoint to endPoint over
// `duration`. A pulled hero gets the hazard's player action (knock-out or kill, on the authority) once the
// pull has gone far enough. The pull ends when it is complete, when the joint breaks, or when stopped;
// the puller then goes back to startPoint at once.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/DeadlyCollider.h"

namespace Engine {
class FixedJoint;
class Rigidbody;
} // namespace Engine

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Gameplay {

class KinematicObjectPuller : public Character::DeadlyCollider {
    ENGINE_TYPE("Vorn.Gameplay.KinematicObjectPuller")
public:
    /// The share of the pull after which the joint counts as done.
    static constexpr float CompleteAt = 0.999f;

    KinematicObjectPuller() = default;
    KinematicObjectPuller& operator=(const KinematicObjectPuller& other);

    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    float duration = 2.0f;
    float breakForce = 20000.0f;
    float breakTorque = 100.0f;
    /// The share of the pull after which a pulled hero gets the player action.
    float distanceToReachFoPlayerAction = 0.0f;

    bool IsPulling = false;
    Engine::Vector3 currentStartPoint;
    Engine::Vector3 currentEndPoint;
    float startTimestamp = 0.0f;
    float endTimestamp = 0.0f;
    Engine::Ref<Character::BodyPartController> ConnectedBodyPart;
    Engine::Ref<PhysicsUtility::InteractableObject> ConnectedInteractableObject;

    /// The fixed joint on the object, added with the break limits when there is none.
    Engine::FixedJoint* FixedJoint();

    void StartPulling(Character::BodyPartController& bodyPart);
    void StartPulling(PhysicsUtility::InteractableObject& interactableObject);
    /// Logs "Rigidbody is null" and does nothing without a body.
    void StartPulling(Engine::Rigidbody* body, const Engine::Vector3& start, const Engine::Vector3& end,
                      float pullDuration);
    void StopPulling();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveTo(const Engine::Vector3& position);

    Engine::Ref<Engine::FixedJoint> m_FixedJoint;
};

} // namespace Vorn::Gameplay
