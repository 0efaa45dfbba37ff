/*
 * Listens to match-wide damage and knock-out events and changes the energy of the hero whose
 * player caused them. Two components share one shape: Awake decides whether the component stays
 * and copies the listed damage types into a set, OnReady looks up the owning player and
 * subscribes, and OnDestroy unsubscribes. The handlers go through EnergyModifierRule, where Counts
 * filters by type and flags and Give applies the value.
 */
#include "paint/weapons/WeaponEnergyModifiers.h"

#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/WeaponTargets.h"

#include <cmath>

namespace Vorn::Gameplay::Weapons {

namespace {

template <class Settings>
bool Changes(const Settings& settings) {
    // The size is compared, so a negative value such as -5 also counts as a change, while exactly
    // 0.001 does not. With no listed types Counts would reject each event, so there would be
    // nothing to listen for.
    return std::abs(settings.value) > EnergyModifierRule::MinValue && !settings.types.empty();
}

} // namespace

bool EnergyModifierRule::Counts(const std::set<Character::DamageType>& types, Character::DamageFlags allowed,
                                std::uint8_t type, std::uint8_t flags) {
    if (types.count(static_cast<Character::DamageType>(type)) == 0) {
        return false;
    }
    const auto mask = static_cast<std::uint8_t>(allowed);
    // A zero mask accepts any flags. Otherwise a single bit outside the mask rejects the event:
    // with a mask of 6, flags 2 pass (2 & ~6 is 0), but flags 10 fail because 8 remains. Flags of
    // 0 pass whatever the mask.
    return mask == 0 || (flags & ~mask) == 0;
}

void EnergyModifierRule::Give(PlayerData* player, float value) {
    Character::Hero* hero = WeaponTargets::HeroOf(player);
    // A player without a hero or status handler at this moment gets nothing, and the energy is not
    // kept for later.
    if (Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr) {
        status->ModifyEnergy(value);
    }
}

void WeaponDamageEnergyModifier::Awake() {
    PaintWeaponSettingsProvider<DamageEnergyModifierSettings>::Awake();
    if (!Netcode::AuthoritySide(*this) || !Changes(Settings())) {
        Destroy();
        return;
    }
    // The types are copied once, so a later change to the settings' list does not reach Counts,
    // while flags and value are read afresh on each event.
    damageTypes = {Settings().types.begin(), Settings().types.end()};
}

void WeaponDamageEnergyModifier::OnReady() {
    PaintWeaponSettingsProvider<DamageEnergyModifierSettings>::OnReady();
    player = WeaponTargets::OwnerRecord(weapon.Get());
    if (!subscribed_) {
        ModeEventsBase::OnPlayerTookDamage.Add(
            Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                           std::uint8_t>::Bind<&WeaponDamageEnergyModifier::OnPlayerTookDamage>(this));
        subscribed_ = true;
    }
}

void WeaponDamageEnergyModifier::OnDestroy() {
    if (subscribed_) {
        ModeEventsBase::OnPlayerTookDamage.Remove(
            Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                           std::uint8_t>::Bind<&WeaponDamageEnergyModifier::OnPlayerTookDamage>(this));
        subscribed_ = false;
    }
    PaintWeaponSettingsProvider<DamageEnergyModifierSettings>::OnDestroy();
}

// The damage amount plays no part: a hit of 1 and a hit of 50 give the same energy.
void WeaponDamageEnergyModifier::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* /*victim*/,
                                                    std::uint16_t /*damage*/, std::uint8_t type,
                                                    std::uint8_t flags) {
    // A missing aggressor is ruled out first, because player can be null too and two nulls would
    // compare equal.
    if (aggressor != nullptr && aggressor == player.Get() &&
        EnergyModifierRule::Counts(damageTypes, Settings().flags, type, flags)) {
        EnergyModifierRule::Give(aggressor, Settings().value);
    }
}

void WeaponKnockOutEnergyModifier::Awake() {
    PaintWeaponSettingsProvider<KnockOutEnergyModifierSettings>::Awake();
    if (!Netcode::AuthoritySide(*this) || !Changes(Settings())) {
        Destroy();
        return;
    }
    damageTypes = {Settings().types.begin(), Settings().types.end()};
}

void WeaponKnockOutEnergyModifier::OnReady() {
    PaintWeaponSettingsProvider<KnockOutEnergyModifierSettings>::OnReady();
    player = WeaponTargets::OwnerRecord(weapon.Get());
    if (!subscribed_) {
        ModeEventsBase::OnPlayerKnockedOut.Add(
            Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                           std::uint8_t>::Bind<&WeaponKnockOutEnergyModifier::OnPlayerKnockedOut>(this));
        subscribed_ = true;
    }
}

void WeaponKnockOutEnergyModifier::OnDestroy() {
    // Stays false when the component goes before OnReady has run, and then there is no handler to
    // remove.
    if (subscribed_) {
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                           std::uint8_t>::Bind<&WeaponKnockOutEnergyModifier::OnPlayerKnockedOut>(this));
        subscribed_ = false;
    }
    PaintWeaponSettingsProvider<KnockOutEnergyModifierSettings>::OnDestroy();
}

void WeaponKnockOutEnergyModifier::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* /*victim*/,
                                                      std::uint8_t type, std::uint8_t flags) {
    if (aggressor != nullptr && aggressor == player.Get() &&
        EnergyModifierRule::Counts(damageTypes, Settings().flags, type, flags)) {
        EnergyModifierRule::Give(aggressor, Settings().value);
    }
}

} // namespace Vorn::Gameplay::Weapons
