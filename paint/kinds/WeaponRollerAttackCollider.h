#pragma once
// The roller's lunge damage, on the authority: its attack colliders are triggers, switched on only while
// a lunge is active, and whatever damageable they touch takes melee paint damage (the attacker's attack
// value times damageMultiplier), a push, and, for a hero, a short loss of control. Teammates and the
// attacker's own parts take nothing; a group hit less than 0.5 s ago is not hit again, so one lunge
// through several body parts hits once. Elsewhere the component and its attack colliders go.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "paint/weapons/WeaponController.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class RollerInteractableObject;
class WeaponRollerPainter;

class WeaponRollerAttackCollider : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRollerAttackCollider")
public:
    /// How long a hit group is spared after a hit, seconds.
    static constexpr float RehitDelay = 0.5f;
    /// The victim hero's movement lock after a hit, seconds.
    static constexpr float VictimLock = 0.35f;

    WeaponRollerAttackCollider();
    static const Engine::FieldTable& DesignerFields();

    void OnReady() override;
    bool IsActive() const { return isActive; }
    /// Each existing attack collider is enabled exactly while active.
    void SetIsActive(bool value);
    /// An attack collider on `from` met `other`.
    void OnAttackTriggerEnter(const Engine::Transform& from, Engine::Collider& other);

    Engine::Ref<WeaponRollerPainter> settings;
    Engine::Ref<RollerInteractableObject> io;
    std::vector<Engine::Ref<Engine::Collider>> attackColliders;
    float impactImpulseForce = 100.0f;
    bool isActive = false;
    std::unordered_map<std::int32_t, float> HarmedTargetTimestamps;

protected:
    void Awake() override;
    /// The attack colliders sit on this component's object, which hears their triggers.
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void Apply();
};

} // namespace Vorn::Gameplay::Weapons
