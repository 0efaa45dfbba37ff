#pragma once
// An arena hazard that knocks out or kills a hero whose body part touches it, crediting whoever last
// threw, dropped or damaged the victim. The status effect is decided on the authority; the moving kind
// also flings what enters it, on every peer.

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "foundation/core/MonoSpawnable.h"
#include "hero/DamageInfo.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

namespace Engine {
class Collider;
struct EnumTable;
class FieldTable;
class Rigidbody;
} // namespace Engine

namespace Vorn::Character {

class BodyPartController;
class Hero;

class DeadlyCollider : public SharedUtility::MonoSpawnable<DeadlyCollider> {
    ENGINE_TYPE("Vorn.Character.DeadlyCollider")
public:
    /// Credit windows of the indirect attacker, the dropper and the last damage, in seconds.
    static constexpr float IndirectAttackCredit = 5.0f;
    static constexpr float DroppedCredit = 10.0f;
    static constexpr float LastDamageCredit = 3.0f;

    /// Sounds to play when it strikes, one picked at random.
    UI::SoundIdentityReferenceArray sfx;
    float soundDelay = 0.0f;
    bool limitVelocity = false;
    Lumio::Shared::Models::MinMaxFloat velocityRange;
    HeroStatusAction OnPlayerEntered = HeroStatusAction::Kill;
    Engine::Ref<Engine::Rigidbody> rigid;

    /// Applies the hazard when the collider is a hero's body part (authority only).
    void CheckCollider(Engine::Collider* collider);
    /// Knocks out or kills the part's hero with the credited aggressor.
    void PerformPlayerAction(BodyPartController& part);

    /// Who is credited for the hero's end now: the indirect attacker, the dropper or the last damager.
    static Hero* CreditedAggressor(const Hero& hero);

    /// The speed range and the push mode are not designer fields yet (no file form for them).
    static const Engine::FieldTable& DesignerFields();


protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    virtual void HandleTriggerEnter(Engine::Collider* other);
    virtual void HandleCollisionEnter(const Engine::Collision& collision);
};

class MovingDeadlyCollider : public DeadlyCollider {
    ENGINE_TYPE("Vorn.Character.MovingDeadlyCollider")
public:
    Engine::ForceMode forceMode = Engine::ForceMode::VelocityChange;
    float forceValue = 40.0f;
    /// In the hazard's local space.
    Engine::Vector3 forceDirection{0.0f, 0.0f, 1.0f};

    /// Flings a hero's limbs or a registered interactable's body out along the push direction.
    void AddOnEnterForce(Engine::Collider* collider);

    static const Engine::FieldTable& DesignerFields();


protected:
    void HandleTriggerEnter(Engine::Collider* other) override;
    void HandleCollisionEnter(const Engine::Collision& collision) override;
};

} // namespace Vorn::Character
