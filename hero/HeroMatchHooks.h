#pragma once
// What the hero uses of the match above this folder: the running mode's hit-point rules, a record's
// attack value and data texts, the hero configuration of a hero id, and the match hub's knock-out and
// kill raises. The match installs them at start and forwards its hub's damage, knock-out, kill and
// health-state events
// into the class-wide events here. An unset hook reads as "nothing": no mode rules, ready records, attack 0,
// no data, the default configuration, raises that reach nobody. Main thread.

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "hero/DamageInfo.h"
#include "models/HeroConfig.h"
#include "netplay/HealthState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

struct HeroMatchHooks {
    using Record = Networking::IPlayerData;
    using Config = Lumio::Shared::Models::HeroConfig;

    std::function<std::optional<ModeRules>()> modeRules;
    /// Whether the record is ready; unset, every record counts as ready.
    std::function<bool(const Record&)> isReady;
    /// The record's attack with its multipliers.
    std::function<float(const Record&)> attackValue;
    /// The raw text stored under the key in the record's data, when there is one.
    std::function<std::optional<std::string>(const Record&, const std::string& key)> data;
    /// The shared configuration of a hero id (one per id, so one critical-hit countdown per hero kind).
    std::function<std::shared_ptr<Config>(const std::string& heroId)> heroConfig;
    /// Aggressor (may be null), victim, damage type, damage flags.
    std::function<void(Record*, Record*, std::uint8_t, std::uint8_t)> raiseOnPlayerKnockOut;
    std::function<void(Record*, Record*, std::uint8_t, std::uint8_t)> raiseOnPlayerKilled;

    /// The hub's events as the match forwards them: aggressor, victim, value, type, flags.
    static inline Engine::Event<Record*, Record*, std::uint16_t, std::uint8_t, std::uint8_t> OnPlayerTookDamage;
    /// Aggressor (may be null), victim, type, flags.
    static inline Engine::Event<Record*, Record*, std::uint8_t, std::uint8_t> OnPlayerKnockedOut;
    static inline Engine::Event<Record*, Record*, std::uint8_t, std::uint8_t> OnPlayerKilled;
    /// A character's new health state.
    static inline Engine::Event<Networking::NetworkCharacter*, HealthState> OnHealthStateChange;
    /// Player, new team id.
    static inline Engine::Event<Record*, std::uint8_t> OnPlayerTeamChanged;

    static HeroMatchHooks& Get() {
        static HeroMatchHooks hooks;
        return hooks;
    }
    /// Every hook unset and every event emptied (tests).
    static void Reset();

    /// Calls the hook when it is set; a hook's exception is logged.
    template <class F, class... Args>
    static void Raise(const F& hook, Args&&... args) {
        if (hook) {
            Engine::Debug::Guarded([&] { hook(std::forward<Args>(args)...); });
        }
    }
};

} // namespace Vorn::Character
