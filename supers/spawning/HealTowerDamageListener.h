#pragma once
// The tower's hittable part: forwards every hit to the tower controller on the same object.

#include "engine/core/Ref.h"
#include "hero/DamageableObject.h"

namespace Vorn::Gameplay::Super {

class HealTowerController;

class HealTowerDamageListener : public PhysicsUtility::DamageableObject {
    ENGINE_TYPE("Vorn.Gameplay.Super.HealTowerDamageListener")
public:
    void ReceiveDamage(const Character::DamageInfo& info) override;

    Engine::Ref<HealTowerController> controller;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Super
