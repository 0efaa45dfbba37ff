#pragma once
// The hero's shooting poses, on the authority: each physics step while the weapon is ready and Active and
// its hero active and Healthy, torques turn the breast and arms towards the aim point, and the hero's
// own walking alignment, arm swings, punch, grab (and, for the single-handed poses, jump kick) and free
// looking are held off until 0.5 s after that step. Elsewhere the poses remove themselves when created.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "paint/weapons/WeaponAimWorldPositionProvider.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class WeaponHeroPhysics : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponHeroPhysics")
public:
    static const Engine::FieldTable& DesignerFields();
    /// How long each hold-off lasts past the last armed step.
    static constexpr float HoldOff = 0.5f;

    void OnFixedUpdate() override;

    Engine::Ref<WeaponAimWorldPositionProvider> weaponAim;

protected:
    void Awake() override;
    /// The torques of the pose towards `aim`.
    virtual void Pose(Character::Hero& hero, const Engine::Vector3& aim) = 0;
    /// Whether the pose also holds off the jump kick.
    virtual bool HoldsJumpKick() const { return false; }
    /// Turns the breast's forward axis towards the aim's horizontal direction (as it is, not renormalised).
    static void TurnBreast(Character::Hero& hero, const Engine::Vector3& aim);

private:
    void HoldOffOwnBehaviour(Character::Hero& hero, const Engine::Vector3& aim) const;
};

/// Both arms reach for the aim.
class WeaponDualHeroPhysics : public WeaponHeroPhysics {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponDualHeroPhysics")
protected:
    void Pose(Character::Hero& hero, const Engine::Vector3& aim) override;
};

/// The right arm reaches for the aim, the left one is held across the chest.
class WeaponRightHandedHeroPhysics : public WeaponHeroPhysics {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRightHandedHeroPhysics")
protected:
    void Pose(Character::Hero& hero, const Engine::Vector3& aim) override;
    bool HoldsJumpKick() const override { return true; }
};

/// A weapon on the shoulder: only the breast turns.
class WeaponRightShoulderHeroPhysics : public WeaponHeroPhysics {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRightShoulderHeroPhysics")
protected:
    void Pose(Character::Hero& hero, const Engine::Vector3& aim) override;
    bool HoldsJumpKick() const override { return true; }
};

} // namespace Vorn::Gameplay::Weapons
