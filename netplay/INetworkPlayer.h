#pragma once
// What a player object's input components need of their networked player (NetworkPlayer implements
// it): its record, whether it is this machine's local player, and its hero's body through the hero
// interface.

#include "engine/math/Vector3.h"
#include "netplay/IPlayerData.h"

#include <optional>

namespace Vorn::Networking {

class INetworkPlayer {
public:
    virtual ~INetworkPlayer() = default;
    /// The player's record, or null before it is known here.
    virtual IPlayerData* Data() const = 0;
    virtual bool isLocalPlayer() const = 0;
    /// The record has a networked character.
    virtual bool HasCharacter() const = 0;
    /// World position of the pelvis of the hero's render rig, when there is one.
    virtual std::optional<Engine::Vector3> PelvisPosition() const = 0;
};

} // namespace Vorn::Networking
