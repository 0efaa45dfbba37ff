#pragma once
// Told when the weapon element above it has been attached to its bone or taken back off.

namespace Vorn::Gameplay::Weapons {

class WeaponElement;

class IWeaponElementStateUpdateListener {
public:
    virtual ~IWeaponElementStateUpdateListener() = default;
    virtual void OnWeaponElementStateUpdated(WeaponElement& element) = 0;
};

} // namespace Vorn::Gameplay::Weapons
