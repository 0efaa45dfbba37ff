#pragma once
// The match event hub's events that a networking-layer component follows, as one interface: the match
// subscribes and unsubscribes an implementation through IMatchForNetplay (SubscribeHub, UnsubscribeHub),
// since the hub lives above this layer. Handlers run on the main thread during the hub's raise.

#include "netplay/HealthState.h"

#include <cstdint>

namespace Vorn::Networking {

class IPlayerData;
class NetworkCharacter;

class IMatchHubListener {
public:
    virtual ~IMatchHubListener() = default;
    virtual void OnHubEnergyChanged(NetworkCharacter* character, std::uint8_t energy, int delta) = 0;
    virtual void OnHubHealthChanged(NetworkCharacter* character, std::uint16_t health, int delta) = 0;
    virtual void OnHubHealthStateChange(NetworkCharacter* character, Character::HealthState state) = 0;
    virtual void OnHubPlayerTeamChanged(IPlayerData* player, std::uint8_t teamId) = 0;
    /// Damage dealt by the local player.
    virtual void OnHubLocalPlayerTookDamage(IPlayerData* aggressor, IPlayerData* victim, std::uint16_t damage,
                                            std::uint8_t type, std::uint8_t flags) = 0;
};

} // namespace Vorn::Networking
