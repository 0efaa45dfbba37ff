#pragma once
// Whether the umbrella's canopy is open, on every machine, and on the authority its breaking and mending.
// The canopy is open while the hero is Healthy, the weapon Active, the canopy unbroken with health left,
// and the shut-out time after the last barrel-0 shot or the last leaving of Active has passed. A broken
// canopy regains canopyRegenValue every canopyRegenInterval until full. The authority switches the
// canopy colliders with it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "online/containers/DataContainerValueType.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/UmbrellaCanopySettings.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class UmbrellaPaintWeapon;
class WeaponAssaultStatus;
class WeaponUmbrellaCanopyDamageableObject;

class WeaponUmbrellaCanopy : public PaintWeaponSettingsProvider<UmbrellaCanopySettings>,
                             public IWeaponStatusUpdateListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponUmbrellaCanopy")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponUmbrellaCanopy& operator=(const WeaponUmbrellaCanopy& other);

    /// The regeneration sum, in 32 bits: a 16-bit sum would wrap for large values and shrink the health.
    static std::uint32_t Regenerated(std::uint16_t health, std::uint16_t regen);

    int WeaponStatusOrder() const override { return 0; }
    /// A barrel-0 shot in the received status shuts the canopy for minIdleTimeToOpenCanopy.
    void OnWeaponStatusUpdated() override;
    void OnReady() override;
    void OnUpdate() override;
    /// Leaving Active shuts the canopy for minIdleTimeToOpenCanopy as a shot does.
    void OnWeaponStateChange(std::uint16_t newState) override;
    void SetCanopyState(bool open);

    Engine::Ref<WeaponAssaultStatus> status;
    Engine::Ref<WeaponUmbrellaCanopyDamageableObject> canopyDamageableObject;
    std::vector<Engine::Ref<Engine::Collider>> canopyColliders;
    /// Told when the canopy opens or shuts.
    Networking::DataContainerValueType<bool> IsOpen;
    Engine::Ref<UmbrellaPaintWeapon> umbrellaWeapon;
    float delayCanopyUntil = 0.0f;
    float nextRegenTime = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BreakAndMend(UmbrellaPaintWeapon& umbrella);
    void SwitchColliders(bool open);
    bool registered_ = false;
};

} // namespace Vorn::Gameplay::Weapons
