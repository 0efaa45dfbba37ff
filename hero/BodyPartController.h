#pragma once
// The damage receiver on every physics part of a hero: contacts of the hero's own fists, knees and head
// become hits on others, hits it receives become impulses and damage, the hands catch what they touch
// while the hero grabs, and the feet cast the ground ray for walking. Authority only.

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "hero/DamageableObject.h"

namespace Vorn::Character {

class Hero;
class PowerPunchAction;

class BodyPartController : public PhysicsUtility::DamageableObject {
    ENGINE_TYPE("Vorn.Character.BodyPartController")
public:
    /// A relative speed of 0.25 m/s: slower touches push without hurting.
    static constexpr float DamageMinimumVelocitySquared = 0.0625f;
    /// A striking part deals at most one hit in this time.
    static constexpr float HitInterval = 0.25f;

    static inline SharedUtility::ObjectContainer<BodyPartController> Spawned;

    /// Ground ray length before the hero's scale.
    float groundCheckDistance = 0.3f;
    /// This part can grab (the hands).
    bool grabCheck = false;
    /// This part strikes (head, hands, knees).
    bool takeDamage = false;
    Engine::Ref<Hero> hero;
    float lastDamageTimestamp = -1.0e9f;
    Engine::RaycastHit groundRaycast;
    PowerPunchAction* powerPunch = nullptr;

    void Initialize() override;
    void ReceiveDamage(const DamageInfo& info) override;

    /// Re-reads the power-punch action when the hero's modules change.
    void OnHeroMovementModulesChanged();
    /// Casts down from the part; stores the hit and returns whether the ground is there.
    bool GroundCheckRaycast();

    /// The checks a beginning contact runs on a striking part: the grab check, then the take-damage check.
    void HandleContact(const Engine::Collision& collision);
    void GrabCheck(const Engine::Collision& collision);
    void TakeDamageCheck(const Engine::Collision& collision);
    /// The grab check's rules once the grab action reports grabbing: the hand catches the touched body
    /// when it is free and the touched object is the grab target (and of the aim target's group while
    /// there is one). True when it caught.
    bool CatchTouched(const Engine::Collision& collision, const PhysicsUtility::InteractableObject* grabTarget,
                      const PhysicsUtility::InteractableObject* aimTarget);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

} // namespace Vorn::Character
