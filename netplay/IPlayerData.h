#pragma once
// What the networking layer needs of a player record (the match's PlayerData implements it): its
// synchronised controller id and whether it is a bot. A record that is also an engine object is seen as
// missing once destroyed.

#include <cstdint>

namespace Vorn::Networking {

class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    /// 0 means none; 1 to 254 are handed out by the authority.
    virtual std::uint8_t ControllerId() const = 0;
    /// Sets the synchronised controller id (authority only).
    virtual void SetControllerId(std::uint8_t controllerId) = 0;
    /// The record's backend data marks it as a bot.
    virtual bool IsBot() const = 0;
};

} // namespace Vorn::Networking
