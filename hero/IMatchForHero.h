#pragma once
// The match as the hero sees it: the running mode's hit-point rules, a record's readiness, attack and data
// texts, the hero configuration of a hero id, the match hub's knock-out and kill raises, and the hub's
// events the hero's components follow (IMatchEventListener). The match lies above this folder and
// installs its implementation at start-up; until then (and in tests without a match) NoMatchForHero
// answers: no mode rules, every record ready, attack 0, no data, the default configuration, raises and
// subscriptions that reach nobody. The hero runs its rules on the authority; main thread.

#include "hero/DamageInfo.h"
#include "models/HeroConfig.h"
#include "netplay/HealthState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vorn::Networking {
class IPlayerData;
class NetworkCharacter;
} // namespace Vorn::Networking

namespace Vorn::Character {

/// The hero-status rules of the running mode's settings.
struct ModeRules {
    HeroStatusAction onHitpointsLost = HeroStatusAction::KnockOut;
    float selfRevivePerTap = 0.0f;
    float selfReviveDuration = 0.0f;
    float reviveTeammatesFreaquency = 0.0f;
    float reviveTeammatesDuration = 0.0f;
};

/// The hub's events a listener follows, combined with |.
enum class MatchEvents : std::uint8_t {
    None = 0,
    PlayerTookDamage = 1 << 0,
    PlayerKnockedOut = 1 << 1,
    PlayerKilled = 1 << 2,
    HealthStateChange = 1 << 3,
    PlayerTeamChanged = 1 << 4,
};

constexpr MatchEvents operator|(MatchEvents a, MatchEvents b) {
    return static_cast<MatchEvents>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool Follows(MatchEvents set, MatchEvents event) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(event)) != 0;
}

/// The match hub's events as a hero's component follows them, subscribed through IMatchForHero. Each runs
/// during the hub's raise, on the machine that raised it (see IMatchForNetplay for damage and health
/// state; knock-outs and kills are raised on the authority, and on each client from its call); a listener
/// overrides the ones it follows.
class IMatchEventListener {
public:
    virtual ~IMatchEventListener() = default;

    /// Aggressor, victim, value, type, flags.
    virtual void OnPlayerTookDamage(Networking::IPlayerData* /*aggressor*/,
                                    Networking::IPlayerData* /*victim*/, std::uint16_t /*value*/,
                                    std::uint8_t /*type*/, std::uint8_t /*flags*/) {}
    /// Aggressor (may be null), victim, type, flags.
    virtual void OnPlayerKnockedOut(Networking::IPlayerData* /*aggressor*/,
                                    Networking::IPlayerData* /*victim*/, std::uint8_t /*type*/,
                                    std::uint8_t /*flags*/) {}
    virtual void OnPlayerKilled(Networking::IPlayerData* /*aggressor*/, Networking::IPlayerData* /*victim*/,
                                std::uint8_t /*type*/, std::uint8_t /*flags*/) {}
    /// A character's new health state.
    virtual void OnHealthStateChange(Networking::NetworkCharacter* /*character*/, HealthState /*state*/) {}
    /// Player, new team id.
    virtual void OnPlayerTeamChanged(Networking::IPlayerData* /*player*/, std::uint8_t /*teamId*/) {}
};

class IMatchForHero {
public:
    using Record = Networking::IPlayerData;
    using Config = Lumio::Shared::Models::HeroConfig;

    virtual ~IMatchForHero() = default;

    /// The running mode's rules; none without a mode. Authority, when a hero sets up and when its hit
    /// points run out.
    virtual std::optional<ModeRules> CurrentModeRules() = 0;
    /// Whether the record has finished loading. Any machine, while a hero waits for its record.
    virtual bool IsReady(const Record& record) = 0;
    /// The record's attack with its multipliers. Authority, when a hero's blow is turned into damage.
    virtual float AttackValue(const Record& record) = 0;
    /// The raw text stored under the key in the record's data, when there is one. Authority for the
    /// extra actions, every machine with graphics for the skin and costume, as a hero starts up.
    virtual std::optional<std::string> Data(const Record& record, const std::string& key) = 0;
    /// The shared configuration of a hero id (one per id, so one critical-hit countdown per hero kind);
    /// null keeps the hero's own. Any machine, in the hero's Start.
    virtual std::shared_ptr<Config> HeroConfig(const std::string& heroId) = 0;

    /// Raised by the victim's status: aggressor (may be null), victim, damage type, damage flags.
    /// Authority, when a hero's hit points run out under the knock-out (kill) rule.
    virtual void RaiseOnPlayerKnockOut(Record* aggressor, Record* victim, std::uint8_t type,
                                       std::uint8_t flags) = 0;
    virtual void RaiseOnPlayerKilled(Record* aggressor, Record* victim, std::uint8_t type,
                                     std::uint8_t flags) = 0;

    /// Adds the listener to the hub's events it follows (damage, knock-outs, kills, health states, team
    /// changes); it stays alive until removed. Any machine, as the hero's components set up.
    virtual void Subscribe(IMatchEventListener& listener, MatchEvents events) = 0;
    /// Removes the listener from every hub event it was added to; nothing for one never added. Any
    /// machine, as the hero's components are destroyed.
    virtual void Unsubscribe(IMatchEventListener& listener) = 0;

    /// The installed match, or NoMatchForHero when none is.
    static IMatchForHero& Get() { return installed_ != nullptr ? *installed_ : None(); }
    /// Installs the match (not owned; it outlives its installation); null restores NoMatchForHero.
    static void Install(IMatchForHero* match) { installed_ = match; }
    static bool IsInstalled() { return installed_ != nullptr; }
    /// Back to NoMatchForHero (tests).
    static void Reset() { installed_ = nullptr; }

private:
    static IMatchForHero& None();
    static inline IMatchForHero* installed_ = nullptr;
};

/// No match: what the hero sees before the match is installed, and in tests of the hero alone.
class NoMatchForHero : public IMatchForHero {
public:
    std::optional<ModeRules> CurrentModeRules() override { return std::nullopt; }
    bool IsReady(const Record&) override { return true; }
    float AttackValue(const Record&) override { return 0.0f; }
    std::optional<std::string> Data(const Record&, const std::string&) override { return std::nullopt; }
    std::shared_ptr<Config> HeroConfig(const std::string&) override { return nullptr; }
    void RaiseOnPlayerKnockOut(Record*, Record*, std::uint8_t, std::uint8_t) override {}
    void RaiseOnPlayerKilled(Record*, Record*, std::uint8_t, std::uint8_t) override {}
    void Subscribe(IMatchEventListener&, MatchEvents) override {}
    void Unsubscribe(IMatchEventListener&) override {}
};

} // namespace Vorn::Character
