#pragma once
// The rule book of a hero's health, energy and stamina on the authority: it applies every hit, knocks the
// hero out or kills it, raises the damage and health-state events, dazes after heavy hits, regenerates,
// revives an unconscious hero (Jump taps and holds, or a teammate), refills stamina and grants Super
// energy for hits, knock-outs and kills. The numbers live in the networked character, which replicates
// them; on a pure client this only reads them.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "hero/DamageInfo.h"
#include "hero/IMatchForHero.h"
#include "hero/LiftedByInfo.h"
#include "models/EnergyConfig.h"
#include "netplay/HealthState.h"

#include <cstdint>
#include <optional>

namespace Vorn::Networking {
class IPlayerData;
class NetworkCharacter;
} // namespace Vorn::Networking

namespace Vorn::Gameplay::Weapons {
class Weapon;
}

namespace Vorn::Character {

class Hero;
class Superpower;

class StatusHandler : public Engine::Behaviour, public IMatchEventListener {
    ENGINE_TYPE("Vorn.Character.StatusHandler")
public:
    StatusHandler() = default;
    StatusHandler& operator=(const StatusHandler& other);

    /// On the authority: full stamina, health from the record's hit points, the mode's rules, and the
    /// match's damage, knock-out and kill events.
    void Setup(Hero& hero);
    /// Stops listening to the match events.
    void OnHeroDestroyed();

    /// The entry point of every hit.
    void AddDamage(const DamageInfo& damage);
    void KnockOut(const DamageInfo& damage);
    void Kill(const DamageInfo& damage);

    /// Adds Super energy (not gated by the energy switches); tiny deltas are ignored.
    void ModifyEnergy(float delta);
    /// False without change when the stamina cannot pay `fraction` of the hero's consumption.
    bool ConsumeStamina(float fraction);

    Character::HealthState GetHealthState() const;
    /// A different state is written to the character; a state other than unconscious ends a revive.
    void SetHealthState(Character::HealthState state);
    float Health() const;
    void SetHealth(float value);
    float Energy() const;
    void SetEnergy(float value);
    float Stamina() const;
    const DamageInfo& LastDamage() const { return lastDamage_; }
    float LastHealthDamageTimestamp() const { return lastHealthDamageTimestamp_; }

    /// The per-frame rules, run by the hero on the authority.
    void Tick();
    void FixedTick() {}

    Engine::Ref<Hero> hero;
    /// On its own object, which the Super's maker destroys.
    Engine::Ref<Superpower> superpower;
    /// The hero's paint weapon, set by the weapon's start-up.
    Engine::Ref<Gameplay::Weapons::Weapon> weapon;
    bool collectEnergy = true;
    Lumio::Shared::Models::EnergyConfig energyConfig;
    IndirectlyAttackedByInfo IndirectlyAttackedBy;
    LiftedByInfo LiftedBy;
    Engine::Event<Hero*, const DamageInfo&> OnDamageReceived;
    Engine::Event<Character::HealthState> OnHealthStateChanged;
    float ignoreDamageUntil = 0.0f;
    std::optional<ModeRules> modeSettings;
    std::uint16_t maxHealth = 0;
    float lastAttackTimestamp = 0.0f;
    float lastHealthRegenTimestamp = 0.0f;
    float nextStaminaRefill = 0.0f;
    float nextSelfReviveTimestamp = 0.0f;
    float beingRevivedByTeammateUntil = 0.0f;

private:
    using Record = Networking::IPlayerData;

    Networking::NetworkCharacter* Net() const;
    Record* OwnRecord() const;
    bool IsOwn(const Record* record) const;
    void Revive();
    void Regenerate();
    void RefillStamina();
    void OnPlayerTookDamage(Record* aggressor, Record* victim, std::uint16_t value, std::uint8_t type,
                            std::uint8_t flags) override;
    void OnPlayerKnockedOut(Record* aggressor, Record* victim, std::uint8_t type,
                            std::uint8_t flags) override;
    void OnPlayerKilled(Record* aggressor, Record* victim, std::uint8_t type, std::uint8_t flags) override;
    void Unsubscribe();

    void OnDestroy() override;

    DamageInfo lastDamage_;
    float lastHealthDamageTimestamp_ = 0.0f;
    bool subscribed_ = false;
};

} // namespace Vorn::Character
