#pragma once
// What the networking layer needs of a player record (the match's PlayerData implements it): its ids,
// whether it is a bot, its team and hit points, and the marks the networked objects leave on it. A record
// that is also an engine object is seen as missing once destroyed.

#include <cstdint>
#include <string>

namespace Vorn::Networking {

class INetworkPlayer;

class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    /// 0 means none; 1 to 254 are handed out by the authority.
    virtual std::uint8_t ControllerId() const = 0;
    /// Sets the synchronised controller id (authority only).
    virtual void SetControllerId(std::uint8_t controllerId) = 0;
    /// The record's backend data marks it as a bot.
    virtual bool IsBot() const = 0;

    /// The player's backend id.
    virtual std::string PlayerID() const = 0;
    /// The record's network id.
    virtual std::uint32_t NetworkId() const = 0;
    virtual std::uint8_t TeamID() const = 0;
    virtual std::uint16_t Hitpoints() const = 0;
    /// The participant's networked player, or null (bots, or not known here).
    virtual INetworkPlayer* NetPlayer() const = 0;
    /// Authority: a human's client is connected.
    virtual void SetIsConnected(bool connected) = 0;
    /// Game time at which the participant's character was destroyed.
    virtual void SetCharacterDestroyTimestamp(float time) = 0;
    /// Authority: destroys the record on the authority and every client.
    virtual void NetworkDestroy() = 0;
};

} // namespace Vorn::Networking
