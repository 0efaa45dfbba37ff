#pragma once
// The match as the networked player and character see it: the player records, the roster and record
// spawning of the match host, the scene settings, the hero's ready flag and the match event hub. The
// match lies above this layer and installs its implementation at start-up; until then (and in tests that
// run no match) NoMatchForNetplay answers: no records, nobody on the roster (only a host's own player is
// admitted), no scene settings, no hero ready, and raises that reach nobody. Main thread.

#include "netplay/HealthState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Networking {

class IHero;
class IMatchHubListener;
class IPlayerData;
class NetworkCharacter;
class NetworkPlayer;
struct InitialPlayerDataSettings;

class IMatchForNetplay {
public:
    virtual ~IMatchForNetplay() = default;

    /// The live player records in registry order, those being destroyed left out. Any machine, whenever a
    /// networked player or character looks its record up.
    virtual std::vector<IPlayerData*> Records() = 0;
    /// Whether the player id is one of this match's players (a dedicated server's assigned and room users).
    /// Authority, when a connection names its player.
    virtual bool IsOnRoster(const std::string& playerId) = 0;
    /// Creates or reuses the record of an admitted networked player. Authority, right after admission.
    virtual void SpawnPlayerData(NetworkPlayer& player, const InitialPlayerDataSettings& settings) = 0;
    /// The scene's settings singleton exists. Authority, on each input message before it is applied.
    virtual bool HasSceneSettings() = 0;
    /// The hero has finished its set-up (its ready flag). Client, each frame until it has.
    virtual bool HeroIsReady(const IHero& hero) = 0;
    /// The least time between two emotes of one player: the scene mode's, 3 s without scene data.
    /// Authority, on each emote a client sends.
    virtual float MinIntervalBetweenChatMessages() { return 3.0f; }

    // The match event hub's raises. Each runs on the machine whose copy of the value changed: the
    // authority when it sets it, a client when the replicated value arrives (a host raises once).
    virtual void RaiseOnControllerAssigned(NetworkCharacter& character) = 0;
    virtual void RaiseOnEnergyChange(NetworkCharacter& character, std::uint8_t energy, int delta) = 0;
    virtual void RaiseOnStaminaChange(NetworkCharacter& character, std::uint8_t stamina, int delta) = 0;
    virtual void RaiseOnHealthChange(NetworkCharacter& character, std::uint16_t health, int delta) = 0;
    virtual void RaiseOnHealthStateChange(NetworkCharacter& character, Character::HealthState state) = 0;
    virtual void RaiseOnIsBeingRevivedChange(NetworkCharacter& character, bool revived) = 0;
    /// Damage dealt by the player this machine controls: aggressor, victim, value, type, flags; raised
    /// just before RaiseOnPlayerTookDamage.
    virtual void RaiseOnLocalPlayerTookDamage(IPlayerData* aggressor, IPlayerData* victim, int value,
                                              std::uint8_t type, std::uint8_t flags) = 0;
    /// Every damage, where it becomes known: a dedicated authority when dealt, a client or host when the
    /// authority's damage message arrives.
    virtual void RaiseOnPlayerTookDamage(IPlayerData* aggressor, IPlayerData* victim, int value,
                                         std::uint8_t type, std::uint8_t flags) = 0;
    /// The player's id was set: authority on admission, client when it arrives.
    virtual void RaiseOnPlayerIdAssigned(NetworkPlayer& player) = 0;

    /// Adds (removes) the listener's handlers to (from) the hub's energy, health, health-state, team and
    /// local-damage events; the listener must stay alive until it is removed. Client, as its component
    /// wakes and is destroyed.
    virtual void SubscribeHub(IMatchHubListener& listener) = 0;
    virtual void UnsubscribeHub(IMatchHubListener& listener) = 0;

    /// The installed match, or NoMatchForNetplay when none is.
    static IMatchForNetplay& Get() { return installed_ != nullptr ? *installed_ : None(); }
    /// Installs the match (not owned; it outlives its installation); null restores NoMatchForNetplay.
    static void Install(IMatchForNetplay* match) { installed_ = match; }
    static bool IsInstalled() { return installed_ != nullptr; }
    /// Back to NoMatchForNetplay (tests).
    static void Reset() { installed_ = nullptr; }

    // Lookups over Records().
    static IPlayerData* FindById(const std::string& playerId);
    static IPlayerData* FindByNetId(std::uint32_t netId);

private:
    static IMatchForNetplay& None();
    static inline IMatchForNetplay* installed_ = nullptr;
};

/// No match: what the networking layer sees before the match is installed, and in tests of this layer.
class NoMatchForNetplay : public IMatchForNetplay {
public:
    std::vector<IPlayerData*> Records() override { return {}; }
    bool IsOnRoster(const std::string&) override { return false; }
    void SpawnPlayerData(NetworkPlayer&, const InitialPlayerDataSettings&) override {}
    bool HasSceneSettings() override { return false; }
    bool HeroIsReady(const IHero&) override { return false; }
    void RaiseOnControllerAssigned(NetworkCharacter&) override {}
    void RaiseOnEnergyChange(NetworkCharacter&, std::uint8_t, int) override {}
    void RaiseOnStaminaChange(NetworkCharacter&, std::uint8_t, int) override {}
    void RaiseOnHealthChange(NetworkCharacter&, std::uint16_t, int) override {}
    void RaiseOnHealthStateChange(NetworkCharacter&, Character::HealthState) override {}
    void RaiseOnIsBeingRevivedChange(NetworkCharacter&, bool) override {}
    void RaiseOnLocalPlayerTookDamage(IPlayerData*, IPlayerData*, int, std::uint8_t, std::uint8_t) override {}
    void RaiseOnPlayerTookDamage(IPlayerData*, IPlayerData*, int, std::uint8_t, std::uint8_t) override {}
    void RaiseOnPlayerIdAssigned(NetworkPlayer&) override {}
    void SubscribeHub(IMatchHubListener&) override {}
    void UnsubscribeHub(IMatchHubListener&) override {}
};

/// The client's game UI as the networked player reaches it. The UI lies above this layer and installs
/// itself when it starts; a client without one logs the authority's reset as an error.
class IClientGameUi {
public:
    virtual ~IClientGameUi() = default;

    /// Resets the gameplay input controls (joystick, held buttons). Client, on the authority's call to
    /// the owning player.
    virtual void ResetInputControls() = 0;

    /// The installed UI; null without one.
    static IClientGameUi* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(IClientGameUi* ui) { installed_ = ui; }
    static void Reset() { installed_ = nullptr; }

private:
    static inline IClientGameUi* installed_ = nullptr;
};

} // namespace Vorn::Networking
