/*
 * Sets off an explosion at a knocked-out player's hero when this weapon's owner scored the
 * knock-out with paint. OnReady subscribes to the match-wide event, OnDestroy takes the
 * subscription back, and the handler filters by damage type and aggressor before calling the hook.
 */
#include "paint/weapons/WeaponKnockOutExplosion.h"

#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/PaintExplosionHook.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

void WeaponKnockOutExplosion::OnReady() {
    PaintWeaponSettingsProvider<KnockOutExplosionSettings>::OnReady();
    // Only the authority subscribes, and only once, so a repeated OnReady cannot add a second
    // handler and a second explosion.
    if (!Netcode::AuthoritySide(*this) || subscribed_) {
        return;
    }
    ModeEventsBase::OnPlayerKnockedOut.Add(
        Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                       std::uint8_t>::Bind<&WeaponKnockOutExplosion::OnPlayerKnockedOut>(this));
    subscribed_ = true;
}

void WeaponKnockOutExplosion::OnDestroy() {
    if (subscribed_) {
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                           std::uint8_t>::Bind<&WeaponKnockOutExplosion::OnPlayerKnockedOut>(this));
        subscribed_ = false;
    }
    PaintWeaponSettingsProvider<KnockOutExplosionSettings>::OnDestroy();
}

void WeaponKnockOutExplosion::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type,
                                                 std::uint8_t /*flags*/) {
    const auto kind = static_cast<Character::DamageType>(type);
    if (kind != Character::DamageType::PaintProjectile && kind != Character::DamageType::PaintMelee) {
        return;
    }
    // The owner is looked up per event, so a later change of owner is followed. The null test
    // keeps an ownerless weapon from matching a knock-out without an aggressor.
    if (aggressor == nullptr || aggressor != WeaponTargets::OwnerRecord(weapon.Get())) {
        return;
    }
    const Character::Hero* hero = WeaponTargets::HeroOf(victim);
    const std::optional<Engine::Vector3> breast = hero != nullptr ? hero->BreastPosition() : std::nullopt;
    // Without a breast position or a set hook the knock-out passes with no explosion.
    if (breast && PaintExplosionHook::Explosion) {
        PaintExplosionHook::Explosion(aggressor, *breast, Settings().radius, Settings().duration);
    }
}

} // namespace Vorn::Gameplay::Weapons
