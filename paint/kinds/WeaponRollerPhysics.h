#pragma once
// Drives the roller on the authority, each physics step while the weapon is ready and Active and the hero
// Healthy: a force pulls the roller to a point in front of the hero (on the ground, or moving up and down
// a wall ahead) while the pelvis is pushed back a little, the arms reach for that point, and the roller is
// kept upright and turned along the movement. With Hit held and an aim target near the roller, the roller
// lunges at the target for the hit's duration with its attack colliders on, then pauses for its interval.
// The hero's own arm swings, punches and free looking are held off meanwhile. Elsewhere it removes itself.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "match/RangeFields.h"
#include "models/MinMaxFloat.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class WeaponRollerAttackCollider;
class WeaponRollerPainter;

class WeaponRollerPhysics : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRollerPhysics")
public:
    static constexpr float ForceValue = 1000.0f;
    static constexpr float WallForceMultiplier = 2.0f;
    static constexpr float CounterForceRatio = 0.5f;
    static constexpr float WallMotionSpeed = 2.0f;
    /// A lunge starts only at a target within this squared distance of the roller.
    static constexpr float LungeReachSqr = 3.0f;

    static const Engine::FieldTable& DesignerFields();

    void OnFixedUpdate() override;

    Engine::Ref<WeaponRollerPainter> settings;
    Engine::Ref<WeaponRollerAttackCollider> attackCollider;
    Lumio::Shared::Models::MinMaxFloat WallMotionRangeY{-1.0f, 1.5f};
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Vector3 targetPoint;
    float nextHitTime = 0.0f;

protected:
    void Awake() override;

private:
    /// The point the roller is pulled to when not lunging, with its force factor.
    Engine::Vector3 RollingPoint(Character::Hero& hero, float& force) const;
};

} // namespace Vorn::Gameplay::Weapons
