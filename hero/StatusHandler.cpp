/*
 * Runs a hero's health, stamina and energy. The current values live in the network character
 * reached through Net, while timers and rules are kept here. AddDamage lowers health and passes on
 * to KnockOut or Kill, which set the ragdoll state and then tell the match. Tick reads that state
 * to choose between reviving and regenerating. Match events come back through the OnPlayer
 * handlers and turn into energy. Setup has to come first, since it supplies the hero, the maximum
 * health and the subscription.
 */
#include "hero/StatusHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/RagdollState.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Character {

namespace {

using Engine::Mathf;

// A type not listed here is never held back by the repeat check in AddDamage.
bool IsStrike(DamageType type) {
    switch (type) {
    case DamageType::Headbutt:
    case DamageType::LeftPunch:
    case DamageType::RightPunch:
    case DamageType::LeftKick:
    case DamageType::RightKick:
    case DamageType::ThrownObject:
        return true;
    default:
        return false;
    }
}

} // namespace

// Copies only the base part. The hero, the timers and the subscription flag stay with their own
// object; a copied flag would claim a subscription this object never made.
StatusHandler& StatusHandler::operator=(const StatusHandler& other) {
    Behaviour::operator=(other);
    return *this;
}

// Before Setup has stored a hero, the character is looked up on this object. The result can be
// null, so callers check it.
Networking::NetworkCharacter* StatusHandler::Net() const {
    return hero != nullptr ? hero->Character() : GetComponent<Networking::NetworkCharacter>();
}

StatusHandler::Record* StatusHandler::OwnRecord() const {
    Networking::NetworkCharacter* net = Net();
    return net != nullptr ? net->Data() : nullptr;
}

// Compares characters, not record pointers. The check on Net matters because a null from OfRecord
// would otherwise match a handler that has no character itself.
bool StatusHandler::IsOwn(const Record* record) const {
    return record != nullptr && Net() != nullptr && Networking::NetworkCharacter::OfRecord(record) == Net();
}

void StatusHandler::Setup(Hero& owner) {
    // Stored even for an inactive hero, which then gets no starting values and no subscription.
    hero = &owner;
    if (!owner.IsActive()) {
        return;
    }
    Networking::NetworkCharacter* net = Net();
    if (net != nullptr) {
        net->SetStamina(100.0f);
        maxHealth = net->Hitpoints();
        net->SetHealth(maxHealth);
    }
    if (IMatchForHero::IsInstalled()) {
        modeSettings = IMatchForHero::Get().CurrentModeRules();
    }
    // Keeps a repeated Setup from subscribing again.
    if (!subscribed_) {
        subscribed_ = true;
        IMatchForHero::Get().Subscribe(*this, MatchEvents::PlayerTookDamage | MatchEvents::PlayerKnockedOut |
                                                  MatchEvents::PlayerKilled);
    }
}

// Reached from both destruction paths; the flag turns the second call into a no-op and leaves the
// match alone if Setup never subscribed.
void StatusHandler::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    IMatchForHero::Get().Unsubscribe(*this);
}

void StatusHandler::OnHeroDestroyed() {
    Unsubscribe();
}

void StatusHandler::OnDestroy() {
    Unsubscribe();
}

HealthState StatusHandler::GetHealthState() const {
    Networking::NetworkCharacter* net = Net();
    return net != nullptr ? net->GetHealthState() : HealthState::Healthy;
}

void StatusHandler::SetHealthState(HealthState state) {
    Networking::NetworkCharacter* net = Net();
    // An unchanged state ends here, so OnHealthStateChanged is raised for real changes only.
    if (net == nullptr || state == net->GetHealthState()) {
        return;
    }
    net->SetHealthState(state);
    if (state != HealthState::Unconscious) {
        // Zero lies in the past for Revive's time comparison, so help from a teammate does not
        // carry over into a later knock-out.
        beingRevivedByTeammateUntil = 0.0f;
        net->SetIsBeingRevived(false);
    }
    SharedUtility::Tools::SafeInvoke(OnHealthStateChanged, state);
}

float StatusHandler::Health() const {
    Networking::NetworkCharacter* net = Net();
    return net != nullptr ? net->Health() : 0.0f;
}

void StatusHandler::SetHealth(float value) {
    if (Networking::NetworkCharacter* net = Net()) {
        net->SetHealth(value);
    }
}

float StatusHandler::Energy() const {
    Networking::NetworkCharacter* net = Net();
    return net != nullptr ? net->Energy() : 0.0f;
}

void StatusHandler::SetEnergy(float value) {
    if (Networking::NetworkCharacter* net = Net()) {
        net->SetEnergy(value);
    }
}

float StatusHandler::Stamina() const {
    Networking::NetworkCharacter* net = Net();
    return net != nullptr ? net->Stamina() : 0.0f;
}

// Changes of 0.001 or less in either direction are dropped, so an energy reward configured as zero
// causes no write to the character.
void StatusHandler::ModifyEnergy(float delta) {
    if (std::fabs(delta) <= 0.001f) {
        return;
    }
    SetEnergy(Energy() + delta);
}

// Returns whether the action may go ahead. With a consumption of 20 and a fraction of 0.5 the cost
// is 10: a stamina of 8 is refused and left untouched, while 10 is accepted and falls to 0. A
// consumption of zero, or no hero, makes the action free.
bool StatusHandler::ConsumeStamina(float fraction) {
    const float consumption = hero != nullptr ? hero->Config().staminaConsumption : 0.0f;
    if (consumption == 0.0f) {
        return true;
    }
    const float cost = consumption * fraction;
    if (Stamina() < cost) {
        return false;
    }
    // Only a paid action postpones the refill; a refused one leaves the timer as it was. The hero
    // is known to exist here, because without one the consumption is zero and the method has
    // already returned.
    nextStaminaRefill = Engine::Time::time() + hero->Config().refillStaminaDelay;
    if (Networking::NetworkCharacter* net = Net()) {
        net->SetStamina(Stamina() - cost);
    }
    return true;
}

void StatusHandler::AddDamage(const DamageInfo& damage) {
    if (hero == nullptr) {
        return;
    }
    // Both collider types skip every check below, including ignoreDamageUntil and the repeat
    // window, and act whatever the damage value is.
    if (damage.damageType == DamageType::DeadlyCollider) {
        Kill(damage);
        return;
    }
    if (damage.damageType == DamageType::KnockOutCollider) {
        KnockOut(damage);
        return;
    }
    // The window starts at the last hit that took health, and a dropped hit does not extend it.
    // After a punch at 5.00 seconds, a strike by the same aggressor at 5.06 is ignored and one at
    // 5.12 counts.
    const float now = Engine::Time::time();
    // One strike touching several body parts counts once.
    if (IsStrike(damage.damageType) && damage.aggressor != nullptr && damage.aggressor == lastDamage_.aggressor &&
        now - lastHealthDamageTimestamp_ < 0.1f) {
        return;
    }
    RagdollState* ragdoll = hero->Movement.ragdoll;
    if (ragdoll != nullptr &&
        (ragdoll->State() == HeroState::Unconscious || ragdoll->State() == HeroState::Dead)) {
        return;
    }
    const float old = Health();
    if (old < Mathf::Epsilon || damage.value < Mathf::Epsilon || now < ignoreDamageUntil) {
        return;
    }
    // Also restarts the wait before Regenerate may add health.
    lastHealthDamageTimestamp_ = now;
    const float health = Mathf::Clamp(old - damage.value, 0.0f, static_cast<float>(maxHealth));
    SetHealth(health);
    // The loss actually suffered, not the value asked for: 25 damage against 10 health deals 10.
    const float dealt = old - health;
    if (health <= 0.0f) {
        // The match's current rules come first; the copy taken in Setup is used only when no match
        // is installed.
        std::optional<ModeRules> rules =
            IMatchForHero::IsInstalled() ? IMatchForHero::Get().CurrentModeRules() : modeSettings;
        switch (rules.value_or(ModeRules{}).onHitpointsLost) {
        case HeroStatusAction::Kill:
            Kill(damage);
            break;
        case HeroStatusAction::KnockOut:
            KnockOut(damage);
            break;
        case HeroStatusAction::None:
            break;
        }
    }
    // Smaller losses have already lowered health, and may have ended in a knock-out, but they are
    // not remembered as the last damage, raise no event and cause no dizziness.
    if (dealt < 0.5f) {
        return;
    }
    lastDamage_ = damage;
    SharedUtility::Tools::SafeInvoke(OnDamageReceived, damage.aggressor.Get(), damage);
    const bool heavy = HasFlag(damage.damageFlags, DamageFlags::Critical) ||
                       HasFlag(damage.damageFlags, DamageFlags::PowerPunch) ||
                       damage.damageType == DamageType::LeftKick || damage.damageType == DamageType::RightKick ||
                       damage.damageType == DamageType::ThrownObject;
    // Read again because the knock-out above may have changed the state since the check at the
    // start.
    const bool unconscious = ragdoll != nullptr && ragdoll->State() == HeroState::Unconscious;
    // Leaves two seconds of control between two spells of dizziness. With a duration of 1.5, a
    // heavy hit at 10 disables until 11.5, and the next one can only take effect after 13.5.
    if (heavy && !unconscious && now > hero->Movement.disableUntil + 2.0f) {
        hero->Movement.disableUntil = now + hero->Config().dizzinessDuration;
    }
}

namespace {

// Null when the damage has no aggressor or the aggressor has no network character; the match
// events then carry a null aggressor.
Networking::IPlayerData* AggressorRecord(const Engine::Ref<Hero>& aggressor) {
    const Hero* hero = aggressor.Get();
    Networking::NetworkCharacter* net = hero != nullptr ? hero->Character() : nullptr;
    return net != nullptr ? net->Data() : nullptr;
}

} // namespace

void StatusHandler::KnockOut(const DamageInfo& damage) {
    RagdollState* ragdoll = hero != nullptr ? hero->Movement.ragdoll : nullptr;
    // A hero already down is left alone, so one knock-out is reported once.
    if (ragdoll == nullptr || ragdoll->State() == HeroState::Unconscious || ragdoll->State() == HeroState::Dead) {
        return;
    }
    // Health has to be zero for the unconscious state to last. Tick ends that state when health is
    // within one point of the maximum, so a knock-out collider hitting a healthy hero would
    // otherwise wear off at the next Tick.
    SetHealth(0.0f);
    ragdoll->SetState(HeroState::Unconscious);
    Engine::Debug::Guarded([&] {
        IMatchForHero::Get().RaiseOnPlayerKnockOut(AggressorRecord(damage.aggressor), OwnRecord(),
                                                   static_cast<std::uint8_t>(damage.damageType),
                                                   static_cast<std::uint8_t>(damage.damageFlags));
    });
}

void StatusHandler::Kill(const DamageInfo& damage) {
    RagdollState* ragdoll = hero != nullptr ? hero->Movement.ragdoll : nullptr;
    // Unlike KnockOut, this lets an unconscious hero through. From AddDamage that happens only
    // with a deadly collider, since ordinary damage stops at the ragdoll check.
    if (ragdoll == nullptr || ragdoll->State() == HeroState::Dead) {
        return;
    }
    SetHealth(0.0f);
    ragdoll->SetState(HeroState::Dead);
    Engine::Debug::Guarded([&] {
        IMatchForHero::Get().RaiseOnPlayerKilled(AggressorRecord(damage.aggressor), OwnRecord(),
                                                 static_cast<std::uint8_t>(damage.damageType),
                                                 static_cast<std::uint8_t>(damage.damageFlags));
    });
}

void StatusHandler::Tick() {
    RagdollState* ragdoll = hero != nullptr ? hero->Movement.ragdoll : nullptr;
    if (ragdoll == nullptr || ragdoll->State() == HeroState::Dead) {
        return;
    }
    // Stamina is held at full while unconscious, so the hero wakes up with all of it.
    if (ragdoll->State() == HeroState::Unconscious) {
        Revive();
        if (Networking::NetworkCharacter* net = Net()) {
            net->SetStamina(100.0f);
        }
    } else {
        Regenerate();
        RefillStamina();
    }
    // Runs after Revive, so health gained in this Tick counts at once. The margin is one point:
    // with a maximum of 100, a health of 99 is enough to wake up.
    if (ragdoll->State() == HeroState::Unconscious && static_cast<float>(maxHealth) - Health() <= 1.0f) {
        // Revived: the hero falls back into control.
        ragdoll->SetState(HeroState::Fall);
    }
}

void StatusHandler::Revive() {
    Networking::NetworkCharacter* net = Net();
    if (net == nullptr) {
        return;
    }
    const ModeRules rules = modeSettings.value_or(ModeRules{});
    const float now = Engine::Time::time();
    const float full = static_cast<float>(maxHealth);
    float health = Health();
    const bool revivedByTeammate = now < beingRevivedByTeammateUntil;
    // Written only when the value changes, not on every Tick.
    if (revivedByTeammate != net->IsBeingRevived()) {
        net->SetIsBeingRevived(revivedByTeammate);
    }
    if (revivedByTeammate) {
        const float duration = rules.reviveTeammatesDuration;
        if (duration != 0.0f) {
            // The share of full health for the time since the last step, capped so that a long gap
            // does not count in full. With a duration of 4 and reviveTeammatesFreaquency at 0.25,
            // a gap of 0.1 seconds gives 0.025, while a gap of 10 seconds gives 0.0625.
            const float step = Mathf::Clamp01((now - lastHealthRegenTimestamp) / duration);
            health += std::min(step, rules.reviveTeammatesFreaquency / duration) * full;
        }
        lastHealthRegenTimestamp = now;
    }
    if (now < nextSelfReviveTimestamp) {
        return;
    }
    const auto& jump = hero->Input().Jump;
    // A tap gives a fixed share of full health and blocks the next gain for 0.1 seconds. Holding
    // gives 0.2 / selfReviveDuration every 0.2 seconds: with a duration of 5 that is 4 percent a
    // step, so 25 steps restore everything.
    if (jump.JustDown()) {
        health += rules.selfRevivePerTap * full;
        nextSelfReviveTimestamp = now + 0.1f;
    } else if (jump.State() && rules.selfReviveDuration > 0.0f) {
        health += (0.2f / rules.selfReviveDuration) * full;
        nextSelfReviveTimestamp = now + 0.2f;
    }
    health = Mathf::Clamp(health, 0.0f, full);
    if (!Mathf::Approximately(health, Health())) {
        SetHealth(health);
    }
}

void StatusHandler::Regenerate() {
    const Lumio::Shared::Models::HeroConfig& config = hero->Config();
    const float now = Engine::Time::time();
    const float full = static_cast<float>(maxHealth);
    const float health = Health();
    // Regeneration waits until both the last damage taken and the last attack are
    // regenerationDelay old, then advances at most once per regenerationFrequency.
    if (health >= full || now - lastHealthDamageTimestamp_ < config.regenerationDelay ||
        now - lastAttackTimestamp < config.regenerationDelay ||
        now - lastHealthRegenTimestamp <= config.regenerationFrequency) {
        return;
    }
    float gain = 0.0f;
    if (config.fullRegenerationInSeconds != 0.0f) {
        const float t = Mathf::Clamp01((now - lastHealthRegenTimestamp) / config.fullRegenerationInSeconds);
        // The cap limits the first step after a long wait. With a full regeneration in 10 seconds,
        // a frequency of 0.5 and a maximum of 100, a step adds 5 points even if the last one was a
        // minute ago.
        gain = std::min(t, config.regenerationFrequency / config.fullRegenerationInSeconds) * full;
    }
    lastHealthRegenTimestamp = now;
    const float next = Mathf::Clamp(health + gain, 0.0f, full);
    if (next != health) {
        SetHealth(next);
    }
}

void StatusHandler::RefillStamina() {
    const Lumio::Shared::Models::HeroConfig& config = hero->Config();
    const float now = Engine::Time::time();
    const float stamina = Stamina();
    // ConsumeStamina moves nextStaminaRefill forward by the hero's refill delay, so spending
    // stamina pauses the refill.
    if (stamina >= 100.0f || now < nextStaminaRefill) {
        return;
    }
    if (Networking::NetworkCharacter* net = Net()) {
        net->SetStamina(std::min(stamina + 0.3f / config.refillStaminaInSeconds * 100.0f, 100.0f));
    }
    nextStaminaRefill = now + config.regenerationFrequency;
}

// The aggressor's reward depends on the type of hit, while the victim's is the same for all types.
// A hero who hurts himself is treated as the aggressor only, because the victim branch is an
// alternative.
void StatusHandler::OnPlayerTookDamage(Record* aggressor, Record* victim, std::uint16_t /*value*/,
                                       std::uint8_t type, std::uint8_t /*flags*/) {
    if (!collectEnergy || Superpower::DisableEnergyCollection) {
        return;
    }
    if (IsOwn(aggressor)) {
        switch (static_cast<DamageType>(type)) {
        case DamageType::Headbutt:
            ModifyEnergy(energyConfig.headbuttValue);
            break;
        case DamageType::LeftPunch:
        case DamageType::RightPunch:
            ModifyEnergy(energyConfig.punchValue);
            break;
        case DamageType::LeftKick:
        case DamageType::RightKick:
            ModifyEnergy(energyConfig.kickValue);
            break;
        case DamageType::ThrownObject:
            ModifyEnergy(energyConfig.thrownObjectValue);
            break;
        // Other damage types earn the aggressor nothing.
        default:
            break;
        }
    } else if (IsOwn(victim)) {
        ModifyEnergy(energyConfig.damageReceivedValue);
    }
}

void StatusHandler::OnPlayerKnockedOut(Record* aggressor, Record* victim, std::uint8_t /*type*/,
                                       std::uint8_t /*flags*/) {
    if (!collectEnergy || Superpower::DisableEnergyCollection) {
        return;
    }
    // A null aggressor is never the own one, so a knock-out without an aggressor can still pay the
    // victim's share.
    if (IsOwn(aggressor)) {
        ModifyEnergy(energyConfig.knockOutValue);
    } else if (IsOwn(victim)) {
        ModifyEnergy(energyConfig.gotKnockedOutValue);
    }
}

// Only the aggressor gains here; being killed brings no energy.
void StatusHandler::OnPlayerKilled(Record* aggressor, Record* /*victim*/, std::uint8_t /*type*/,
                                   std::uint8_t /*flags*/) {
    if (!collectEnergy || Superpower::DisableEnergyCollection) {
        return;
    }
    if (IsOwn(aggressor)) {
        ModifyEnergy(energyConfig.killValue);
    }
}

} // namespace Vorn::Character
