#pragma once
// Super energy for what the weapon's player does: the damage modifier changes the own hero's energy on
// each hit of a listed damage type the player deals, the knock-out modifier on each knock-out. Only
// events whose flags all lie within the settings' flags count (no flags required: any). Authority only,
// and only when the settings change something. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/DamageInfo.h"
#include "paint/weapons/DamageEnergyModifierSettings.h"
#include "paint/weapons/KnockOutEnergyModifierSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"

#include <cstdint>
#include <set>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

struct EnergyModifierRule {
    /// Below this size a value changes nothing and the component leaves.
    static constexpr float MinValue = 0.001f;
    /// Whether an event of the player's with this type and these flags counts.
    static bool Counts(const std::set<Character::DamageType>& types, Character::DamageFlags allowed,
                       std::uint8_t type, std::uint8_t flags);
    /// Gives the own hero of `player` the energy.
    static void Give(PlayerData* player, float value);
};

class WeaponDamageEnergyModifier : public PaintWeaponSettingsProvider<DamageEnergyModifierSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponDamageEnergyModifier")
public:
    void OnReady() override;

    Engine::Ref<PlayerData> player;
    std::set<Character::DamageType> damageTypes;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t type, std::uint8_t flags);
    bool subscribed_ = false;
};

class WeaponKnockOutEnergyModifier : public PaintWeaponSettingsProvider<KnockOutEnergyModifierSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponKnockOutEnergyModifier")
public:
    void OnReady() override;

    Engine::Ref<PlayerData> player;
    std::set<Character::DamageType> damageTypes;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Weapons
