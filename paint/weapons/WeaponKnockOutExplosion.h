#pragma once
// A burst of paint around every hero the weapon's player knocks out with paint (a paint projectile or a
// paint melee hit), through the arena's paint explosion. Authority only. Main thread.

#include "paint/weapons/KnockOutExplosionSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"

#include <cstdint>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class WeaponKnockOutExplosion : public PaintWeaponSettingsProvider<KnockOutExplosionSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponKnockOutExplosion")
public:
    void OnReady() override;

protected:
    void OnDestroy() override;

private:
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Weapons
