#pragma once
// A muzzle of a projectile weapon: where its shot leaves and in which direction, with the spread drawn from
// the shot's seed so that every machine fires the same shot. While the muzzle's barrel bit is set in the
// received status, both come from the message (its origin and aim), else from the muzzle object.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/ProjectileOriginSettings.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class WeaponAssaultStatus;

class WeaponProjectileOriginProvider : public PaintWeaponSettingsProvider<ProjectileOriginSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponProjectileOriginProvider")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponProjectileOriginProvider& operator=(const WeaponProjectileOriginProvider& other);

    Engine::Vector3 GetOriginPosition() const;
    /// The shot's direction: the message's or the muzzle's, turned by the spread drawn from `spreadSeed`
    /// (yaw about world up, then pitch about world X); seed 0, or a spread of zero, draws nothing.
    Engine::Vector3 GetOriginDirection(std::int32_t spreadSeed) const;
    Engine::Vector3 GetTransformOriginPosition() const;
    Engine::Vector3 GetTransformOriginDirection() const;

    Engine::Ref<WeaponAssaultStatus> status;
    std::uint8_t weaponIndex = 0;
    Engine::Ref<Engine::Transform> originTransform;
    Engine::Vector3 originLocalPosition;
    Engine::Vector3 originLocalDirectionEuler;
    Engine::Vector3 originLocalDirection{0.0f, 0.0f, 1.0f};

protected:
    void Awake() override;

private:
    bool BitSet() const;
};

} // namespace Vorn::Gameplay::Weapons
