#pragma once
// The ink refill, on the authority: the weapon starts with the initial ink when it is ready, then every
// 0.25 s of game time a Healthy hero's ink below 100 grows by a quarter of the rate its state gives (while
// swimming, the rate of the paint under it). Clients lose the component; they see the synchronised ink.

#include "engine/core/Ref.h"
#include "paint/weapons/InkSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"

namespace Vorn::Gameplay::Weapons {

class PaintWeapon;
class ISwimmerTerritory;

class WeaponInkController : public PaintWeaponSettingsProvider<InkSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponInkController")
public:
    /// Seconds of game time between two refill steps.
    static constexpr float StepSeconds = 0.25f;

    static const Engine::FieldTable& DesignerFields();
    WeaponInkController& operator=(const WeaponInkController& other);

    /// Ink per second for a weapon state and, while swimming, the swimmer's paint.
    static float RestorePerSecond(const InkSettings& settings, std::uint16_t state,
                                  const ISwimmerTerritory* swim);

    void OnReady() override;
    void OnUpdate() override;

    Engine::Ref<PaintWeapon> paintWeapon;    // designer-set; the weapon itself when left empty
    Engine::Ref<WeaponController> paintSwim; // the weapon's swimming controller; designer-set
    float nextUpdateTime = 0.0f;

private:
    PaintWeapon* Target() const;
};

} // namespace Vorn::Gameplay::Weapons
