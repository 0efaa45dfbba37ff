#pragma once
// On the phone that controls the hero: while the weapon is Active the follow camera takes the player's
// preset plus the weapon's adjustment (closer, offset for aiming); in every other state, and once the
// component is gone, the player's own preset. Elsewhere it removes itself. Main thread.

#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/core/Ref.h"
#include "models/GraphicsSettings.h"
#include "paint/weapons/CameraPresetFields.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponAdjustCamera : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAdjustCamera")
public:
    using CameraPreset = Lumio::Shared::Models::GraphicsSettings::CameraPreset;

    static const Engine::FieldTable& DesignerFields();
    WeaponAdjustCamera& operator=(const WeaponAdjustCamera& other);

    /// The player's preset plus the adjustment: orbits and dead-zone sizes summed, the curvature clamped to
    /// 0..1 and the screen position to -0.5..0.5, the dead zone's switch the adjustment's.
    static CameraPreset Adjust(const CameraPreset& settings, const CameraPreset& adjust);
    /// Pushes the preset into the rig, unless it is the one applied last or the hero is not this phone's.
    void Apply(const CameraPreset* preset);

    void OnReady() override;
    void OnWeaponStateChange(std::uint16_t newState) override;

    CameraPreset preset; // the weapon's adjustment; designer-set
    CameraPreset defaultSettings;
    CameraPreset adjustedSettings;
    const CameraPreset* current = nullptr;
    Engine::Ref<Engine::RotationComposer> rotationComposer;
    Engine::Ref<Engine::OrbitalFollow> cameraOrbit;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HeroIsControlledHere() const;
    /// The preset for a state: the adjusted one for Active only.
    const CameraPreset* PresetFor(std::uint16_t state) const;
};

} // namespace Vorn::Gameplay::Weapons
