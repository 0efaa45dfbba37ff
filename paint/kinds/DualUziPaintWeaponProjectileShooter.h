#pragma once
// The dual uzis' trigger on the authority: the assault trigger over two barrels, each shot switching to
// the other one, so the first shot leaves the right barrel and they alternate. Removes itself off the
// authority. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/weapons/DualUziSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"

namespace Vorn::Gameplay::Weapons {

class PaintWeapon;
class WeaponAssaultStatus;
class WeaponProjectileOriginProvider;

class DualUziPaintWeaponProjectileShooter : public PaintWeaponSettingsProvider<DualUziSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.DualUziPaintWeaponProjectileShooter")
public:
    static constexpr int TriggerOrder = -999999;

    static const Engine::FieldTable& DesignerFields();
    DualUziPaintWeaponProjectileShooter& operator=(const DualUziPaintWeaponProjectileShooter& other);

    int Order() const override { return TriggerOrder; }
    void OnReady() override;
    void OnUpdate() override;

    Engine::Ref<WeaponAssaultStatus> status;
    Engine::Ref<WeaponProjectileOriginProvider> leftOriginProvider;
    Engine::Ref<WeaponProjectileOriginProvider> rightOriginProvider;
    /// The barrel that fired last.
    Engine::Ref<WeaponProjectileOriginProvider> originProvider;
    float nextShootTime = 0.0f;
    Engine::Ref<PaintWeapon> paintWeapon;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
