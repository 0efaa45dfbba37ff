#pragma once
// A chicken's locomotion on the authority: a body balanced on a rolling sphere, steered along the path of
// a planning-only nav agent towards or away from the chicken target it picked. Held or airborne, it does
// not drive itself. On clients a new chicken pops in with a scale animation.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class FieldTable;
class NavMeshAgent;
class Rigidbody;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay {
class ChickenObject;
}

namespace Vorn::Character {

class ChickenTarget;

class ChickenController : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.ChickenController")
public:
    static constexpr float SearchInterval = 0.1f;
    static constexpr float GroundCheckInterval = 0.1f;
    static constexpr float StuckTime = 0.2f;

    static inline Engine::ClassEvent<ChickenController*> OnTargetChanged;

    Engine::Ref<Engine::Transform> physicsParent;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::Transform> bonesRoot;
    Engine::Ref<Engine::Rigidbody> anchor;
    Engine::Ref<Engine::Rigidbody> sphere;
    bool debug = false;
    float bodyRadius = 0.3f;
    Engine::LayerMask walkableLayers;
    float walkSpeedMin = 4.0f;
    float walkSpeedMax = 8.0f;
    float runSpeedMin = 15.0f;
    float runSpeedMax = 20.0f;
    float walkAnimSpeed = 30.0f;
    float runAnimSpeed = 30.0f;
    Engine::Vector3 WalkRelativeTorque{0.0f, 0.0f, 100.0f};
    Engine::Vector3 RunRelativeTorque{0.0f, 0.0f, 140.0f};
    Engine::Vector3 CounterForce{0.0f, 1.0f, 0.0f};
    float appliedForce = 1.0f;

    Engine::Ref<Engine::NavMeshAgent> agent;
    bool IsOnGround = false;
    Engine::Ref<Gameplay::ChickenObject> chickenObject;
    Engine::Vector3 walkTargetDirection;
    float lastSearchTargetTimestamp = -1.0f;
    float nextGroundCheckTimestamp = 0.0f;
    float lastSignificantVelocityTimestamp = 0.0f;
    float random01 = 0.0f;
    float walkSpeed = 0.0f;
    float runSpeed = 0.0f;
    float currentSpeed = 0.0f;

    ChickenTarget* Target() const { return m_target.Get(); }
    void SetTarget(ChickenTarget* target);

    bool HasAppledForce() const;
    static const Engine::FieldTable& DesignerFields();
    bool IsStuck() const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Vector3 BodyPosition() const;
    void GroundCheck(float now);
    void SearchTarget(float now);
    void PickFleePoint(const ChickenTarget& target, const Engine::Vector3& position);
    void WalkCycle(float now);
    void Leash();

    Engine::Ref<ChickenTarget> m_target;
    bool authority_ = false;
    float popInElapsed_ = -1.0f;
};

} // namespace Vorn::Character
