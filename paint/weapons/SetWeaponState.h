#pragma once
// A client's request for its own weapon's state (Idle 0, Active 1, Swim 2), on the reliable channel.
// The authority matches it to the sender's weapon by the connection alone.

#include "netcode/NetworkMessage.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class SetWeaponState : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.SetWeaponState")
public:
    std::uint16_t state = 0;

    void Serialize(Netcode::NetworkWriter& writer) const override { writer.WriteUInt16(state); }
    void Deserialize(Netcode::NetworkReader& reader) override { state = reader.ReadUInt16(); }
    void Reset() override { state = 0; }
};

} // namespace Vorn::Gameplay::Weapons
