#pragma once
// What the networked player and character use of the match above this layer: the player records, the
// match host's admission and record spawning, the scene settings, and the match event hub's raises. The
// match installs them at start; an unset hook reads as "nothing": no records, no roster (nobody but a
// host's own player is admitted), no scene settings, and raises that reach nobody. Main thread.

#include "engine/core/Log.h"
#include "netplay/HealthState.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Networking {

class IHero;
class IMatchHubListener;
class IPlayerData;
class NetworkCharacter;
class NetworkPlayer;
struct InitialPlayerDataSettings;

struct MatchHooks {
    /// The live player records in registry order, those being destroyed left out.
    std::function<std::vector<IPlayerData*>()> records;
    /// Whether the player id is one of this match's players (a dedicated server's assigned and room
    /// users; a phone host's own player).
    std::function<bool(const std::string& playerId)> isOnRoster;
    /// Creates or reuses the player's record for an admitted networked player (authority).
    std::function<void(NetworkPlayer& player, const InitialPlayerDataSettings& settings)> spawnPlayerData;
    /// The scene's settings singleton exists.
    std::function<bool()> hasSceneSettings;
    /// A client's game UI resets its gameplay input controls; unset without a game UI.
    std::function<void()> resetClientInput;

    // The match event hub.
    std::function<void(NetworkCharacter&)> raiseOnControllerAssigned;
    std::function<void(NetworkCharacter&, std::uint8_t energy, int delta)> raiseOnEnergyChange;
    std::function<void(NetworkCharacter&, std::uint8_t stamina, int delta)> raiseOnStaminaChange;
    std::function<void(NetworkCharacter&, std::uint16_t health, int delta)> raiseOnHealthChange;
    std::function<void(NetworkCharacter&, Character::HealthState)> raiseOnHealthStateChange;
    std::function<void(NetworkCharacter&, bool)> raiseOnIsBeingRevivedChange;
    /// Damage dealt by the local player, then every damage: aggressor, victim, value, type, flags.
    std::function<void(IPlayerData*, IPlayerData*, int, std::uint8_t, std::uint8_t)>
        raiseOnLocalPlayerTookDamage;
    std::function<void(IPlayerData*, IPlayerData*, int, std::uint8_t, std::uint8_t)> raiseOnPlayerTookDamage;
    std::function<void(NetworkPlayer&)> raiseOnPlayerIdAssigned;

    /// Adds (removes) the listener's handlers to (from) the hub's energy, health, health-state, team and
    /// local-damage events; the listener must stay alive until it is removed.
    std::function<void(IMatchHubListener&)> subscribeHub;
    std::function<void(IMatchHubListener&)> unsubscribeHub;
    /// The hero has finished its set-up (its ready flag); unset reads as not ready.
    std::function<bool(const IHero&)> heroIsReady;

    static MatchHooks& Get() {
        static MatchHooks hooks;
        return hooks;
    }
    /// Every hook unset (tests).
    static void Reset() { Get() = MatchHooks{}; }

    // Lookups over `records`.
    static std::vector<IPlayerData*> Records() {
        return Get().records ? Get().records() : std::vector<IPlayerData*>{};
    }
    static IPlayerData* FindById(const std::string& playerId);
    static IPlayerData* FindByNetId(std::uint32_t netId);

    /// Calls the hook when it is set; a hook's exception is logged.
    template <class F, class... Args>
    static void Raise(const F& hook, Args&&... args) {
        if (hook) {
            Engine::Debug::Guarded([&] { hook(std::forward<Args>(args)...); });
        }
    }
};

} // namespace Vorn::Networking
