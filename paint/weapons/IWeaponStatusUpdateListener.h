#pragma once

namespace Vorn::Gameplay::Weapons {

/// Hears a weapon's shooting status change; lower orders hear it first.
class IWeaponStatusUpdateListener {
public:
    virtual ~IWeaponStatusUpdateListener() = default;
    virtual int WeaponStatusOrder() const = 0;
    virtual void OnWeaponStatusUpdated() = 0;
};

} // namespace Vorn::Gameplay::Weapons
