#pragma once
// A part of the weapon model (usually the barrel with its muzzle) that turns towards the weapon's aim
// point, at most maxRotationAngle away from its rest pose. It turns every frame and on every status
// update, before the shooters hear it, so a shot is computed from where the part already points. Only
// while the weapon is Active and its hero Healthy; otherwise it keeps its last rotation. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "paint/weapons/IWeaponElementStateUpdateListener.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/WeaponAimWorldPositionProvider.h"
#include "paint/weapons/WeaponStatus.h"

namespace Vorn::Gameplay::Weapons {

class WeaponElementRotateTowardsAim : public WeaponController,
                                      public IWeaponElementStateUpdateListener,
                                      public IWeaponStatusUpdateListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponElementRotateTowardsAim")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnReady() override;
    void OnUpdate() override;
    /// A re-attached element takes its new place as the rest pose.
    void OnWeaponElementStateUpdated(WeaponElement& element) override;
    int WeaponStatusOrder() const override { return -999; }
    void OnWeaponStatusUpdated() override;
    void RotateTowardsAim();

    Engine::Ref<WeaponAimWorldPositionProvider> weaponAim;
    Engine::Ref<WeaponStatus> status;
    float maxRotationAngle = 10.0f;
    float paintingOffsetX = 0.0f;
    float focusingOffsetX = 0.0f;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Transform> parentTrans;
    Engine::Quaternion defaultLocalRotation = Engine::Quaternion::identity;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StoreRestPose();
};

} // namespace Vorn::Gameplay::Weapons
