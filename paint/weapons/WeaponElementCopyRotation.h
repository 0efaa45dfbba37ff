#pragma once
// A part of the weapon model that takes the world rotation of another transform plus a fixed offset,
// every frame and on every status update before the shooters hear it; only while the weapon is Active
// and its hero Healthy. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/WeaponStatus.h"

namespace Vorn::Gameplay::Weapons {

class WeaponElementCopyRotation : public WeaponController, public IWeaponStatusUpdateListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponElementCopyRotation")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnReady() override;
    void OnUpdate() override;
    int WeaponStatusOrder() const override { return -999; }
    void OnWeaponStatusUpdated() override;
    virtual void CopyRotation();

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<WeaponStatus> status;
    /// Euler degrees.
    Engine::Vector3 rotationOffset;
    Engine::Ref<Engine::Transform> trans;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay::Weapons
